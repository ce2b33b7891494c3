// The program's pictures as icons, read as PNG when first shown.
#include "shared/ui/PictureIconEngine.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

PictureIconEngine::PictureIconEngine(const QMap<int, QString>& files)
    : m_files(files)
{
}

QPixmap PictureIconEngine::readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (m_files.isEmpty() || size.isEmpty())
        return QPixmap();
    const int side = qMin(size.width(), size.height());
    const quint64 key = (quint64(side) << 8) | quint64(mode);
    const auto found = m_drawn.constFind(key);
    if (found != m_drawn.constEnd())
        return found.value();
    // The smallest drawing at least as large as asked, or the largest.
    auto file = m_files.lowerBound(side);
    if (file == m_files.end())
        --file;
    QPixmap picture = readPng(file.value());
    if (!picture.isNull() && picture.width() != side)
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!picture.isNull() && mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        if (!generated.isNull())
            picture = generated;
    }
    m_drawn.insert(key, picture);
    return picture;
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (m_files.isEmpty())
        return QSize();
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        sizes.append(QSize(it.key(), it.key()));
    return sizes;
}

QString PictureIconEngine::key() const
{
    return QStringLiteral("PictureIconEngine");
}

QIconEngine* PictureIconEngine::clone() const
{
    return new PictureIconEngine(*this);
}

bool PictureIconEngine::isNull()
{
    return m_files.isEmpty();
}
