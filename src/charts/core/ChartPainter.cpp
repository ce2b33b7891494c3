#include "charts/core/ChartPainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kPatternPitch = 6.0; // units between two lines of a pattern
constexpr double kPatternPen = 1.6;

const QColor kAxis(0x20, 0x20, 0x20);
const QColor kGrid(0xd0, 0xd0, 0xd0);
const QColor kText(0x10, 0x10, 0x10);
const QColor kMissing(0x70, 0x70, 0x70);

// The font at its size in layout units, whatever the device's resolution:
// the painter turns points into device pixels by the device's dots an inch.
QFont deviceFont(const QPainter& painter, QFont font)
{
    const double units = font.pointSizeF() * 96.0 / 72.0;
    const double dpiY = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    font.setPointSizeF(units * 72.0 / dpiY);
    return font;
}

void drawText(QPainter& painter, const QFont& font, const ChartLayout::Text& text, Qt::Alignment align,
              const QColor& colour = kText)
{
    if (text.text.isEmpty())
        return;
    painter.setFont(deviceFont(painter, font));
    painter.setPen(colour);
    painter.drawText(text.rect, int(align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), text.text);
}

void drawPattern(QPainter& painter, const QRectF& r, ChartPainter::Pattern pattern, const QColor& colour)
{
    using ChartPainter::Pattern;
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    painter.setPen(QPen(colour, kPatternPen, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const double p = kPatternPitch;
    // Anchored to the bar's bottom-left corner, the same on every device.
    switch (pattern) {
    case Pattern::Solid:
        break;
    case Pattern::DiagonalHatch:
        for (double t = -r.height(); t < r.width() + p; t += p)
            painter.drawLine(QPointF(r.left() + t, r.bottom()), QPointF(r.left() + t + r.height(), r.top()));
        break;
    case Pattern::ReverseDiagonalHatch:
        for (double t = -r.height(); t < r.width() + p; t += p)
            painter.drawLine(QPointF(r.left() + t, r.top()), QPointF(r.left() + t + r.height(), r.bottom()));
        break;
    case Pattern::CrossHatch:
        for (double x = r.left() + p / 2; x < r.right(); x += p)
            painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        [[fallthrough]];
    case Pattern::HorizontalLines:
        for (double y = r.bottom() - p / 2; y > r.top(); y -= p)
            painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        break;
    case Pattern::Dots: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        int row = 0;
        for (double y = r.bottom() - p / 2; y > r.top() - p; y -= p / 1.5, ++row)
            for (double x = r.left() + (row % 2 ? p : p / 2); x < r.right() + p; x += p)
                painter.drawEllipse(QPointF(x, y), 1.8, 1.8);
        break;
    }
    }
    painter.restore();
}

void drawBar(QPainter& painter, const QRectF& r, const ChartPainter::SeriesStyle& style)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const bool solid = style.pattern == ChartPainter::Pattern::Solid;
    painter.fillRect(r, solid ? style.colour : ChartPainter::tint(style.colour));
    drawPattern(painter, r, style.pattern, style.colour);
    painter.setPen(QPen(style.colour.darker(130), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

} // namespace

namespace ChartPainter {

SeriesStyle seriesStyle(int series)
{
    static const SeriesStyle styles[] = {
        {QColor(0x2f, 0x5f, 0x8f), Pattern::Solid},           {QColor(0xb3, 0x5a, 0x00), Pattern::DiagonalHatch},
        {QColor(0x2e, 0x7d, 0x32), Pattern::CrossHatch},      {QColor(0x6a, 0x3d, 0x9a), Pattern::Dots},
        {QColor(0x8c, 0x6d, 0x00), Pattern::HorizontalLines}, {QColor(0xb0, 0x17, 0x4f), Pattern::ReverseDiagonalHatch},
    };
    constexpr int count = int(sizeof(styles) / sizeof(styles[0]));
    return styles[((series % count) + count) % count];
}

QColor tint(const QColor& colour)
{
    // A fifth of the colour over white.
    const auto mix = [](int c) { return 255 - (255 - c) / 5; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QColor passMarkColour()
{
    return QColor(0xc0, 0x10, 0x10);
}

void paint(QPainter& painter, const ChartLayout& l)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(l.area, Qt::white);

    // The grid of the values, behind the bars.
    painter.setPen(QPen(kGrid, 0.8));
    for (const ChartLayout::Tick& tick : l.valueTicks)
        if (tick.value > 0)
            painter.drawLine(QPointF(l.plot.left(), tick.position), QPointF(l.plot.right(), tick.position));

    for (const ChartLayout::Bar& bar : l.bars)
        drawBar(painter, bar.rect, seriesStyle(bar.series));

    // The axes and their ticks.
    painter.setPen(QPen(kAxis, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(l.plot.bottomLeft(), l.plot.bottomRight());
    painter.drawLine(l.plot.bottomLeft(), l.plot.topLeft());
    for (const ChartLayout::Tick& tick : l.valueTicks)
        painter.drawLine(QPointF(l.plot.left() - l.gap / 2, tick.position), QPointF(l.plot.left(), tick.position));
    for (const ChartLayout::Tick& tick : l.edgeTicks)
        painter.drawLine(QPointF(tick.position, l.plot.bottom()), QPointF(tick.position, l.plot.bottom() + l.gap / 2));

    for (const ChartLayout::Tick& tick : l.valueTicks)
        drawText(painter, l.textFont, tick.label, Qt::AlignRight);
    for (const ChartLayout::Tick& tick : l.edgeTicks)
        drawText(painter, l.textFont, tick.label, Qt::AlignHCenter);
    for (const ChartLayout::Text& label : l.categoryLabels)
        drawText(painter, l.textFont, label, Qt::AlignHCenter);
    for (const ChartLayout::Bar& bar : l.bars)
        drawText(painter, l.textFont, bar.label, Qt::AlignHCenter, bar.value ? kText : kMissing);

    if (l.passMarkLine) {
        painter.setPen(QPen(passMarkColour(), 1.6, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(*l.passMarkLine);
        drawText(painter, l.textFont, l.passMarkLabel, Qt::AlignLeft, passMarkColour());
    }

    for (const ChartLayout::LegendEntry& entry : l.legend) {
        drawBar(painter, entry.swatch, seriesStyle(entry.series));
        drawText(painter, l.textFont, entry.label, Qt::AlignLeft);
    }

    drawText(painter, l.titleFont, l.title, Qt::AlignHCenter);
    drawText(painter, l.textFont, l.subtitle, Qt::AlignHCenter);
    drawText(painter, l.textFont, l.yAxisTitle, Qt::AlignLeft);
    drawText(painter, l.textFont, l.xAxisTitle, Qt::AlignHCenter);
    painter.restore();
}

QPicture picture(const Chart& chart, const QSizeF& units, const ChartLayout::Options& options)
{
    QPicture drawing;
    QPainter painter(&drawing);
    paint(painter, ChartLayout::make(chart, QRectF(QPointF(0, 0), units), options));
    painter.end();
    return drawing;
}

QImage image(const Chart& chart, const QSize& pixels, const ChartLayout::Options& options)
{
    QImage out(pixels, QImage::Format_RGB32);
    // 96 dots an inch: a unit is a pixel, the fonts too.
    const int dpm = int(std::lround(96.0 / 0.0254));
    out.setDotsPerMeterX(dpm);
    out.setDotsPerMeterY(dpm);
    out.fill(Qt::white);
    QPainter painter(&out);
    paint(painter, ChartLayout::make(chart, QRectF(QPointF(0, 0), QSizeF(pixels)), options));
    painter.end();
    return out;
}

} // namespace ChartPainter
