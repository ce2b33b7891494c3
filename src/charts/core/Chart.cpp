#include "charts/core/Chart.h"

#include "base/core/NumberText.h"

#include <algorithm>
#include <cmath>

Chart Chart::histogram(const QString& title, const QList<double>& edges, const QList<double>& counts,
                       std::optional<double> passMark)
{
    Chart chart;
    chart.kind = Kind::Histogram;
    chart.title = title;
    chart.edges = edges;
    chart.counts = counts;
    chart.passMark = passMark;
    return chart;
}

Chart Chart::groupedBars(const QString& title, const QStringList& categories, const QStringList& seriesNames,
                         const QList<QList<std::optional<double>>>& values)
{
    Chart chart;
    chart.kind = Kind::GroupedBars;
    chart.title = title;
    chart.categories = categories;
    chart.seriesNames = seriesNames;
    chart.values = values;
    return chart;
}

Chart Chart::barsPerDay(const QString& title, const QStringList& days, const QList<double>& counts)
{
    Chart chart;
    chart.kind = Kind::BarsPerDay;
    chart.title = title;
    chart.categories = days;
    QList<std::optional<double>> row;
    for (double count : counts)
        row.append(count);
    chart.values = {row};
    return chart;
}

double Chart::maximum() const
{
    double most = 0.0;
    if (kind == Kind::Histogram) {
        for (double count : counts)
            most = std::max(most, count);
        return most;
    }
    for (const auto& row : values)
        for (const auto& value : row)
            if (value && std::isfinite(*value))
                most = std::max(most, *value);
    return most;
}

int Chart::seriesCount() const
{
    if (kind == Kind::GroupedBars)
        return int(std::max(seriesNames.size(), values.size()));
    return 1;
}

QString Chart::passMarkLabel() const
{
    return passMark ? passMarkText.arg(number(*passMark)) : QString();
}

QString Chart::number(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    return NumberText::general(rounded == 0.0 ? 0.0 : rounded);
}
