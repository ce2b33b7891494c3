// The .csv export of an export grid.
#include "sheets/core/CsvExport.h"
#include "base/core/SystemError.h"
#include "base/core/Writeback.h"

#include "sheets/core/ExportCells.h"

#include <QSaveFile>

namespace {

SpreadsheetExport::FileFactory g_factory;

bool isFormulaStart(char16_t c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

char16_t code(QChar c)
{
    return c.unicode();
}
char16_t code(char c)
{
    return static_cast<unsigned char>(c);
}

// Guards work on UTF-8 bytes too: every character involved is ASCII.
template <typename Text>
bool guardWanted(const Text& text)
{
    qsizetype i = 0;
    while (i < text.size() && code(text.at(i)) == u'\'')
        ++i;
    return i < text.size() && isFormulaStart(code(text.at(i)));
}

// Whether a value must go between quotation marks. Every character that
// asks for them is ASCII, so the test holds for UTF-8 and Windows-1252 bytes.
bool needsQuotes(QByteArrayView text)
{
    for (const char c : text) {
        if (c == ';' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

} // namespace

namespace CsvExport {

bool needsGuard(QStringView text)
{
    return guardWanted(text);
}

QString guarded(const QString& text)
{
    return needsGuard(text) ? QLatin1Char('\'') + text : text;
}

QString unguarded(const QString& text)
{
    if (text.startsWith(QLatin1Char('\'')) && needsGuard(QStringView(text).mid(1)))
        return text.mid(1);
    return text;
}

void appendField(QByteArrayView utf8, QByteArray* out)
{
    const bool guard = guardWanted(utf8);
    const bool quote = needsQuotes(utf8);
    if (quote)
        out->append('"');
    if (guard)
        out->append('\'');
    if (quote) {
        for (const char c : utf8) {
            if (c == '"')
                out->append('"');
            out->append(c);
        }
        out->append('"');
    } else {
        out->append(utf8.data(), utf8.size());
    }
}

JobResult write(const QString& path, const QList<SpreadsheetExport::Column>& columns, const ExportTable& table,
                int scoreColumn, QString* error, const Progress& progress)
{
    std::unique_ptr<QSaveFile> file = g_factory ? g_factory(path) : std::make_unique<QSaveFile>(path);
    // Never write over the old file in place: a failure midway must leave the
    // previous export whole.
    file->setDirectWriteFallback(false);
    auto fail = [&]() {
        if (error)
            *error = SystemError::of(*file);
        file->cancelWriting();
        return JobResult::failed();
    };
    auto cancel = [&]() {
        file->cancelWriting();
        return JobResult::cancelled();
    };
    if (!file->open(QIODevice::WriteOnly))
        return fail();

    constexpr qsizetype Block = 1 << 20;
    QByteArray out;
    out.reserve(Block + 64 * 1024);
    qint64 offset = 0;
    auto flush = [&]() {
        if (out.isEmpty())
            return true;
        if (file->write(out) != out.size())
            return false;
        Writeback::start(*file, offset, out.size());
        offset += out.size();
        out.clear();
        return true;
    };

    out.append("\xEF\xBB\xBF");
    const int cells = qMin<int>(int(columns.size()), table.columnCount());
    for (int c = 0; c < cells; ++c) {
        if (c > 0)
            out.append(';');
        appendField(columns.at(c).title.toUtf8(), &out);
    }
    out.append("\r\n");

    QByteArray cell;
    const int rows = table.rowCount();
    ProgressSteps steps(progress, rows, SpreadsheetExport::progressRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cells; ++c) {
            if (c > 0)
                out.append(';');
            if (c != scoreColumn && !table.edit(r, c)) {
                // A stored value that needs neither quotes nor a guard goes
                // out as it is, turned into UTF-8 on the way.
                const QByteArrayView stored = table.storedBytes(r, c);
                if (!needsQuotes(stored) && !guardWanted(stored)) {
                    ExportCells::appendUtf8(stored, &out);
                    continue;
                }
            }
            ExportCells::cellUtf8(table, r, c, &cell);
            double score;
            if (c == scoreColumn && ExportCells::scoreValue(cell, &score)) {
                // A number, never a formula, even with a sign in front.
                out.append(cell.replace('.', ','));
                continue;
            }
            appendField(cell, &out);
        }
        out.append("\r\n");
        if (out.size() >= Block && !flush())
            return fail();
        if (!steps.at(r + 1))
            return cancel();
    }
    if (!flush())
        return fail();
    // Qt can report a commit as successful after a failed write, so the
    // file's own error state is checked first.
    if (!file->flush() || file->error() != QFileDevice::NoError)
        return fail();
    if (!steps.finish())
        return cancel();
    if (!file->commit()) {
        if (error)
            *error = SystemError::of(*file);
        return JobResult::failed();
    }
    return JobResult::done();
}

void setFileFactory(SpreadsheetExport::FileFactory factory)
{
    g_factory = std::move(factory);
}

} // namespace CsvExport
