// The copies of the window pictures kept in the sources (docs/pictures, made
// by scripts/update-pictures.sh from the build) and what shows them: the
// README and the AppStream data. Fonts differ a little from one machine to
// another, so the pictures are compared by name and size, not by pixels.
#include "base/core/HelpTopics.h"
#include "support/core/CoreTestMain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString sourceFile(const QString& relative)
{
    return QDir(QStringLiteral(TEST_DATA_DIR "/../..")).absoluteFilePath(relative);
}

QString readText(const QString& relative)
{
    QFile f(sourceFile(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

HelpTopics::Picture inTable(const QString& file)
{
    for (const HelpTopics::Picture& p : HelpTopics::allPictures())
        if (p.file == file)
            return p;
    return {};
}

} // namespace

class TestWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void docsHoldEveryPictureAtItsSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const HelpTopics::Picture& p : HelpTopics::allPictures())
            QTest::newRow(qPrintable(p.file)) << p.file << p.size * HelpTopics::PictureScale;
    }
    void docsHoldEveryPictureAtItsSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QImageReader reader(sourceFile(QStringLiteral("docs/pictures/") + file));
        QVERIFY2(reader.canRead(),
                 qPrintable(file + QStringLiteral(" missing from docs/pictures: run scripts/update-pictures.sh")));
        QVERIFY2(
            reader.size() == size,
            qPrintable(file + QStringLiteral(" has another size than the window: run scripts/update-pictures.sh")));
    }

    void docsHoldNoOtherPicture()
    {
        const QStringList kept = QDir(sourceFile(QStringLiteral("docs/pictures")))
                                     .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QVERIFY(!kept.isEmpty());
        for (const QString& file : kept)
            QVERIFY2(!inTable(file).file.isEmpty(), qPrintable(file + QStringLiteral(" is in no help topic")));
    }

    // Each screenshot of the AppStream data is a picture of the table, with
    // its caption in Italian and its size.
    void appStreamShowsPicturesOfTheTable()
    {
        const QString xml = readText(QStringLiteral("packaging/linux/it.selvora_software.Selvora.metainfo.xml"));
        QVERIFY(!xml.isEmpty());
        QXmlStreamReader reader(xml);
        QString italian;
        int shots = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("caption") &&
                reader.attributes().value(QStringLiteral("xml:lang")) == QLatin1String("it")) {
                italian = reader.readElementText();
            } else if (reader.name() == QLatin1String("image")) {
                const int width = reader.attributes().value(QStringLiteral("width")).toInt();
                const int height = reader.attributes().value(QStringLiteral("height")).toInt();
                const QString url = reader.readElementText();
                QVERIFY2(url.startsWith(QStringLiteral("https://www.selvora-software.it/screenshots/")),
                         qPrintable(url));
                const HelpTopics::Picture p = inTable(url.section(QLatin1Char('/'), -1));
                QVERIFY2(!p.file.isEmpty(), qPrintable(url));
                QCOMPARE(italian, p.caption);
                QCOMPARE(QSize(width, height), p.size * HelpTopics::PictureScale);
                italian.clear();
                ++shots;
            }
        }
        QVERIFY(!reader.hasError());
        QVERIFY(shots >= 3);
    }

    // The README shows kept pictures, named by their captions.
    void readmeShowsKeptPictures()
    {
        const QString readme = readText(QStringLiteral("README.md"));
        static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]*)\]\(docs/pictures/([^)]+)\))"));
        int shown = 0;
        for (auto it = picture.globalMatch(readme); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const HelpTopics::Picture p = inTable(m.captured(2));
            QVERIFY2(!p.file.isEmpty(), qPrintable(m.captured(2)));
            QCOMPARE(m.captured(1), p.caption);
            QVERIFY(QFile::exists(sourceFile(QStringLiteral("docs/pictures/") + p.file)));
            ++shown;
        }
        QVERIFY(shown >= 3);
    }
};

SELVORA_CORE_TEST_MAIN(TestWindowPictures)
#include "tst_windowpictures.moc"
