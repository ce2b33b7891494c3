// The numbers of a competition: how the final scores spread and how many
// reach the pass mark, and the same for each test's own scores.
#pragma once

#include "competition/core/Competition.h"
#include "statistics/core/Histogram.h"
#include "statistics/core/ScoreSummary.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One test: the scores of its session's cards whose candidate came.
struct TestStatistics
{
    CompetitionTest test;
    QString label; // "Prova scritta «Scritto.vai»"
    bool read = false; // false: its session is missing or cannot be read
    int cards = 0;
    int absent = 0; // marked absent or withdrawn in the session's calendar
    int withoutScore = 0; // not absent, the score field empty
    int unreadableScore = 0; // not absent, the score not a number
    QList<double> scores;
    ScoreSummary summary;
    // Ten classes from 0 to the test's maximum, its pass mark if given.
    Histogram histogram;
};

struct CompetitionStatistics
{
    QString name;
    // What kept a part from being worked out, in Italian.
    QStringList notes;

    // From the competition's ranking, when it could be made.
    bool ranked = false;
    int people = 0; // everyone the ranking knows
    int admitted = 0;
    int notAdmitted = 0;
    // Left out of the final scores: absent from a test that decides the
    // admission (or with no card there), so their final score means nothing.
    int missingTest = 0;
    int doubtful = 0; // pairs of cards the ranking could not match for sure

    // The final scores of everyone who took every test that decides the
    // admission, admitted or not, highest first.
    QList<double> finalScores;
    ScoreSummary summary;
    // The highest final score the tests can give, by the call's rule.
    double finalMaximum = 0.0;
    HistogramClasses defaultClasses;
    // The final score of a candidate who just reaches every test's pass
    // mark (a test without one counts as 0), by the call's rule: the least
    // an admitted candidate can have. None when no test has a pass mark.
    std::optional<double> defaultPassMark;
    Histogram histogram;

    QList<TestStatistics> tests; // in the competition's order

    // The competition as given, its sessions in folder; archivePath is the
    // candidate archive (birth dates, as the ranking uses them).
    static CompetitionStatistics of(const QString& folder, const Competition& competition, const QString& archivePath,
                                    const QDate& today, const HistogramChoices& choices = {});
    // The competition named in folder, read from its file first.
    static CompetitionStatistics read(const QString& folder, const QString& name, const QString& archivePath,
                                      const QDate& today, const HistogramChoices& choices = {});

    void choose(const HistogramChoices& choices);
};
