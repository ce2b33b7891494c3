// The exports of the candidate archive (.xls, .xlsx, .csv) and the import of
// the .csv back into an empty archive, at 100,000 and 300,000 cards: the
// export window's opening beside cat of the archive, each export click to
// the written file beside cp of the archive (the .xlsx beside libxlsxwriter
// writing the same cells itself), and the import beside a plain parse of the
// same .csv and a write of the same records. Medians of interleaved pairs.
#include "Bench.h"

#include "base/core/ProgramFolder.h"
#include "base/platform/Messages.h"
#include "base/platform/OpenURL.h"
#include "candidates/core/CandidateImport.h"
#include "candidates/core/SchedaCandidato.h"
#include "candidates/ui/ExpCandidati.h"
#include "shared/ui/PictureButton.h"
#include "sheets/core/CsvReader.h"
#include "sheets/core/SpreadsheetExport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// n cards with most fields filled, different fiscal codes and names, so that
// the import finds no duplicates.
bool writeArchive(const QString& path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    for (int i = 0; i < n; ++i) {
        TSchedaCandidato c;
        c.Candidato = QStringLiteral("Rossi Niccolò %1").arg(i);
        c.Sesso = QStringLiteral("M");
        c.DataNasc = QStringLiteral("%1/05/1980").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        c.Cittadinanza = QStringLiteral("Italiana");
        c.LuogoNasc = QStringLiteral("Città di Castello");
        c.Indirizzo = QStringLiteral("Via Giuseppe Garibaldi %1; scala \"B\"").arg(i % 200);
        c.Citta = QStringLiteral("Perugia");
        c.Cap = QStringLiteral("06100");
        c.Settore = QStringLiteral("Amministrazione & contabilità");
        c.CodFisc = QStringLiteral("X%1").arg(i, 15, 10, QLatin1Char('0'));
        c.PartitaIva = QStringLiteral("01234567890");
        c.Patente = QStringLiteral("B");
        c.Studio = QStringLiteral("Laurea magistrale in Economia aziendale");
        c.Lingue = QStringLiteral("Inglese (ottimo), Francese (buono), Tedesco (scolastico)");
        c.Email = QStringLiteral("candidato%1@example.it").arg(i);
        c.Tel = QStringLiteral("+39 075 %1").arg(100000 + i);
        c.Cel = QStringLiteral("333 %1").arg(1000000 + i);
        c.Documento = QStringLiteral("Carta di identità AB%1").arg(100000 + i);
        c.EnteRil = QStringLiteral("Comune di Perugia");
        c.InizioTes = QStringLiteral("01/01/2020");
        c.FineTes = QStringLiteral("01/01/2030");
        c.Esperienze = QStringLiteral("Impiegato amministrativo presso studio commerciale, contabilità e paghe");
        c.Competenze = QStringLiteral("Pacchetto Office, gestionali di contabilità, posta elettronica");
        c.Disponibilita = QStringLiteral("Lunedì-venerdì, anche part-time");
        c.Note = QStringLiteral("Candidato segnalato dal centro per l'impiego, colloquio n. %1").arg(i);
        c.Ricontatta = TSchedaCandidato::flag(i % 3 == 0);
        block += c.encode();
        if (block.size() >= 4 * 1024 * 1024 || i == n - 1) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.flush();
}

// The table's cells as UTF-8, with the headings first: what a program that
// holds them already would hand to libxlsxwriter.
struct PlainCells
{
    QList<QByteArray> headings;
    std::vector<QByteArray> cells;
    int columns = 0;
};

PlainCells cellsOf(const ExportWindow& window)
{
    PlainCells out;
    const ExportTable& table = window.model()->table();
    out.columns = table.columnCount();
    for (int c = 0; c < out.columns; ++c)
        out.headings << window.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toUtf8();
    out.cells.reserve(size_t(table.rowCount()) * size_t(out.columns));
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < out.columns; ++c)
            out.cells.push_back(table.value(r, c).toUtf8());
    }
    return out;
}

