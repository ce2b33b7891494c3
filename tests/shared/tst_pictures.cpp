// The program's pictures: drawn from their PNG files at the size asked, dimmed
// when disabled, and read without the image plug-ins, which start-up would
// otherwise load (each with its libraries) before the first window shows.
#include "app/ui/Password.h"
#include "app/ui/Windows.h"
#include "candidates/ui/Candidati.h"
#include "shared/ui/PictureButton.h"
#include "shared/ui/PictureIconEngine.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

// The image plug-ins this process has loaded, from its memory map.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0 && !found.contains(QString::fromUtf8(line.mid(at))))
            found.append(QString::fromUtf8(line.mid(at)));
    }
    return found;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // First, while nothing else in this process has read a picture.
    void theFirstWindowsLoadNoImagePlugin()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads /proc/self/maps");
#endif
        TempProgramFolder folder;
        Windows::createFirst();
        Windows::showFirst();
        QVERIFY(QTest::qWaitForWindowExposed(Windows::password()));
        QCOMPARE(loadedImagePlugins(), QStringList());
        // Nor the candidate card, the window most opened after it.
        Windows::candidati()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows::candidati()));
        QCOMPARE(loadedImagePlugins(), QStringList());
        Windows::destroyAll();
    }

    void iconsAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("a drawn size") << 28;
        QTest::newRow("between drawn sizes") << 30;
        QTest::newRow("larger than every drawing") << 600;
        QTest::newRow("smaller than every drawing") << 8;
    }
    void iconsAtEverySize()
    {
        QFETCH(int, side);
        const QIcon icon = selvoraIcon(QStringLiteral("users"));
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.availableSizes().isEmpty());
        const QImage normal = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(normal.size(), QSize(side, side));
        // Something is drawn: not every pixel is see-through.
        bool drawn = false;
        for (int y = 0; y < normal.height() && !drawn; ++y)
            for (int x = 0; x < normal.width() && !drawn; ++x)
                drawn = qAlpha(normal.pixel(x, y)) > 0;
        QVERIFY(drawn);
        const QImage disabled = icon.pixmap(QSize(side, side), QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled != normal);
    }

    void missingPictures()
    {
        QVERIFY(selvoraIcon(QStringLiteral("nessuna-immagine-con-questo-nome")).isNull());
        QVERIFY(PictureIconEngine::readPng(QStringLiteral(":/icons/nessuna.png")).isNull());
        QVERIFY(!selvoraPicture(QStringLiteral("foto_bianco")).isNull());
    }
};

SELVORA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
