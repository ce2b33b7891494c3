// Charts written to files and onto report pages, read back with real
// readers: pdftotext finds the titles, the tick labels and the categories,
// pdfimages finds no picture (the PDF is vector), the PNG opens at its size
// with its bars in place; and a folder standing where the file should go
// makes the write fail with an Italian message, changing nothing.
#include "charts/core/ChartFiles.h"
#include "charts/core/ChartLayout.h"
#include "charts/core/ChartPainter.h"
#include "charts/core/ChartReport.h"
#include "report/core/Report.h"
#include "report/core/ReportFonts.h"
#include "support/core/CoreTestMain.h"
#include "support/core/PdfText.h"
#include "support/core/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

using Values = QList<QList<std::optional<double>>>;

Chart groups()
{
    Chart chart = Chart::groupedBars(
        QStringLiteral("Medie per criterio"), {QStringLiteral("Competenze"), QStringLiteral("Motivazione")},
        {QStringLiteral("Rossi"), QStringLiteral("Commissione")}, Values {{7.5, 6.0}, {8.0, std::nullopt}});
    chart.subtitle = QStringLiteral("Istruttore amministrativo - 12/03/2027");
    return chart;
}

Chart histogram()
{
    Chart chart = Chart::histogram(QStringLiteral("Distribuzione dei punteggi"), {0, 10, 20, 30}, {1, 3, 2}, 21.5);
    chart.subtitle = QStringLiteral("Sessione di marzo");
    return chart;
}

// The images pdfimages lists: the lines after its two lines of heading.
QStringList pdfImages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {QStringLiteral("pdfimages failed")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2);
}

QString allText(const QString& path)
{
    return PdfText::pages(path).join(QLatin1Char('\n'));
}

// Every word of a text found in the PDF.
void checkWords(const QString& text, const QStringList& expected)
{
    const QString simple = text.simplified();
    for (const QString& word : expected)
        QVERIFY2(simple.contains(word), qPrintable(word + QStringLiteral(" not in: ") + simple));
}

} // namespace

class TestChartFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportFonts::install(); }

    void pdfHoldsTheChartsText()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("medie.pdf"));
        QString error;
        QVERIFY2(ChartFiles::writePdf(groups(), path, &error), qPrintable(error));
        const QString text = allText(path);
        checkWords(text,
                   {"Medie per criterio", "Istruttore amministrativo - 12/03/2027", "Competenze", "Motivazione",
                    "Rossi", "Commissione", "7,5", "n.d."});
        // The value axis: 0 to 8 in steps of 2.
        for (const char* tick : {"0", "2", "4", "6", "8"})
            QVERIFY(text.split(QRegularExpression(QStringLiteral("\\s+"))).contains(QLatin1String(tick)));
        // One A4 page, landscape.
        const QList<PdfText::Page> pages = PdfText::words(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY(qAbs(pages.first().mm.width() - 297) < 1);
        QVERIFY(qAbs(pages.first().mm.height() - 210) < 1);
        QCOMPARE(pdfImages(path), QStringList());
    }

    void histogramPdfNamesThePassMark()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("punteggi.pdf"));
        QString error;
        QVERIFY2(ChartFiles::writePdf(histogram(), path, &error), qPrintable(error));
        checkWords(allText(path),
                   {"Distribuzione dei punteggi", "Sessione di marzo", "Soglia di idoneità: 21,5", "10", "20", "30"});
        QCOMPARE(pdfImages(path), QStringList());
    }

    // On a report page through a DrawingView: the report's own PDF holds the
    // chart's words, at the size the layout measured them, and no picture.
    void reportPageHoldsTheChart()
    {
        TempProgramFolder folder;
        Report report(QStringLiteral("Statistiche"));
        report.setOrientation(QPageLayout::Landscape);
        MemoView* heading = report.addMemo(QStringLiteral("titIntestazione"), ReportUnits::mmRect(0, 0, 200, 8));
        heading->setText(QStringLiteral("Statistiche della sessione"));
        const QRectF box = ReportUnits::mmRect(10, 20, 240, 150);
        DrawingView* view = ChartReport::add(report, QStringLiteral("imgGrafico"), box, groups());
        QCOMPARE(report.drawing(QStringLiteral("imgGrafico")), view);
        QCOMPARE(view->drawingSize(), box.size());
        report.prepare();
        QCOMPARE(report.pageCount(), 1);
        const QString path = folder.file(QStringLiteral("statistiche.pdf"));
        QString error;
        QVERIFY2(report.exportPdf(path, &error), qPrintable(error));
        checkWords(
            allText(path),
            {"Statistiche della sessione", "Medie per criterio", "Competenze", "Motivazione", "Commissione", "7,5"});
        QCOMPARE(pdfImages(path), QStringList());

        // The title where the layout put it, as wide as it measured it.
        const ChartLayout l = ChartLayout::make(groups(), QRectF(QPointF(0, 0), box.size()));
        const QRectF printable = report.printableRect();
        bool found = false;
        const QList<PdfText::Page> pages = PdfText::words(path);
        QCOMPARE(pages.size(), 1);
        for (const PdfText::Word& word : pages.first().words) {
            if (word.text != QLatin1String("Medie"))
                continue;
            found = true;
            const double unitsTall = ReportUnits::mm(word.mm.height());
            const double top = ReportUnits::mm(word.mm.top()) - printable.top() - box.top();
            QVERIFY2(qAbs(unitsTall - l.title.rect.height()) < 0.25 * l.title.rect.height(),
                     qPrintable(QStringLiteral("%1 / %2").arg(unitsTall).arg(l.title.rect.height())));
            QVERIFY2(qAbs(top - l.title.rect.top()) < 4,
                     qPrintable(QStringLiteral("%1 / %2").arg(top).arg(l.title.rect.top())));
        }
        QVERIFY(found);
    }

    // The drawing keeps its proportions in a box of another shape, centred.
    void drawingKeepsItsProportions()
    {
        Report report;
        const QRectF box(0, 0, 400, 100);
        DrawingView* view = report.addDrawing(QStringLiteral("imgGrafico"), box);
        view->setDrawing(ChartPainter::picture(groups(), QSizeF(200, 100)), QSizeF(200, 100));
        report.prepare();
        const PreparedPage& page = report.page(0);
        QCOMPARE(page.items.size(), 1);
        const PreparedItem& item = page.items.first();
        QCOMPARE(item.kind, PreparedItem::Kind::Drawing);
        const QRectF printable = report.printableRect();
        QCOMPARE(item.rect, QRectF(printable.left() + 100, printable.top(), 200, 100));
        view->keepAspect = false;
        report.prepare();
        QCOMPARE(report.page(0).items.first().rect, box.translated(printable.topLeft()));
    }

    void pngHasItsSizeAndItsBars()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("punteggi.png"));
        QString error;
        QVERIFY2(ChartFiles::writePng(histogram(), QSize(400, 300), path, &error), qPrintable(error));
        QImage image;
        QVERIFY(image.load(path, "PNG"));
        QCOMPARE(image.size(), QSize(400, 300));
        const ChartLayout l = ChartLayout::make(histogram(), QRectF(0, 0, 400, 300));
        const QColor solid = ChartPainter::seriesStyle(0).colour;
        for (const ChartLayout::Bar& bar : l.bars)
            QCOMPARE(QColor(image.pixel(bar.rect.center().toPoint())), solid);
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::white));
    }

    // A folder where the file should go: refused in Italian, and the folder
    // holds just what it held.
    void folderInPlaceOfTheFile_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("pdf") << true;
        QTest::newRow("png") << false;
    }
    void folderInPlaceOfTheFile()
    {
        QFETCH(bool, pdf);
        TempProgramFolder folder;
        const QString name = pdf ? QStringLiteral("grafico.pdf") : QStringLiteral("grafico.png");
        const QString path = folder.file(name);
        QVERIFY(QDir().mkpath(path));
        folder.write(name + QStringLiteral("/dentro.txt"), "resta");
        folder.write(QStringLiteral("altro.txt"), "anche");
        const auto before = folder.contents();
        QString error;
        const bool written = pdf ? ChartFiles::writePdf(groups(), path, &error)
                                 : ChartFiles::writePng(groups(), QSize(300, 200), path, &error);
        QVERIFY(!written);
        QVERIFY2(error.startsWith(QStringLiteral("Impossibile salvare il grafico in")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("al suo posto c'è una cartella")), qPrintable(error));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(folder.contents(), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    }

    // A file already there is replaced whole.
    void earlierFileIsReplaced()
    {
        TempProgramFolder folder;
        folder.write(QStringLiteral("grafico.png"), "vecchio");
        QString error;
        QVERIFY2(ChartFiles::writePng(groups(), QSize(300, 200), folder.file(QStringLiteral("grafico.png")), &error),
                 qPrintable(error));
        QVERIFY(folder.read(QStringLiteral("grafico.png")).startsWith("\x89PNG"));
    }
};

SELVORA_CORE_TEST_MAIN(TestChartFiles)
#include "tst_chartfiles.moc"
