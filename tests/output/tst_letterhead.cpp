// The office's letterhead: its side file written and read back, damaged
// files named and left alone, a folder in its place; the heading, the logo
// and "pagina x di y" on every page of a report, read back from the PDF;
// and the prints that are kept carrying it, the others not.
#include "base/core/Clock.h"
#include "competition/core/CompetitionReport.h"
#include "competition/core/CompetitionSeal.h"
#include "output/core/DocumentReport.h"
#include "output/core/Letterhead.h"
#include "rankings/core/OfficialRanking.h"
#include "report/core/Report.h"
#include "report/core/ReportFonts.h"
#include "sessions/core/GridReport.h"
#include "support/core/CoreTestMain.h"
#include "support/core/PdfText.h"
#include "support/core/TempProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

namespace {

const QColor kLogoColour(0xC8, 0x1E, 0x1E);
const QString kOffice = QStringLiteral("Comune di Selvora\nUfficio del personale\nvia Roma 1, 00100 Selvora");
const QStringList kOfficeLines {QStringLiteral("Comune di Selvora"), QStringLiteral("Ufficio del personale"),
                                QStringLiteral("via Roma 1, 00100 Selvora")};

QImage solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray sideFile(const QString& fields)
{
    return QStringLiteral("{\"format\": \"selvora-intestazione\", %1}").arg(fields).toUtf8();
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// The pixels of the logo's colour inside a rectangle in millimetres.
QRect colourBox(const QImage& page, int dpi, const QRectF& mm, const QColor& colour, int* count)
{
    const double perMm = dpi / 25.4;
    QRect found;
    *count = 0;
    const QRect area =
        QRect(int(mm.left() * perMm), int(mm.top() * perMm), int(mm.width() * perMm), int(mm.height() * perMm))
            .intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(page.pixelColor(x, y), colour)) {
                ++*count;
                found |= QRect(x, y, 1, 1);
            }
    return found;
}

// A portrait report whose one band of numbered lines splits over as many
// pages as the lines need, after the letterhead has been stamped.
std::unique_ptr<Report> linesReport(const Letterhead& letterhead, int pages)
{
    constexpr double pitch = 15.0;
    auto report = std::make_unique<Report>(QStringLiteral("Righe"));
    report->setMargins(QMarginsF(10.0, 10.0, 10.0, 10.0));
    stampPages(*report, letterhead);
    // Enough lines for pages - 1 full pages and a few on the last one.
    const int perPage = int(report->bandRect().height() / pitch);
    const int count = (pages - 1) * perPage + 5;
    Band* band = report->addBand(Band::Type::MasterData, QStringLiteral("Dati"), count * pitch);
    band->allowSplit = true;
    MemoView* memo =
        report->addMemo(QStringLiteral("txtRighe"), QRectF(0, 0, report->printableRect().width(), count * pitch), band);
    memo->setFont(QStringLiteral("Courier New"), 9.0);
    memo->linePitch = pitch;
    memo->gapY = 0.0;
    for (int i = 1; i <= count; ++i)
        memo->appendLine(QStringLiteral("RIGA%1").arg(i, 4, 10, QLatin1Char('0')));
    return report;
}

// The letterhead's own objects on a prepared page.
QStringList stampedObjects(const PreparedPage& page)
{
    const QStringList names {LetterheadPrint::Logo, LetterheadPrint::Office, LetterheadPrint::OfficeMore,
                             LetterheadPrint::Rule, LetterheadPrint::PageNumber};
    QStringList out;
    for (const PreparedItem& item : page.items)
        if (names.contains(item.object))
            out << item.object;
    return out;
}

} // namespace

// A print to make, as a row of a table of cases.
using MakeReport = std::function<std::unique_ptr<Report>()>;
Q_DECLARE_METATYPE(MakeReport)

class TestLetterhead : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

