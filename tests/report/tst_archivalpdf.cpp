// The archival PDF read back by real readers: pdfinfo for the document
// information and the PDF/A identification in the metadata, pdffonts for
// the embedded fonts, qpdf for the structure of the amended file, pdftotext
// for the text; and a failed write that leaves the earlier file alone.
#include "report/core/ArchivalPdf.h"
#include "report/core/Report.h"
#include "report/core/ReportFonts.h"
#include "support/core/CoreTestMain.h"
#include "support/core/PdfText.h"
#include "support/core/TempProgramFolder.h"

#include <QDir>
#include <QProcess>

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

// A two-page report with letters from outside ASCII.
std::unique_ptr<Report> twoPages()
{
    auto report = std::make_unique<Report>(QStringLiteral("Verbale"));
    Band* master = report->addBand(Band::Type::MasterData, QStringLiteral("Dati"), 120 * 12.822 + 10);
    master->allowSplit = true;
    MemoView* memo = report->addMemo(QStringLiteral("txtRighe"),
                                     QRectF(ReportUnits::mm(3), 0, ReportUnits::mm(180), 120 * 12.822), master);
    memo->setFont(QStringLiteral("Courier New"), 8);
    memo->linePitch = 12.822;
    memo->gapY = 0;
    for (int i = 1; i <= 120; ++i)
        memo->appendLine(QStringLiteral("Riga %1 è già più lunga – perché sì").arg(i));
    report->prepare();
    return report;
}

QString field(const QString& pdfinfo, const QString& name)
{
    for (const QString& line : pdfinfo.split(QLatin1Char('\n')))
        if (line.startsWith(name + QLatin1Char(':')))
            return line.mid(name.size() + 1).trimmed();
    return QString();
}

} // namespace

class TestArchivalPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportFonts::install(); }

    void readersAgree()
    {
        TempProgramFolder folder;
        auto report = twoPages();
        QVERIFY(report->pageCount() >= 2);
        ArchivalPdf::Info info;
        info.title = QStringLiteral("Verbale della seduta n. 1 (Istruttore «2027»)");
        info.author = QStringLiteral("Comune di Forlì - Ufficio personale");
        info.subject = QStringLiteral("Sessione Istruttore 2027");
        info.created = QDateTime(QDate(2027, 3, 30), QTime(12, 30, 5), Qt::UTC);
        const QString path = folder.file(QStringLiteral("verbale.pdf"));
        QString error;
        QVERIFY2(ArchivalPdf::write(path, *report, info, &error), qPrintable(error));

        int code = -1;
        const QString infoText = run(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), path}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(!infoText.contains(QStringLiteral("Error")), qPrintable(infoText));
        QCOMPARE(field(infoText, QStringLiteral("Title")), info.title);
        QCOMPARE(field(infoText, QStringLiteral("Author")), info.author);
        QCOMPARE(field(infoText, QStringLiteral("Subject")), info.subject);
        QCOMPARE(field(infoText, QStringLiteral("Creator")), QStringLiteral("Selvora"));
        QCOMPARE(field(infoText, QStringLiteral("CreationDate")), QStringLiteral("2027-03-30T12:30:05Z"));
        QCOMPARE(field(infoText, QStringLiteral("Pages")), QString::number(report->pageCount()));

        // The identification and the same information in the metadata.
        const QString meta = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        QVERIFY2(meta.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")), qPrintable(meta));
        QVERIFY(meta.contains(QStringLiteral("<pdfaid:conformance>B</pdfaid:conformance>")));
        QVERIFY(meta.contains(QStringLiteral("Verbale della seduta n. 1 (Istruttore «2027»)")));
        QVERIFY(meta.contains(QStringLiteral("<rdf:li>Comune di Forlì - Ufficio personale</rdf:li>")));
        QVERIFY(meta.contains(QStringLiteral("<xmp:CreateDate>2027-03-30T12:30:05Z</xmp:CreateDate>")));

        // Every font is embedded.
        const QStringList fonts =
            run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == QStringLiteral("yes"), qPrintable(font));
        }

        // The amended file is whole to a strict reader.
        const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
        QVERIFY2(code == 0 && !check.contains(QStringLiteral("WARNING")), qPrintable(check));

        const QStringList pages = PdfText::pages(path);
        QCOMPARE(pages.size(), report->pageCount());
        QVERIFY(pages.at(0).contains(QStringLiteral("Riga 1 è già più lunga – perché sì")));
    }

    // A folder where the file should go: refused, nothing else touched.
    void failedWrite()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("verbale.pdf"));
        QVERIFY(QDir().mkpath(path));
        auto report = twoPages();
        QString error;
        QVERIFY(!ArchivalPdf::write(path, *report, ArchivalPdf::Info(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
    }
};

SELVORA_CORE_TEST_MAIN(TestArchivalPdf)
#include "tst_archivalpdf.moc"
