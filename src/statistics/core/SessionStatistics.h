// The numbers of one interview session: how its scores spread, where the
// pass mark falls, how each member of the committee scores beside the
// others, and how many interviews were held each day. Read from the session
// file and its two side files (the scoring grid and the calendar); when a
// side file is missing or cannot be used, the notes say so in Italian and
// the rest is still worked out.
#pragma once

#include "statistics/core/Histogram.h"
#include "statistics/core/MemberDeviations.h"
#include "statistics/core/ScoreSummary.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct InterviewDay
{
    QDate date;
    int interviews = 0;
};

struct SessionStatistics
{
    QString sessionPath;
    // What is missing or damaged and what it leaves out, one Italian
    // sentence each.
    QStringList notes;

    // Every card of the session, and how they split. A card is absent when
    // its candidate is marked absent or withdrawn in the calendar; every
    // other card is either suitable (its flag is anything but "No", as in
    // the suitable list) or not suitable, and has a score, no score (an
    // empty field) or a score that is not a number.
    int cards = 0;
    int absent = 0;
    int suitable = 0;
    int notSuitable = 0;
    int withoutScore = 0;
    int unreadableScore = 0;

    // The scores of the cards that have one and are not absent, in card
    // order, and their summary.
    QList<double> scores;
    ScoreSummary summary;

    // The highest total the grid can give (its scale, or the sum of weight
    // x maximum of its criteria); 0 without a usable grid.
    double gridMaximum = 0.0;
    HistogramClasses defaultClasses;
    // The pass mark of the session's test in a competition that has it
    // (the first such competition by name), and where it comes from.
    std::optional<double> defaultPassMark;
    QString passMarkSource; // "concorso «Vigili 2027», prova scritta"
    Histogram histogram; // with the choices made

    bool gridRead = false;
    MemberDeviations members; // over the cards that are not absent

    // Interviews held (cards that are not absent) per day of the card's
    // date, days in order; cards with no valid date apart.
    QList<InterviewDay> days;
    int withoutDate = 0;

    // Everything in one call; choices pick the classes and pass mark.
    static SessionStatistics read(const QString& sessionPath, const HistogramChoices& choices = {});

    // The histogram again with other choices, without reading the files.
    void choose(const HistogramChoices& choices);
};
