// Paints a laid-out chart with any QPainter: a window, the printer, a PDF, an
// image, a QPicture for the report engine. Each series has a colour and a
// pattern, so that the bars stay apart on a black-and-white print; the
// legend shows both.
#pragma once

#include "charts/core/ChartLayout.h"

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace ChartPainter {

enum class Pattern
{
    Solid,
    DiagonalHatch,
    CrossHatch,
    Dots,
    HorizontalLines,
    ReverseDiagonalHatch
};

struct SeriesStyle
{
    QColor colour;
    Pattern pattern = Pattern::Solid;
};

// The style of a series; after the sixth the styles start again.
SeriesStyle seriesStyle(int series);
// The light tint a patterned bar is filled with under its pattern.
QColor tint(const QColor& colour);
// The colour of the pass-mark line.
QColor passMarkColour();

// Draws the layout in the painter's current coordinates (the layout's
// units), background included.
void paint(QPainter& painter, const ChartLayout& layout);

// The chart laid out in a rectangle of this size from (0, 0) and recorded as
// a vector drawing: DrawingView::setDrawing(picture(chart, size), size).
QPicture picture(const Chart& chart, const QSizeF& units, const ChartLayout::Options& options = {});

// The chart drawn on a white image, one unit to a pixel.
QImage image(const Chart& chart, const QSize& pixels, const ChartLayout::Options& options = {});

} // namespace ChartPainter
