// Text is measured as a 1200 dpi device sees it, where hinting no longer
// moves widths: the report's line breaks and the charts' labels come out the
// same on the screen, the printer and a PDF.
#pragma once

class QPaintDevice;

namespace MeasuringDevice {

constexpr double Dpi = 1200.0;

// A device of that resolution, for QFontMetricsF.
const QPaintDevice* device();

} // namespace MeasuringDevice
