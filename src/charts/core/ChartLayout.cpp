#include "charts/core/ChartLayout.h"
#include "report/core/MeasuringDevice.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Text is measured on the report's measuring device and scaled to units of
// 1/96 inch: the same numbers for the screen, the printer and a PDF.
constexpr double kUnitsPerDot = 96.0 / MeasuringDevice::Dpi;
constexpr int kMostSteps = 5;

QFont titleFontOf(const QFont& font)
{
    QFont title = font;
    title.setBold(true);
    title.setPointSizeF(font.pointSizeF() * 1.4);
    return title;
}

QString elided(const QFont& font, const QString& text, double width)
{
    const QFontMetricsF fm(font, MeasuringDevice::device());
    return fm.elidedText(text, Qt::ElideRight, width / kUnitsPerDot);
}

// A line of text centred on x, of its own width, at top.
ChartLayout::Text centredOn(const QFont& font, const QString& text, double x, double top)
{
    const double w = ChartLayout::textWidth(font, text);
    return {text, QRectF(x - w / 2, top, w, ChartLayout::lineHeight(font))};
}

} // namespace

ChartLayout::Options::Options()
    : font(QStringLiteral("Arial"))
{
    font.setPointSizeF(9.0);
    font.setKerning(false);
    // No ligatures, so that a PDF reader finds every word as it is written.
    font.setStyleStrategy(QFont::PreferNoShaping);
}

double ChartLayout::textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font, MeasuringDevice::device()).horizontalAdvance(text) * kUnitsPerDot;
}

double ChartLayout::lineHeight(const QFont& font)
{
    const QFontMetricsF fm(font, MeasuringDevice::device());
    return (fm.ascent() + fm.descent()) * kUnitsPerDot;
}

ChartLayout::Scale ChartLayout::scale(double maximum, bool wholeNumbers)
{
    Scale out;
    if (!std::isfinite(maximum) || maximum < 0)
        maximum = 0;
    // The step as mantissa x 10^exponent, so that the ticks are worked out
    // from whole numbers and 0,3 stays 0,3.
    int mantissa = 1;
    int exponent = 0;
    if (maximum > 0) {
        exponent = int(std::floor(std::log10(maximum / kMostSteps))) - 1;
        if (wholeNumbers)
            exponent = std::max(exponent, 0);
        bool found = false;
        while (!found) {
            for (int m : {1, 2, 5}) {
                const double step = m * std::pow(10.0, exponent);
                if (std::ceil(maximum / step - 1e-9) <= kMostSteps) {
                    mantissa = m;
                    found = true;
                    break;
                }
            }
            if (!found)
                ++exponent;
        }
    }
    const double power = std::pow(10.0, std::abs(exponent));
    const auto valueOf = [&](int i) {
        const double whole = double(i) * mantissa;
        return exponent < 0 ? whole / power : whole * power;
    };
    out.step = valueOf(1);
    const int steps = maximum > 0 ? std::max(1, int(std::ceil(maximum / out.step - 1e-9))) : 1;
    out.top = valueOf(steps);
    out.decimals = std::max(0, -exponent);
    for (int i = 0; i <= steps; ++i) {
        const double v = valueOf(i);
        out.values.append(v);
        QString label = i == 0 ? QStringLiteral("0") : QString::number(v, 'f', out.decimals);
        label.replace(QLatin1Char('.'), QLatin1Char(','));
        out.labels.append(label);
    }
    return out;
}

