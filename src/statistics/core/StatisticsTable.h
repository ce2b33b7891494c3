// The statistics as a table of lines, a caption and its value, so that the
// window, the print and a screen reader all give the same numbers in the
// same words.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CompetitionStatistics;
struct Histogram;
struct ScoreSummary;
struct SessionStatistics;

struct StatisticsLine
{
    QString caption;
    QString value;
    bool heading = false; // a section title: caption only

    bool operator==(const StatisticsLine& other) const
    {
        return caption == other.caption && value == other.value && heading == other.heading;
    }
};

namespace StatisticsTable {

// Count, mean, median, lowest, highest, standard deviation.
QList<StatisticsLine> summary(const ScoreSummary& summary);
// One line per class, the scores outside the classes, and the pass mark
// with how many reach it.
QList<StatisticsLine> histogram(const Histogram& histogram);

QList<StatisticsLine> session(const SessionStatistics& statistics);
QList<StatisticsLine> competition(const CompetitionStatistics& statistics);

// "Media: 21,50" lines, the section titles on lines of their own: for a
// screen reader or the clipboard.
QStringList text(const QList<StatisticsLine>& lines);

} // namespace StatisticsTable
