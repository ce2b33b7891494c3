#include "charts/core/ChartFiles.h"

#include "base/core/SafeWrite.h"
#include "base/core/SystemError.h"
#include "charts/core/ChartPainter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>

namespace {

constexpr int kPdfDpi = 1200;
constexpr double kPageMarginMm = 15.0;

bool failed(QString* error, const QString& path, const QString& why)
{
    if (error)
        *error =
            QStringLiteral("Impossibile salvare il grafico in \"%1\": %2.").arg(QDir::toNativeSeparators(path), why);
    return false;
}

// The safe write of the finished bytes, refusing anything but a plain file
// in the target's place.
bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    const QFileInfo target(path);
    if (target.isDir())
        return failed(error, path, SystemError::text(EISDIR));
    if (target.exists() && !target.isFile())
        return failed(error, path, QStringLiteral("al suo posto c'è qualcosa che non è un file"));
    QString why;
    if (!SafeWrite::wholeFile(path, bytes, &why))
        return failed(error, path, why);
    return true;
}

} // namespace

namespace ChartFiles {

bool writePng(const Chart& chart, const QSize& pixels, const QString& path, QString* error)
{
    if (pixels.isEmpty())
        return failed(error, path, QStringLiteral("le dimensioni dell'immagine non sono valide"));
    const QImage image = ChartPainter::image(chart, pixels);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG") || bytes.isEmpty())
        return failed(error, path, QStringLiteral("l'immagine non ha potuto essere preparata"));
    return write(path, bytes, error);
}

bool writePdf(const Chart& chart, const QString& path, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = true;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Selvora"));
        writer.setTitle(chart.title);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            ok = false;
        } else {
            // The printable area in units of 1/96 inch, the layout's own.
            const QRectF page = writer.pageLayout().paintRect(QPageLayout::Inch);
            const QSizeF units(page.width() * 96.0, page.height() * 96.0);
            painter.scale(kPdfDpi / 96.0, kPdfDpi / 96.0);
            ChartPainter::paint(painter, ChartLayout::make(chart, QRectF(QPointF(0, 0), units)));
            ok = painter.end();
        }
    }
    if (!ok || bytes.isEmpty())
        return failed(error, path, QStringLiteral("la pagina non ha potuto essere disegnata"));
    return write(path, bytes, error);
}

} // namespace ChartFiles