// libxlsxwriter on its own, constant-memory mode as the program uses it.
void plainXlsx(const PlainCells& cells, const QString& path)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new_opt(name.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Candidati");
    for (int c = 0; c < cells.columns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), cells.headings.at(c).constData(), nullptr);
    const size_t rows = cells.columns ? cells.cells.size() / size_t(cells.columns) : 0;
    for (size_t r = 0; r < rows; ++r) {
        for (int c = 0; c < cells.columns; ++c) {
            const QByteArray& cell = cells.cells[r * size_t(cells.columns) + size_t(c)];
            if (!cell.isEmpty())
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.constData(), nullptr);
        }
    }
    workbook_close(workbook);
}

// Where the plain parse leaves its count, so that no compiler drops it.
volatile qsizetype g_parsedFields = 0;

// A plain parse of a ';'-separated UTF-8 file with quoted fields: every
// field found and unquoted into one reused buffer.
void plainCsvParse(const QByteArray& bytes)
{
    std::string field;
    field.reserve(4096);
    qsizetype rows = 0;
    qsizetype fields = 0;
    bool quoted = false;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char c = *p++;
        if (quoted) {
            if (c == '"') {
                if (p < end && *p == '"') {
                    field.push_back('"');
                    ++p;
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';' || c == ',') {
            ++fields;
            field.clear();
        } else if (c == '\n') {
            ++fields;
            ++rows;
            field.clear();
        } else if (c != '\r') {
            field.push_back(c);
        }
    }
    g_parsedFields = fields + rows;
}

// Writes bytes to a new file and asks the disk to keep them, as an import's
// append does at its end.
void plainDurableWrite(const QByteArray& bytes, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    out.write(bytes);
    out.flush();
    ::fsync(out.handle());
}

double megabytes(const QString& path)
{
    return QFileInfo(path).size() / 1e6;
}

// The import as the window does it: the .csv read, the archive's keys read,
// the headings matched, every row checked and the cards stored.
int importCsv(const QString& csv, const QString& archive)
{
    SheetTable table;
    QString error;
    if (!CsvReader::read(csv, &table, &error))
        return -1;
    CandidateImport::ArchiveKeys keys;
    CandidateImport::readArchiveKeys(archive, &keys, &error);
    CandidateImport::Options options;
    options.fromCsv = true;
    const QVector<int> mapping = CandidateImport::mapHeadings(table.row(0));
    const CandidateImport::Preview preview = CandidateImport::preview(table, mapping, options, keys);
    return CandidateImport::store(archive, preview, true).added;
}

void sheets(int cards)
{
    const QString n = Bench::thousands(cards);
    QTemporaryDir dir;
    ProgramFolder::setOverride(dir.path());
    const QString archive = CandidateArchive::path();
    if (!writeArchive(archive, cards)) {
        std::printf("  cannot write the archive\n");
        ProgramFolder::clearOverride();
        return;
    }
    std::printf("  archive of %d cards, %.0f MB\n", cards, megabytes(archive));
    const Bench::Baseline cp = Bench::copy(archive);

    // The two questions of the .xls command are answered without boxes, and
    // no finished file is handed to a spreadsheet program.
    Messages::setTestMode(true);
    TMisc::setTestMode(true);

    Bench::compare(
        QStringLiteral("export.window.") + n, QStringLiteral("export window opened, its grid filled"),
        [] {
            TfrmExpCandidati window;
            window.show();
        },
        Bench::cat({archive}), 3);

    TfrmExpCandidati window;
    window.show();
    const QString xls = window.exportPath();
    const QString xlsx = window.xlsxPath();
    const QString csv = window.csvPath();
    Bench::compare(
        QStringLiteral("export.xls.") + n, QStringLiteral("click to .xls written"),
        [&] {
            Messages::queueAnswer(Messages::Answer::Yes);
            Messages::queueAnswer(Messages::Answer::No);
            window.cmdEsporta->click();
        },
        cp, 3);
    Bench::compare(
        QStringLiteral("export.csv.") + n, QStringLiteral("click to .csv written"),
        [&] {
            Messages::queueAnswer(Messages::Answer::No);
            window.cmdEsportaCsv->click();
        },
        cp, 3);
    const PlainCells cells = cellsOf(window);
    const QString plainBook = dir.filePath(QStringLiteral("plain.xlsx"));
    Bench::compare(
        QStringLiteral("export.xlsx.") + n, QStringLiteral("click to .xlsx written"),
        [&] {
            Messages::queueAnswer(Messages::Answer::No);
            window.cmdEsportaXlsx->click();
        },
        {QStringLiteral("libxlsxwriter writing the same cells"), [&] { plainXlsx(cells, plainBook); }}, 3);
    std::printf("    (.xls %.0f MB, .xlsx %.1f MB, .csv %.1f MB)\n", megabytes(xls), megabytes(xlsx), megabytes(csv));
    // An export is kept only once it is on the disk (written aside, flushed
    // to the disk, then put in place), which cp does not do: beside the cp
    // figures, the same clicks against a plain write of the very bytes each
    // export wrote, flushed to the disk alike.
    const QString scratchExport = dir.filePath(QStringLiteral("scratch.bin"));
    auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray xlsBytes = bytesOf(xls);
    Bench::compare(
        QStringLiteral("durable.export.xls.") + n, QStringLiteral("click to .xls written"),
        [&] {
            Messages::queueAnswer(Messages::Answer::Yes);
            Messages::queueAnswer(Messages::Answer::No);
            window.cmdEsporta->click();
        },
        {QStringLiteral("plain write of the same .xls bytes, fsync"),
         [&] { plainDurableWrite(xlsBytes, scratchExport); }},
        3);
    const QByteArray csvBytes = bytesOf(csv);
    Bench::compare(
        QStringLiteral("durable.export.csv.") + n, QStringLiteral("click to .csv written"),
        [&] {
            Messages::queueAnswer(Messages::Answer::No);
            window.cmdEsportaCsv->click();
        },
        {QStringLiteral("plain write of the same .csv bytes, fsync"),
         [&] { plainDurableWrite(csvBytes, scratchExport); }},
        3);
    QFile::remove(scratchExport);
    Bench::addFigure({QStringLiteral("memory.export.") + n, QStringLiteral("memory the export window and .xls take"),
                      Bench::peakMemoryMb([&] {
                          TfrmExpCandidati other;
                          other.show();
                          Messages::queueAnswer(Messages::Answer::Yes);
                          Messages::queueAnswer(Messages::Answer::No);
                          other.cmdEsporta->click();
                      }),
                      QStringLiteral("archive size"), megabytes(archive), QStringLiteral("MB")});

    // The import of the .csv just written into an empty archive elsewhere;
    // its baseline writes the very records the import stored.
    QTemporaryDir target;
    const QString imported = target.filePath(CandidateArchive::fileName());
    QFile::remove(imported);
    int added = importCsv(csv, imported);
    QFile stored(imported);
    const QByteArray records = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    stored.close();
    const QString scratch = target.filePath(QStringLiteral("scratch.bin"));
    Bench::compare(
        QStringLiteral("import.csv.") + n, QStringLiteral(".csv imported into an empty archive"),
        [&] {
            QFile::remove(imported);
            added = importCsv(csv, imported);
        },
        {QStringLiteral("plain parse of the .csv + write of the same records, fsync"),
         [&] {
             QFile in(csv);
             if (in.open(QIODevice::ReadOnly))
                 plainCsvParse(in.readAll());
             plainDurableWrite(records, scratch);
         }},
        3);
    std::printf("    (%d cards added)\n", added);
    Bench::addFigure({QStringLiteral("memory.import.") + n, QStringLiteral("memory the .csv import takes"),
                      Bench::peakMemoryMb([&] {
                          QFile::remove(imported);
                          importCsv(csv, imported);
                      }),
                      QStringLiteral("archive size"), megabytes(imported), QStringLiteral("MB")});

    Messages::resetTestState();
    Messages::setTestMode(false);
    TMisc::setTestMode(false);
    ProgramFolder::clearOverride();
}

} // namespace

SELVORA_BENCHMARK("sheets: archive exports and .csv import at 100,000 and 300,000 cards")
{
    for (const int cards : {100000, 300000})
        sheets(cards);
}