private slots:
    void initTestCase() { ReportFonts::install(); }
    void init()
    {
        Clock::setToday(QDate(2027, 2, 15));
        m_folder = std::make_unique<TempProgramFolder>();
    }
    void cleanup()
    {
        m_folder.reset();
        Clock::setToday(QDate());
    }

    // --- the side file ------------------------------------------------------

    void writtenAndReadBack()
    {
        Letterhead l;
        l.office = kOffice;
        l.logo = solid(40, 20, kLogoColour);
        QString error;
        QVERIFY2(LetterheadFile::write(l, &error), qPrintable(error));
        QCOMPARE(LetterheadFile::path(), m_folder->file(QStringLiteral("intestazione.json")));

        // Readable text with its format, its version and the lines as typed.
        const QByteArray bytes = m_folder->read(QStringLiteral("intestazione.json"));
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(root.value(QStringLiteral("format")).toString(), QStringLiteral("selvora-intestazione"));
        QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);
        QVERIFY2(bytes.contains("\"Ufficio del personale\""), bytes.constData());
        const QByteArray png = QByteArray::fromBase64(root.value(QStringLiteral("logo")).toString().toLatin1());
        QVERIFY(png.startsWith("\x89PNG"));

        Letterhead back;
        QString problem;
        QCOMPARE(int(LetterheadFile::read(&back, &problem)), int(LetterheadFile::Status::Read));
        QCOMPARE(back.office, kOffice);
        QCOMPARE(back.officeLines(), kOfficeLines);
        QCOMPARE(back.logo.size(), QSize(40, 20));
        QCOMPARE(back.logo.pixelColor(20, 10), kLogoColour);
        QCOMPARE(LetterheadFile::current().office, kOffice);

        // Written again without a logo: none comes back.
        l.logo = QImage();
        QVERIFY(LetterheadFile::write(l, &error));
        QCOMPARE(int(LetterheadFile::read(&back, &problem)), int(LetterheadFile::Status::Read));
        QVERIFY(back.logo.isNull());
        QCOMPARE(back.office, kOffice);
    }

    void missingFileIsAnEmptyLetterhead()
    {
        Letterhead l;
        l.office = QStringLiteral("da togliere");
        QString problem;
        QCOMPARE(int(LetterheadFile::read(&l, &problem)), int(LetterheadFile::Status::Missing));
        QVERIFY(l.isEmpty());
        QVERIFY(LetterheadFile::current().isEmpty());
    }

    void largeLogoIsMadeSmaller_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("wide") << QSize(2400, 800) << QSize(600, 200);
        QTest::newRow("tall") << QSize(300, 1200) << QSize(150, 600);
        QTest::newRow("small stays") << QSize(120, 90) << QSize(120, 90);
    }
    void largeLogoIsMadeSmaller()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        // Chosen from a file...
        const QString file = m_folder->file(QStringLiteral("logo.jpg"));
        QVERIFY(solid(size.width(), size.height(), kLogoColour).save(file, "JPG"));
        QImage logo;
        QString problem;
        QVERIFY2(LetterheadFile::loadLogo(file, &logo, &problem), qPrintable(problem));
        QCOMPARE(logo.size(), stored);
        // ... or handed over as it is, the file keeps it no larger.
        Letterhead l;
        l.logo = solid(size.width(), size.height(), kLogoColour);
        QString error;
        QVERIFY(LetterheadFile::write(l, &error));
        Letterhead back;
        QCOMPARE(int(LetterheadFile::read(&back, &problem)), int(LetterheadFile::Status::Read));
        QCOMPARE(back.logo.size(), stored);
    }

    void logoThatIsNotAPictureIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("questo non è un logo\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a PNG cut short") << encoded(solid(50, 50, kLogoColour), "PNG").left(40);
    }
    void logoThatIsNotAPictureIsRefused()
    {
        QFETCH(QByteArray, bytes);
        m_folder->write(QStringLiteral("logo.png"), bytes);
        QImage logo = solid(3, 3, Qt::blue);
        QString problem;
        QVERIFY(!LetterheadFile::loadLogo(m_folder->file(QStringLiteral("logo.png")), &logo, &problem));
        QVERIFY2(problem.contains(QDir::toNativeSeparators(m_folder->file(QStringLiteral("logo.png")))),
                 qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("non è un'immagine")), qPrintable(problem));
        // What was there stays.
        QCOMPARE(logo.size(), QSize(3, 3));
    }

    void damagedFileIsNamedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("not JSON") << QByteArray("{\"format\": \"selvora-intestazione\", \"version\": 1,")
                                  << "il testo non è leggibile";
        QTest::newRow("another format") << QByteArray("{\"format\": \"selvora-calendario\", \"version\": 1}")
                                        << "non è un file di intestazione";
        QTest::newRow("logo not PNG") << sideFile(QStringLiteral("\"version\": 1, \"logo\": \"%1\"")
                                                      .arg(QString::fromLatin1(
                                                          encoded(solid(8, 8, kLogoColour), "JPG").toBase64())))
                                      << "il logo non è un'immagine PNG";
        QTest::newRow("logo not base64") << sideFile(QStringLiteral("\"version\": 1, \"logo\": \"@@@ non base64 @@@\""))
                                         << "il logo non è";
        QTest::newRow("logo a number") << sideFile(QStringLiteral("\"version\": 1, \"logo\": 12")) << "il logo non è";
        QTest::newRow("office not a list")
            << sideFile(QStringLiteral("\"version\": 1, \"office\": 7")) << "le righe dell'ufficio";
        QTest::newRow("a line not text") << sideFile(QStringLiteral("\"version\": 1, \"office\": [\"Comune\", 3]"))
                                         << "una riga dell'ufficio";
        QTest::newRow("no version") << sideFile(QStringLiteral("\"office\": [\"Comune\"]"))
                                    << "manca il numero di versione";
        QTest::newRow("newer version") << sideFile(QStringLiteral("\"version\": 2, \"office\": [\"Comune\"]"))
                                       << "versione più recente";
    }
    void damagedFileIsNamedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        m_folder->write(QStringLiteral("intestazione.json"), bytes);
        Letterhead l;
        l.office = QStringLiteral("da togliere");
        QString problem;
        QCOMPARE(int(LetterheadFile::read(&l, &problem)), int(LetterheadFile::Status::Damaged));
        QVERIFY(l.isEmpty());
        QVERIFY2(problem.contains(QDir::toNativeSeparators(LetterheadFile::path())), qPrintable(problem));
        QVERIFY2(problem.contains(why), qPrintable(problem));
        // The prints go on without it; the file is not touched.
        QVERIFY(LetterheadFile::current().isEmpty());
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json")), bytes);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList {QStringLiteral("intestazione.json")});
    }

    // Files of this version that leave things out, or carry more than this
    // program knows, are read.
    void sparseAndRicherFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("office");
        QTest::newRow("nothing but the version") << sideFile(QStringLiteral("\"version\": 1")) << "";
        QTest::newRow("null logo") << sideFile(QStringLiteral("\"version\": 1, \"office\": [\"A\"], \"logo\": null"))
                                   << "A";
        QTest::newRow("a field this program does not know")
            << sideFile(QStringLiteral("\"version\": 1, \"office\": [\"A\", \"B\"], \"colore\": \"blu\"")) << "A\nB";
    }
    void sparseAndRicherFilesAreRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, office);
        m_folder->write(QStringLiteral("intestazione.json"), bytes);
        Letterhead l;
        QString problem;
        QCOMPARE(int(LetterheadFile::read(&l, &problem)), int(LetterheadFile::Status::Read));
        QCOMPARE(l.office, office);
        QVERIFY(l.logo.isNull());
    }

    void folderInPlaceOfTheFile()
    {
        QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("intestazione.json/dentro"))));
        m_folder->write(QStringLiteral("intestazione.json/dentro/nota.txt"), "resta");
        const QStringList before = QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        Letterhead l;
        QString problem;
        QCOMPARE(int(LetterheadFile::read(&l, &problem)), int(LetterheadFile::Status::Failed));
        QVERIFY2(problem.contains(QDir::toNativeSeparators(LetterheadFile::path())), qPrintable(problem));
        QVERIFY(LetterheadFile::current().isEmpty());

        l.office = kOffice;
        l.logo = solid(10, 10, kLogoColour);
        QString error;
        QVERIFY(!LetterheadFile::write(l, &error));
        QVERIFY(!error.isEmpty());
        // Nothing else changed: the folder, what it holds, no stray file.
        QVERIFY(QFileInfo(LetterheadFile::path()).isDir());
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json/dentro/nota.txt")), QByteArray("resta"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void damagedFileSetAside()
    {
        m_folder->write(QStringLiteral("intestazione.json"), "rotto");
        m_folder->write(QStringLiteral("intestazione.json.danneggiato"), "rotto prima");
        const QString aside = LetterheadFile::setAside();
        QCOMPARE(aside, m_folder->file(QStringLiteral("intestazione.json.danneggiato2")));
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json.danneggiato2")), QByteArray("rotto"));
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json.danneggiato")), QByteArray("rotto prima"));
        QVERIFY(!QFileInfo::exists(LetterheadFile::path()));
    }

    // --- on the pages ------------------------------------------------------

    void everyPageHasTheHeadingAndItsNumber_data()
    {
        QTest::addColumn<bool>("withLogo");
        QTest::newRow("lines and logo") << true;
        QTest::newRow("lines only") << false;
    }
    void everyPageHasTheHeadingAndItsNumber()
    {
        QFETCH(bool, withLogo);
        Letterhead l;
        l.office = kOffice;
        if (withLogo)
            l.logo = solid(200, 100, kLogoColour);
        auto report = linesReport(l, 3);
        report->prepare();
        QCOMPARE(report->pageCount(), 3);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("righe.pdf"));
        QVERIFY(report->exportPdf(pdf));

        const QStringList pages = PdfText::pages(pdf);
        QCOMPARE(pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString text = pages.at(i).simplified();
            QVERIFY2(text.contains(QStringLiteral("pagina %1 di 3").arg(i + 1)), qPrintable(text));
            for (const QString& line : kOfficeLines)
                QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
        }

        // Where things are: the heading in the top 10 mm margin plus its
        // 15 mm, the lines below it, the page number below the lines.
        const QList<PdfText::Page> words = PdfText::words(pdf);
        QCOMPARE(words.size(), 3);
        for (int i = 0; i < 3; ++i) {
            double headingBottom = 0, linesTop = 1e9, linesBottom = 0, numberTop = 1e9, officeLeft = 1e9;
            int lines = 0;
            for (const PdfText::Word& w : words.at(i).words) {
                if (w.text.startsWith(QLatin1String("RIGA"))) {
                    ++lines;
                    linesTop = qMin(linesTop, w.mm.top());
                    linesBottom = qMax(linesBottom, w.mm.bottom());
                } else if (w.text == QLatin1String("pagina")) {
                    numberTop = w.mm.top();
                } else if (w.mm.top() < 40.0) {
                    headingBottom = qMax(headingBottom, w.mm.bottom());
                    officeLeft = qMin(officeLeft, w.mm.left());
                }
            }
            QVERIFY(lines > 0);
            QVERIFY2(headingBottom > 10.0 && headingBottom <= 10.0 + 15.0 + 0.5,
                     qPrintable(QString::number(headingBottom)));
            QVERIFY2(linesTop > headingBottom + 3.0 && linesTop > 25.0,
                     qPrintable(QStringLiteral("page %1: lines from %2 mm, heading to %3 mm")
                                    .arg(i + 1)
                                    .arg(linesTop)
                                    .arg(headingBottom)));
            QVERIFY2(numberTop > linesBottom,
                     qPrintable(QStringLiteral("page %1: number at %2 mm, lines to %3 mm")
                                    .arg(i + 1)
                                    .arg(numberTop)
                                    .arg(linesBottom)));
            QVERIFY(numberTop < 297.0 - 10.0);
            // Beside the logo (30 mm wide at 15 mm high), or at the margin.
            if (withLogo)
                QVERIFY2(officeLeft > 10.0 + 30.0, qPrintable(QString::number(officeLeft)));
            else
                QVERIFY2(officeLeft < 10.5, qPrintable(QString::number(officeLeft)));
        }

        // The logo's colour in the top-left corner, 15 mm high and in
        // proportion (twice as wide as high), and nowhere else at the top.
        const int dpi = 100;
        const QImage page = PdfText::firstPageImage(pdf, dpi);
        QVERIFY(!page.isNull());
        int count = 0;
        const QRect box = colourBox(page, dpi, QRectF(5, 5, 60, 30), kLogoColour, &count);
        int elsewhere = 0;
        colourBox(page, dpi, QRectF(65, 5, 140, 280), kLogoColour, &elsewhere);
        QCOMPARE(elsewhere, 0);
        if (!withLogo) {
            QCOMPARE(count, 0);
            return;
        }
        const double perMm = dpi / 25.4;
        QVERIFY2(count > 0.9 * 30 * 15 * perMm * perMm, qPrintable(QString::number(count)));
        QVERIFY2(qAbs(box.left() / perMm - 10.0) < 0.6 && qAbs(box.top() / perMm - 10.0) < 0.6,
                 qPrintable(QStringLiteral("%1,%2").arg(box.left() / perMm).arg(box.top() / perMm)));
        QVERIFY2(qAbs(box.height() / perMm - 15.0) < 0.6, qPrintable(QString::number(box.height() / perMm)));
        QVERIFY2(qAbs(box.width() / perMm - 30.0) < 0.6, qPrintable(QString::number(box.width() / perMm)));
    }

    void emptyLetterheadPrintsOnlyThePageNumbers()
    {
        auto report = linesReport(Letterhead(), 3);
        // The lines start at the top of the printable area.
        QCOMPARE(report->bandRect().top(), report->printableRect().top());
        report->prepare();
        QCOMPARE(report->pageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(stampedObjects(report->page(i)), QStringList {LetterheadPrint::PageNumber});
            QStringList text = report->pageText(i);
            QCOMPARE(text.takeFirst(), QStringLiteral("pagina %1 di 3").arg(i + 1));
            for (const QString& line : text)
                QVERIFY2(line.startsWith(QLatin1String("RIGA")), qPrintable(line));
        }
    }

    // Stamping again replaces what was stamped: a heading never prints twice.
    void stampingAgainReplaces()
    {
        Letterhead first;
        first.office = QStringLiteral("Primo ufficio\nsede vecchia");
        first.logo = solid(100, 100, kLogoColour);
        Report report(QStringLiteral("Due volte"));
        stampPages(report, first);
        Letterhead second;
        second.office = QStringLiteral("Secondo ufficio");
        stampPages(report, second);
        report.prepare();
        QCOMPARE(report.pageCount(), 1);
        QCOMPARE(report.pageText(0),
                 (QStringList {QStringLiteral("Secondo ufficio"), QStringLiteral("pagina 1 di 1")}));
        QCOMPARE(stampedObjects(report.page(0)),
                 (QStringList {LetterheadPrint::Office, LetterheadPrint::Rule, LetterheadPrint::PageNumber}));
    }

    // More lines than the heading holds: the first ones print, the bands
    // still keep clear of them.
    void longOfficeTextIsCut()
    {
        Letterhead l;
        QStringList lines;
        for (int i = 1; i <= 10; ++i)
            lines << QStringLiteral("Riga dell'ufficio numero %1").arg(i);
        l.office = lines.join(QLatin1Char('\n'));
        auto report = linesReport(l, 2);
        report->prepare();
        const QStringList text = report->pageText(0);
        QVERIFY(text.contains(QStringLiteral("Riga dell'ufficio numero 6")));
        QVERIFY(!text.contains(QStringLiteral("Riga dell'ufficio numero 7")));
        double headingBottom = 0;
        double linesTop = 1e9;
        for (const PreparedItem& item : report->page(0).items) {
            if (item.object == LetterheadPrint::Office || item.object == LetterheadPrint::OfficeMore)
                headingBottom = qMax(headingBottom, item.rect.bottom());
            if (item.object == QLatin1String("txtRighe"))
                linesTop = qMin(linesTop, item.rect.top());
        }
        QVERIFY2(linesTop > headingBottom, qPrintable(QStringLiteral("%1 %2").arg(linesTop).arg(headingBottom)));
    }

    // --- the prints that are kept -----------------------------------------

    void keptPrintsCarryTheLetterhead_data()
    {
        using Make = MakeReport;
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("stored");
        const QDate day(2027, 2, 15);
        const OfficialRanking::Heading heading {QStringLiteral("Istruttore 2027"), day, {}};
        const Make official = [heading] { return OfficialRanking::rankingReport(OfficialResult(), heading); };
        const Make publication = [heading] {
            return OfficialRanking::publicationReport(OfficialResult(), heading, ScoringGrid::PublishedName::FullName,
                                                      QStringLiteral("a1").repeated(32),
                                                      QStringLiteral("b2").repeated(32));
        };
        const Make competition = [day] {
            Competition c;
            c.name = QStringLiteral("Concorso istruttori");
            return CompetitionReport::rankingReport(c, CompetitionResult(), {}, day);
        };
        const Make seal = [day] {
            Competition c;
            c.name = QStringLiteral("Concorso istruttori");
            return CompetitionSeal::publicationReport(c, CompetitionResult(), CompetitionSeal::Seal(), day);
        };
        const Make minutes = [] {
            GridReport::Card card {QStringLiteral("Istruttore 2027"), 1, QStringLiteral("Rossi Mario"), QString(),
                                   QStringLiteral("15/02/2027")};
            return GridReport::create(ScoringGrid(), card);
        };
        for (bool stored : {true, false}) {
            const char* how = stored ? "stored" : "none stored";
            QTest::addRow("official ranking, %s", how) << official << true << stored;
            QTest::addRow("publication copy, %s", how) << publication << true << stored;
            QTest::addRow("competition ranking, %s", how) << competition << true << stored;
            QTest::addRow("competition publication, %s", how) << seal << true << stored;
            QTest::addRow("minutes, %s", how) << minutes << false << stored;
        }
    }
    void keptPrintsCarryTheLetterhead()
    {
        QFETCH(MakeReport, make);
        QFETCH(bool, kept);
        QFETCH(bool, stored);
        if (stored) {
            Letterhead l;
            l.office = kOffice;
            l.logo = solid(120, 60, kLogoColour);
            QString error;
            QVERIFY2(LetterheadFile::write(l, &error), qPrintable(error));
        }
        auto report = make();
        report->prepare();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
        QVERIFY(report->exportPdf(pdf));
        const QStringList pages = PdfText::pages(pdf);
        QCOMPARE(pages.size(), report->pageCount());
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = pages.at(i).simplified();
            const QString number = QStringLiteral("pagina %1 di %2").arg(i + 1).arg(pages.size());
            QCOMPARE(text.contains(number), kept);
            for (const QString& line : kOfficeLines)
                QCOMPARE(text.contains(line), kept && stored);
            QStringList expected;
            if (kept && stored)
                expected << LetterheadPrint::Logo << LetterheadPrint::Office << LetterheadPrint::OfficeMore
                         << LetterheadPrint::Rule;
            if (kept)
                expected << LetterheadPrint::PageNumber;
            QStringList found = stampedObjects(report->page(i));
            found.removeDuplicates();
            QCOMPARE(found, expected);
        }
    }
};

SELVORA_CORE_TEST_MAIN(TestLetterhead)
#include "tst_letterhead.moc"
