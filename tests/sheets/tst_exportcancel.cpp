// The .xls, .csv and .xlsx exports told of their progress: the rows rise up
// to the whole, and an export cancelled at the first, a middle or the last
// call leaves the folder as it was (an earlier export byte for byte, no
// temporary file) and says it was cancelled, not that it failed.
#include "sheets/core/CsvExport.h"
#include "sheets/core/SpreadsheetExport.h"
#include "sheets/core/XlsxExport.h"
#include "support/core/CoreTestMain.h"
#include "support/core/TempProgramFolder.h"

#include <QDir>

namespace {

enum class Writer
{
    Xls,
    Csv,
    Xlsx
};

const QList<SpreadsheetExport::Column> kColumns = {
    {QStringLiteral("Candidato"), 300},
    {QStringLiteral("Punteggio totale"), 200},
    {QStringLiteral("Note"), 400},
};

// Enough rows for several calls of the progress.
ExportTable table()
{
    ExportTable t(int(kColumns.size()));
    const int rows = int(SpreadsheetExport::progressRows) * 4 + 17;
    for (int r = 0; r < rows; ++r)
        t.appendRow(QStringList {QStringLiteral("Rossi Niccolò %1").arg(r), QStringLiteral("%1,50").arg(r % 30),
                                 QStringLiteral("Note; \"virgolette\" & <segni>")});
    return t;
}

QString fileName(Writer w)
{
    switch (w) {
    case Writer::Xls:
        return QStringLiteral("Archivio.xls");
    case Writer::Csv:
        return QStringLiteral("Archivio.csv");
    case Writer::Xlsx:
        return QStringLiteral("Archivio.xlsx");
    }
    return QString();
}

JobResult run(Writer w, const QString& path, const ExportTable& t, const Progress& progress)
{
    QString error;
    switch (w) {
    case Writer::Xls:
        return SpreadsheetExport::write(path, QStringLiteral("Foglio"), kColumns, t, &error, progress);
    case Writer::Csv:
        return CsvExport::write(path, kColumns, t, 1, &error, progress);
    case Writer::Xlsx:
        return XlsxExport::write(path, QStringLiteral("Foglio"), kColumns, t, 1, &error, progress);
    }
    return JobResult::failed();
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.insert(name, f.readAll());
    }
    return out;
}

struct Call
{
    qint64 done;
    qint64 total;
};

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestExportCancel : public QObject
{
    Q_OBJECT

private slots:
    void progressRisesToTheWhole_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow(".xls") << Writer::Xls;
        QTest::newRow(".csv") << Writer::Csv;
        QTest::newRow(".xlsx") << Writer::Xlsx;
    }
    void progressRisesToTheWhole()
    {
        QFETCH(Writer, writer);
        TempProgramFolder folder;
        const ExportTable t = table();
        QList<Call> calls;
        const JobResult result = run(writer, folder.file(fileName(writer)), t, [&](qint64 done, qint64 total) {
            calls.append({done, total});
            return true;
        });
        QVERIFY(result.isDone());
        QVERIFY(QFileInfo::exists(folder.file(fileName(writer))));
        // Every thousand rows or so, not every row.
        QVERIFY2(calls.size() >= 4 && calls.size() <= 12, qPrintable(QString::number(calls.size())));
        for (int i = 0; i < calls.size(); ++i) {
            QCOMPARE(calls[i].total, calls.last().total);
            if (i > 0)
                QVERIFY(calls[i].done > calls[i - 1].done);
        }
        QVERIFY(calls.last().total > 0);
        QCOMPARE(calls.last().done, calls.last().total);
    }

    // The same file with or without a progress that never cancels.
    void progressChangesNoByte_data() { progressRisesToTheWhole_data(); }
    void progressChangesNoByte()
    {
        QFETCH(Writer, writer);
        if (writer == Writer::Xlsx)
            QSKIP("a workbook holds the time it was made");
        TempProgramFolder folder;
        const ExportTable t = table();
        QVERIFY(run(writer, folder.file(QStringLiteral("a") + fileName(writer)), t, Progress()));
        QVERIFY(
            run(writer, folder.file(QStringLiteral("b") + fileName(writer)), t, [](qint64, qint64) { return true; }));
        QCOMPARE(folder.read(QStringLiteral("a") + fileName(writer)),
                 folder.read(QStringLiteral("b") + fileName(writer)));
    }

    void cancelledExportWritesNothing_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("earlier");
        for (Writer w : {Writer::Xls, Writer::Csv, Writer::Xlsx}) {
            for (const char* at : {"first", "middle", "last"}) {
                for (bool earlier : {false, true}) {
                    const QByteArray name =
                        fileName(w).toUtf8() + " at the " + at + " call" + (earlier ? " over an earlier export" : "");
                    QTest::newRow(name.constData()) << w << QString::fromLatin1(at) << earlier;
                }
            }
        }
    }
    void cancelledExportWritesNothing()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, at);
        QFETCH(bool, earlier);
        const ExportTable t = table();
        // How many calls a whole export makes.
        int calls = 0;
        {
            TempProgramFolder counting;
            QVERIFY(run(writer, counting.file(fileName(writer)), t, [&](qint64, qint64) {
                ++calls;
                return true;
            }));
        }
        QVERIFY(calls >= 3);
        const int stopAt = at == QLatin1String("first") ? 1 : at == QLatin1String("middle") ? calls / 2 + 1 : calls;

        TempProgramFolder folder;
        if (earlier)
            folder.write(fileName(writer), "the export of yesterday");
        folder.write(QStringLiteral("Archivio_Candidati.dat"), "cards");
        const QMap<QString, QByteArray> before = contents(folder.path());
        int call = 0;
        const JobResult result =
            run(writer, folder.file(fileName(writer)), t, [&](qint64, qint64) { return ++call < stopAt; });
        QVERIFY(result.isCancelled());
        QVERIFY(!result.isFailed());
        QVERIFY(!result);
        QCOMPARE(call, stopAt);
        QCOMPARE(contents(folder.path()), before);
    }
};

SELVORA_CORE_TEST_MAIN(TestExportCancel)
#include "tst_exportcancel.moc"
