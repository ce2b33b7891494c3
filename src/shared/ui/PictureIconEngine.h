// The icon of one of the program's pictures, drawn at several sizes as PNG
// files (":/icons/<name>-<size>.png"). Each size is read only when first
// shown, and read as PNG by name: left to guess the format of a file, Qt
// would first load every image plug-in it has (JPEG, TIFF, WebP...) with
// their libraries, which the program never uses and start-up should not
// wait for.
#pragma once

#include <QHash>
#include <QIconEngine>
#include <QMap>
#include <QPixmap>

class PictureIconEngine : public QIconEngine
{
public:
    // files: the PNG file of each size (the size of its square).
    explicit PictureIconEngine(const QMap<int, QString>& files);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

    // A PNG file read as PNG, without asking the image plug-ins.
    static QPixmap readPng(const QString& path);

private:
    QMap<int, QString> m_files;
    QHash<quint64, QPixmap> m_drawn; // by size and mode
};
