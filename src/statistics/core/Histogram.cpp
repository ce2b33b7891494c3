#include "statistics/core/Histogram.h"

#include "statistics/core/StatisticsText.h"

#include <cmath>

namespace {

// A number to the millionth, for comparing scores with edges.
qint64 key(double value)
{
    return qint64(std::llround(value * 1e6));
}

} // namespace

QString HistogramClasses::problem() const
{
    if (!std::isfinite(start) || !std::isfinite(width))
        return QStringLiteral("L'inizio e l'ampiezza delle classi devono essere numeri.");
    if (key(width) <= 0)
        return QStringLiteral("L'ampiezza delle classi deve essere maggiore di zero.");
    if (count < 1 || count > MaximumCount)
        return QStringLiteral("Il numero delle classi deve essere fra 1 e %1.").arg(MaximumCount);
    return QString();
}

HistogramClasses HistogramClasses::defaults(const QList<double>& scores, double maximum)
{
    double highest = 0.0;
    for (double s : scores)
        highest = std::max(highest, s);
    double top = maximum;
    if (top <= 0.0 || key(highest) > key(top)) {
        top = std::ceil(highest / 10.0 - 1e-9) * 10.0;
        if (top <= 0.0)
            top = 10.0;
    }
    HistogramClasses c;
    c.start = 0.0;
    c.count = 10;
    c.width = top / c.count;
    return c;
}

int Histogram::classOf(const HistogramClasses& classes, double score)
{
    const qint64 s = key(score);
    if (s < key(classes.start))
        return -1;
    if (s > key(classes.edge(classes.count)))
        return classes.count;
    // A first guess, then the edges themselves decide.
    int i = int(std::floor((score - classes.start) / classes.width));
    i = std::clamp(i, 0, classes.count - 1);
    while (i > 0 && s < key(classes.edge(i)))
        --i;
    while (i < classes.count - 1 && s >= key(classes.edge(i + 1)))
        ++i;
    return i;
}

Histogram Histogram::build(const QList<double>& scores, const HistogramClasses& classes, std::optional<double> passMark)
{
    Histogram h;
    h.classes = classes;
    h.passMark = passMark;
    // Classes that cannot be used count nothing; the pass mark still counts.
    const bool usable = classes.problem().isEmpty();
    if (usable)
        h.counts = QList<int>(classes.count, 0);
    for (double s : scores) {
        if (usable) {
            const int i = classOf(classes, s);
            if (i < 0)
                ++h.below;
            else if (i >= classes.count)
                ++h.above;
            else
                ++h.counts[i];
        }
        if (passMark) {
            if (key(s) >= key(*passMark))
                ++h.atOrAbovePassMark;
            else
                ++h.belowPassMark;
        }
    }
    return h;
}

QString Histogram::label(int i) const
{
    const QString from = StatisticsText::brief(classes.edge(i));
    const QString to = StatisticsText::brief(classes.edge(i + 1));
    if (i == classes.count - 1)
        return QStringLiteral("da %1 a %2").arg(from, to);
    return QStringLiteral("da %1 a meno di %2").arg(from, to);
}

QString Histogram::shortLabel(int i) const
{
    return StatisticsText::brief(classes.edge(i)) + QChar(0x2013) + StatisticsText::brief(classes.edge(i + 1));
}
