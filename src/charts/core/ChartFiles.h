// A chart written to a file of its own: a PNG picture or a one-page PDF (A4
// landscape, vector: lines and text, no pixels). Both go through the safe
// write: the file is replaced only when every byte reached the disk; on
// failure nothing is changed and error holds the reason in Italian.
#pragma once

#include "charts/core/Chart.h"

#include <QSize>
#include <QString>

namespace ChartFiles {

// The chart drawn at pixels (one unit of the layout to a pixel).
bool writePng(const Chart& chart, const QSize& pixels, const QString& path, QString* error);

// The chart on an A4 landscape page, title and subtitle included.
bool writePdf(const Chart& chart, const QString& path, QString* error);

} // namespace ChartFiles
