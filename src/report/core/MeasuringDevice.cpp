#include "report/core/MeasuringDevice.h"

#include <QImage>

#include <cmath>

namespace MeasuringDevice {

const QPaintDevice* device()
{
    static const QImage image = [] {
        QImage one(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(Dpi / 0.0254));
        one.setDotsPerMeterX(dpm);
        one.setDotsPerMeterY(dpm);
        return one;
    }();
    return &image;
}

} // namespace MeasuringDevice
