// A chart on a page of the report engine: recorded as a vector drawing and
// placed in a DrawingView, so that the preview, the printer and the PDF all
// draw it through the report's own renderer.
#pragma once

#include "charts/core/ChartLayout.h"

#include <QRectF>
#include <QString>

class Band;
class DrawingView;
class Report;

namespace ChartReport {

// Adds the chart as the drawing named name in rect (report units), on the
// page or in band; the chart is laid out at the rectangle's own size, so its
// text prints at its usual size.
DrawingView* add(Report& report, const QString& name, const QRectF& units, const Chart& chart, Band* band = nullptr,
                 const ChartLayout::Options& options = {});

} // namespace ChartReport
