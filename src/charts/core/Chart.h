// The data of one chart, as plain values: what the chart room lays out
// (ChartLayout), paints (ChartPainter) and writes (ChartFiles). Three kinds:
//
// - Histogram: classes of a score, edges[0] .. edges[n] and the count of each
//   class, with an optional pass mark drawn as a vertical line;
// - GroupedBars: for each category (a criterion) one bar per series (each
//   committee member, the committee's mean); a value may be missing;
// - BarsPerDay: one bar per day (the interviews held that day), the dates
//   given as their labels.
//
// Numbers are shown with a decimal comma ("7,5").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Chart
{
    enum class Kind
    {
        Histogram,
        GroupedBars,
        BarsPerDay
    };

    Kind kind = Kind::Histogram;
    QString title;
    QString subtitle; // the session's name and date, as the caller words them
    QString xAxisTitle;
    QString yAxisTitle;

    // Histogram: the class edges (one more than the counts) and the counts.
    QList<double> edges;
    QList<double> counts;
    std::optional<double> passMark;
    // "%1" is the pass mark.
    QString passMarkText = QStringLiteral("Soglia di idoneità: %1");

    // GroupedBars and BarsPerDay: the categories along the axis (criteria,
    // dates), the series and values[series][category]; a value left empty
    // is missing and drawn as "n.d.". BarsPerDay has one series.
    QStringList categories;
    QStringList seriesNames;
    QList<QList<std::optional<double>>> values;

    // The counts of the classes between consecutive edges.
    static Chart histogram(const QString& title, const QList<double>& edges, const QList<double>& counts,
                           std::optional<double> passMark = std::nullopt);
    // values[series][category].
    static Chart groupedBars(const QString& title, const QStringList& categories, const QStringList& seriesNames,
                             const QList<QList<std::optional<double>>>& values);
    // One count per day, the days given as labels ("12/03/2027").
    static Chart barsPerDay(const QString& title, const QStringList& days, const QList<double>& counts);

    // The largest value the chart shows (0 when it has none).
    double maximum() const;
    // How many bars stand side by side in each category (1 for the histogram
    // and the days).
    int seriesCount() const;
    // The pass mark's label, "Soglia di idoneità: 21".
    QString passMarkLabel() const;

    // A number as the charts write it: at most two decimals, a decimal comma,
    // no trailing zeros ("7,5", "21", "0,33").
    static QString number(double value);
};
