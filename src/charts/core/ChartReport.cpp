#include "charts/core/ChartReport.h"

#include "charts/core/ChartPainter.h"
#include "report/core/Report.h"

namespace ChartReport {

DrawingView* add(Report& report, const QString& name, const QRectF& units, const Chart& chart, Band* band,
                 const ChartLayout::Options& options)
{
    DrawingView* view = report.addDrawing(name, units, band);
    view->setDrawing(ChartPainter::picture(chart, units.size(), options), units.size());
    return view;
}

} // namespace ChartReport