ChartLayout ChartLayout::make(const Chart& chart, const QRectF& area, const Options& options)
{
    ChartLayout l;
    l.kind = chart.kind;
    l.area = area;
    l.gap = options.gap;
    l.textFont = options.font;
    l.titleFont = titleFontOf(options.font);
    const double pad = options.padding;
    const double gap = options.gap;
    const double line = lineHeight(l.textFont);
    const double inner = std::max(0.0, area.width() - 2 * pad);
    const bool histogram = chart.kind == Chart::Kind::Histogram;

    // From the top down: title, subtitle, legend, the value axis' title,
    // the pass mark's label, a line for the values above the bars.
    double y = area.top() + pad;
    if (!chart.title.isEmpty()) {
        const double h = lineHeight(l.titleFont);
        l.title = {elided(l.titleFont, chart.title, inner), QRectF(area.left() + pad, y, inner, h)};
        y += h;
    }
    if (!chart.subtitle.isEmpty()) {
        l.subtitle = {elided(l.textFont, chart.subtitle, inner), QRectF(area.left() + pad, y, inner, line)};
        y += line;
    }
    if (chart.kind == Chart::Kind::GroupedBars && !chart.seriesNames.isEmpty()) {
        y += gap;
        // Entries in rows, each row centred.
        QList<LegendEntry> row;
        double x = 0;
        const auto flush = [&] {
            const double shift = area.left() + pad + std::max(0.0, (inner - x) / 2);
            for (LegendEntry entry : row) {
                entry.swatch.translate(shift, y);
                entry.label.rect.translate(shift, y);
                l.legend.append(entry);
            }
            row.clear();
            x = 0;
            y += line + gap;
        };
        for (int s = 0; s < chart.seriesNames.size(); ++s) {
            const QString text = elided(l.textFont, chart.seriesNames.at(s), std::max(0.0, inner - line - gap));
            const double w = line + gap + textWidth(l.textFont, text);
            if (!row.isEmpty() && x + w > inner) {
                x -= 3 * gap;
                flush();
            }
            LegendEntry entry;
            entry.series = s;
            entry.swatch = QRectF(x, 0, line, line);
            entry.label = {text, QRectF(x + line + gap, 0, w - line - gap, line)};
            row.append(entry);
            x += w + 3 * gap;
        }
        if (!row.isEmpty()) {
            x -= 3 * gap;
            flush();
        }
        y -= gap;
    }
    if (!chart.yAxisTitle.isEmpty()) {
        y += gap;
        l.yAxisTitle = {elided(l.textFont, chart.yAxisTitle, inner), QRectF(area.left() + pad, y, inner, line)};
        y += line;
    }
    double passLabelTop = -1;
    if (histogram && chart.passMark) {
        y += gap;
        passLabelTop = y;
        y += line;
    }
    y += line + gap; // the values above the tallest bars

    // From the bottom up: the axis' title, the labels under the axis.
    double bottom = area.bottom() - pad;
    double xTitleTop = -1;
    if (!chart.xAxisTitle.isEmpty()) {
        bottom -= line;
        xTitleTop = bottom;
        bottom -= gap;
    }
    bottom -= line + gap;

    // The value axis, and what its labels and the first and last class edge
    // leave free at the sides.
    const bool counts = chart.kind != Chart::Kind::GroupedBars;
    l.valueScale = scale(chart.maximum(), counts);
    double labelWidth = 0;
    for (const QString& label : l.valueScale.labels)
        labelWidth = std::max(labelWidth, textWidth(l.textFont, label));
    double left = area.left() + pad + labelWidth + gap;
    double right = area.right() - pad;
    const int classes = int(std::min(chart.counts.size(), std::max<qsizetype>(0, chart.edges.size() - 1)));
    if (histogram && classes > 0) {
        left = std::max(left, area.left() + pad + textWidth(l.textFont, Chart::number(chart.edges.first())) / 2);
        right -= textWidth(l.textFont, Chart::number(chart.edges.at(classes))) / 2;
    }
    l.plot = QRectF(QPointF(left, y), QPointF(std::max(left, right), std::max(y, bottom)));
    if (options.plotInsets)
        l.plot = area.marginsRemoved(*options.plotInsets);
    const QRectF plot = l.plot;
    const double scaleTop = l.valueScale.top;
    const auto yOf = [&](double v) { return plot.bottom() - std::max(0.0, v) / scaleTop * plot.height(); };
    if (xTitleTop >= 0)
        l.xAxisTitle = {elided(l.textFont, chart.xAxisTitle, inner), QRectF(area.left() + pad, xTitleTop, inner, line)};

    for (int i = 0; i < l.valueScale.values.size(); ++i) {
        Tick tick;
        tick.value = l.valueScale.values.at(i);
        tick.position = yOf(tick.value);
        const double w = textWidth(l.textFont, l.valueScale.labels.at(i));
        tick.label = {l.valueScale.labels.at(i), QRectF(plot.left() - gap - w, tick.position - line / 2, w, line)};
        l.valueTicks.append(tick);
    }

    // A value written above its bar when it is no wider than the bar and
    // stays inside the chart.
    const auto labelAbove = [&](const QRectF& bar, const QString& text) {
        Text label = centredOn(l.textFont, text, bar.center().x(), bar.top() - gap / 2 - line);
        if (label.rect.width() > bar.width() || label.rect.top() < area.top())
            return Text();
        return label;
    };

    if (histogram) {
        if (classes > 0) {
            const double first = chart.edges.first();
            const double span = chart.edges.at(classes) - first;
            const auto xOf = [&](double v) {
                return span > 0 ? plot.left() + (v - first) / span * plot.width() : plot.left();
            };
            for (int i = 0; i <= classes; ++i) {
                Tick tick;
                tick.value = chart.edges.at(i);
                tick.position = xOf(tick.value);
                tick.label = centredOn(l.textFont, Chart::number(tick.value), tick.position, plot.bottom() + gap);
                l.edgeTicks.append(tick);
            }
            for (int i = 0; i < classes; ++i) {
                Bar bar;
                bar.category = i;
                bar.value = chart.counts.at(i);
                const double top = yOf(chart.counts.at(i));
                bar.rect =
                    QRectF(QPointF(xOf(chart.edges.at(i)), top), QPointF(xOf(chart.edges.at(i + 1)), plot.bottom()));
                if (chart.counts.at(i) > 0)
                    bar.label = labelAbove(bar.rect, Chart::number(chart.counts.at(i)));
                l.bars.append(bar);
            }
            if (chart.passMark && *chart.passMark >= first && *chart.passMark <= chart.edges.at(classes)) {
                const double x = xOf(*chart.passMark);
                const QString text = chart.passMarkLabel();
                const double w = textWidth(l.textFont, text);
                const double labelLeft =
                    std::clamp(x - w / 2, area.left() + pad, std::max(area.left() + pad, area.right() - pad - w));
                const double top =
                    passLabelTop >= 0 && !options.plotInsets ? passLabelTop : plot.top() - line - 2 * gap;
                l.passMarkLabel = {text, QRectF(labelLeft, top, w, line)};
                l.passMarkLine = QLineF(x, plot.bottom(), x, top + line);
            }
        }
        return l;
    }

    // Categories, each with its slot; the bars of the series side by side,
    // centred in it.
    const int categories = int(chart.categories.size());
    const int series = chart.seriesCount();
    if (categories == 0 || series == 0)
        return l;
    const double slot = plot.width() / categories;
    const double group = slot * options.groupFraction;
    const double barWidth = group / series;
    // Labels too wide for their slot: the days are thinned out, the criteria
    // cut short.
    int every = 1;
    if (chart.kind == Chart::Kind::BarsPerDay) {
        double widest = 0;
        for (const QString& day : chart.categories)
            widest = std::max(widest, textWidth(l.textFont, day));
        every = std::max(1, int(std::ceil((widest + gap) / slot)));
    }
    for (int c = 0; c < categories; ++c) {
        const double slotLeft = plot.left() + c * slot;
        if (c % every == 0) {
            const QString text = chart.kind == Chart::Kind::GroupedBars
                ? elided(l.textFont, chart.categories.at(c), std::max(0.0, slot - gap))
                : chart.categories.at(c);
            l.categoryLabels.append(centredOn(l.textFont, text, slotLeft + slot / 2, plot.bottom() + gap));
        }
        const double groupLeft = slotLeft + (slot - group) / 2;
        for (int s = 0; s < series; ++s) {
            Bar bar;
            bar.series = s;
            bar.category = c;
            if (s < chart.values.size() && c < chart.values.at(s).size()) {
                const auto& v = chart.values.at(s).at(c);
                if (v && std::isfinite(*v))
                    bar.value = *v;
            }
            const double x = groupLeft + s * barWidth;
            if (bar.value) {
                bar.rect = QRectF(QPointF(x, yOf(*bar.value)), QPointF(x + barWidth, plot.bottom()));
                bar.label = labelAbove(bar.rect, Chart::number(*bar.value));
            } else {
                bar.rect = QRectF(x, plot.bottom(), barWidth, 0);
                bar.label = labelAbove(bar.rect, QStringLiteral("n.d."));
            }
            l.bars.append(bar);
        }
    }
    return l;
}
