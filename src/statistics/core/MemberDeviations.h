// How each voting member of the committee scores each criterion beside the
// committee as a whole, and the members who differ most, told in a few
// Italian sentences a screen reader can read.
#pragma once

#include "sessions/core/ScoringGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

// One voting member on one criterion.
struct MemberCriterionMean
{
    QString member;
    QString criterion;
    double maxPoints = 0.0; // the criterion's
    int cards = 0; // the cards the member scored on the criterion; 0: no means
    double memberMean = 0.0; // the member's points over those cards
    // The committee's mean on the criterion over the same cards: each card's
    // mean of the voting members who scored it (as the grid works it out),
    // then the mean of those, so that every card weighs the same.
    double committeeMean = 0.0;
    double difference() const { return memberMean - committeeMean; }
};

// One criterion over every card scored on it.
struct CriterionMean
{
    QString criterion;
    double maxPoints = 0.0;
    int cards = 0;
    double mean = 0.0; // mean of the cards' means
};

struct MemberDeviations
{
    // A member is named when the difference is at least this share of the
    // criterion's maximum (a tenth: 1 point on a criterion out of 10).
    static constexpr double DefaultThreshold = 0.10;
    static constexpr int DefaultLimit = 3;

    QList<CriterionMean> criteria; // in the grid's order
    QList<MemberCriterionMean> means; // criterion by criterion, members in the grid's order
    // The pairs whose difference reaches the threshold, largest first (by
    // its size, up or down), at most `limit` of them.
    QList<MemberCriterionMean> notable;
    // One sentence per notable pair, or the one sentence that nobody differs
    // much; none when there is nothing to compare.
    QStringList sentences;
    double threshold = DefaultThreshold;

    // Over the given cards only (the session's cards whose candidate came),
    // voting members only.
    static MemberDeviations of(const ScoringGrid& grid, const QList<qint64>& cards, double threshold = DefaultThreshold,
                               int limit = DefaultLimit);

    // "Mario Rossi assegna in media 1,8 punti in più della commissione su
    // «Competenze tecniche»."
    static QString sentence(const MemberCriterionMean& mean);
    // "Nessun membro si discosta ..."
    static QString noneSentence(double threshold);
};
