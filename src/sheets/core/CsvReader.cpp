// Reads a .csv file into a SheetTable.
#include "sheets/core/CsvReader.h"
#include "base/core/SystemError.h"

#include "base/core/Cp1252.h"

#include <QFile>
#include <QStringDecoder>

namespace CsvReader {

QString decode(const QByteArray& bytes, QString* encodingName)
{
    auto named = [encodingName](const char* name) {
        if (encodingName)
            *encodingName = QString::fromLatin1(name);
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        named("UTF-8");
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        named("UTF-16");
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        named("UTF-8");
        return text;
    }
    named("Windows-1252");
    return Cp1252::decode(bytes);
}

QChar detectSeparator(QStringView text)
{
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == u'\n' || c == u'\r')
                break;
            if (c == u';')
                ++semicolons;
            else if (c == u',')
                ++commas;
            else if (c == u'\t')
                ++tabs;
        }
    }
    // Ties go to ";", the separator of Italian spreadsheets.
    if (semicolons >= commas && semicolons >= tabs)
        return u';';
    return tabs >= commas ? QChar(u'\t') : QChar(u',');
}

namespace {

// The separator as detectSeparator() finds it, from the heading line's bytes
// (the characters counted are ASCII, the same bytes in UTF-8 and in
// Windows-1252).
char separatorOf(QByteArrayView bytes)
{
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (const char c : bytes) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '\n' || c == '\r')
                break;
            if (c == ';')
                ++semicolons;
            else if (c == ',')
                ++commas;
            else if (c == '\t')
                ++tabs;
        }
    }
    if (semicolons >= commas && semicolons >= tabs)
        return ';';
    return tabs >= commas ? '\t' : ',';
}

// Decodes pieces of the file straight into the table's text. Pieces are cut
// at ASCII characters only, so no UTF-8 sequence is ever split.
class PieceDecoder
{
public:
    explicit PieceDecoder(bool utf8)
        : m_utf8(utf8)
        , m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
    {
    }

    void append(SheetTable* table, const char* data, qsizetype length)
    {
        if (length <= 0)
            return;
        if (m_utf8) {
            QChar* out = table->write(m_decoder.requiredSpace(length));
            table->wrote(m_decoder.appendToBuffer(out, QByteArrayView(data, length)));
        } else {
            table->wrote(Cp1252::decodeInto(data, length, table->write(length)));
        }
    }

private:
    bool m_utf8;
    QStringDecoder m_decoder;
};

} // namespace

JobResult parse(const QByteArray& file, SheetTable* table, QString* error, const Progress& progress)
{
    table->clear();
    auto fail = [&](const QString& why) {
        table->clear();
        if (error)
            *error = why;
        return JobResult::failed();
    };
    if (file.isEmpty())
        return fail(QStringLiteral("Il file è vuoto: non contiene nessuna riga."));
    const bool utf16 = file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF");
    // A text file never holds a zero byte (UTF-16 aside): a file that does is
    // a binary file with a .csv name, refused before anything is shown.
    if (!utf16 && file.contains('\0'))
        return fail(QStringLiteral("Il file non è un file di testo CSV: contiene dati binari."));

    // The file is read as bytes: separators, quotes and line ends are ASCII
    // in every encoding read here (UTF-16 is turned into UTF-8 first), and
    // each value is decoded once, straight into the table.
    QByteArray converted;
    QByteArrayView bytes = file;
    bool utf8 = true;
    if (utf16) {
        converted = decode(file, nullptr).toUtf8();
        bytes = converted;
    } else if (file.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    } else {
        utf8 = bytes.isValidUtf8();
    }
    PieceDecoder decoder(utf8);
    table->reserve(bytes.size());
    const char separator = separatorOf(bytes);

    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    // Told of the bytes read, every megabyte or so, at the end of a row.
    ProgressSteps steps(progress, n, 1 << 20);
    qsizetype i = 0;
    int line = 1;
    bool rowHasText = false;
    int record = 0; // rows of the file, empty ones included

    auto closeCell = [&]() {
        if (table->openCellSize() > 0)
            rowHasText = true;
        table->closeCell();
    };
    auto closeRow = [&]() {
        closeCell();
        ++record;
        // A line with nothing but separators is an empty row of the
        // spreadsheet that wrote the file: no row at all.
        if (rowHasText)
            table->endRow(record);
        else
            table->dropRow();
        rowHasText = false;
    };

    while (i < n) {
        const char c = p[i];
        if (c == '"' && table->openCellSize() == 0) {
            // A quoted value: runs to the closing quote, "" standing for one
            // quotation mark; separators and line breaks inside are text.
            const int opened = line;
            ++i;
            bool closed = false;
            while (i < n) {
                qsizetype q = i;
                while (q < n && p[q] != '"') {
                    if (p[q] == '\n')
                        ++line;
                    ++q;
                }
                decoder.append(table, p + i, q - i);
                if (q == n) {
                    i = n;
                    break;
                }
                if (q + 1 < n && p[q + 1] == '"') {
                    decoder.append(table, p + q, 1);
                    i = q + 2;
                    continue;
                }
                i = q + 1;
                closed = true;
                break;
            }
            if (!closed)
                return fail(QStringLiteral("Il file contiene un valore tra virgolette che non viene mai chiuso "
                                           "(dalla riga %1): controllare le virgolette nel file.")
                                .arg(opened));
            // Anything between the closing quote and the separator is kept.
            continue;
        }
        if (c == separator) {
            closeCell();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            closeRow();
            if (!steps.at(i)) {
                table->clear();
                return JobResult::cancelled();
            }
            if (c == '\r' && i + 1 < n && p[i + 1] == '\n')
                ++i;
            ++i;
            ++line;
            continue;
        }
        // Plain text up to the separator or the line's end; a quote inside
        // it is text.
        qsizetype end = i + 1;
        while (end < n && p[end] != separator && p[end] != '\r' && p[end] != '\n')
            ++end;
        decoder.append(table, p + i, end - i);
        i = end;
    }
    if (table->openCellSize() > 0 || table->openRowCells() > 0)
        closeRow();
    if (table->rowCount() == 0)
        return fail(QStringLiteral("Il file è vuoto: non contiene nessuna riga."));
    if (!steps.finish()) {
        table->clear();
        return JobResult::cancelled();
    }
    return JobResult::done();
}

JobResult read(const QString& path, SheetTable* table, QString* error, const Progress& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Il file non può essere letto: %1").arg(SystemError::of(file));
        return JobResult::failed();
    }
    if (file.size() > MaxBytes) {
        if (error)
            *error = QStringLiteral("Il file è troppo grande per essere importato (%1 MB; al massimo %2 MB).")
                         .arg(file.size() / (1024 * 1024))
                         .arg(MaxBytes / (1024 * 1024));
        return JobResult::failed();
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        if (error)
            *error = QStringLiteral("Il file non può essere letto per intero: %1").arg(SystemError::of(file));
        return JobResult::failed();
    }
    return parse(bytes, table, error, progress);
}

} // namespace CsvReader
