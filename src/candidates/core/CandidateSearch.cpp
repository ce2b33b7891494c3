// The candidate search and the recontact summary over the archive file.
#include "candidates/core/CandidateSearch.h"

#include "base/core/Cp1252.h"
#include "base/core/RecordFile.h"
#include "base/core/TextRules.h"

namespace CandidateSearch {

RecordSearch::Field field(TSchedaCandidato::Campo c)
{
    return {TSchedaCandidato::fieldOffset(c), TSchedaCandidato::maxChars(c), RecordSearch::Layout::LengthPrefixed};
}

RecordSearch::Criteria criteria(const QList<Filter>& filters)
{
    RecordSearch::Criteria criteria;
    for (const Filter& f : filters)
        criteria.add(field(f.field), f.text);
    return criteria;
}

QString line(const TSchedaCandidato& s)
{
    QString line;
    line.reserve(160);
    TextRules::appendColumn(line, s.Candidato, 30);
    line += QLatin1String("  C.F. ");
    TextRules::appendColumn(line, s.CodFisc, 16);
    line += QLatin1String("  Cel. ");
    TextRules::appendColumn(line, s.Cel, 16);
    line += QLatin1String("  Settore: ");
    TextRules::appendColumn(line, s.Settore, 24);
    line += QLatin1String("  Note: ");
    TextRules::appendTrimmed(line, s.Note);
    return line;
}

namespace {

// A field's bytes trimmed of codes up to 32 at both ends (a Windows-1252
// byte up to 32 is the character with that code, so trimming the bytes
// trims the text).
QByteArrayView trimmedField(const char* record, TSchedaCandidato::Campo c)
{
    const char* start;
    qsizetype length = RecordSearch::text(record, field(c), &start);
    while (length > 0 && static_cast<unsigned char>(*start) <= 32) {
        ++start;
        --length;
    }
    while (length > 0 && static_cast<unsigned char>(start[length - 1]) <= 32)
        --length;
    return QByteArrayView(start, length);
}

QChar* put(QChar* out, QLatin1String text)
{
    for (const char c : text)
        *out++ = QLatin1Char(c);
    return out;
}

// The text cut to the column's width, then blanks up to it.
QChar* putColumn(QChar* out, QByteArrayView text, int width)
{
    const qsizetype n = qMin<qsizetype>(text.size(), width);
    out = Cp1252::decodeInto(text.data(), n, out);
    for (qsizetype i = n; i < width; ++i)
        *out++ = QLatin1Char(' ');
    return out;
}

} // namespace

QString line(const char* record)
{
    // The same line as line(TSchedaCandidato) of the decoded card, written
    // straight from the record into a string of its final size: a search
    // makes one per card listed.
    using S = TSchedaCandidato;
    static constexpr QLatin1String fiscalCode("  C.F. ");
    static constexpr QLatin1String mobile("  Cel. ");
    static constexpr QLatin1String sector("  Settore: ");
    static constexpr QLatin1String note("  Note: ");
    const QByteArrayView noteText = trimmedField(record, S::fNote);
    QString out(30 + fiscalCode.size() + 16 + mobile.size() + 16 + sector.size() + 24 + note.size() + noteText.size(),
                Qt::Uninitialized);
    QChar* p = out.data();
    p = putColumn(p, trimmedField(record, S::fCandidato), 30);
    p = put(p, fiscalCode);
    p = putColumn(p, trimmedField(record, S::fCodFisc), 16);
    p = put(p, mobile);
    p = putColumn(p, trimmedField(record, S::fCel), 16);
    p = put(p, sector);
    p = putColumn(p, trimmedField(record, S::fSettore), 24);
    p = put(p, note);
    Cp1252::decodeInto(noteText.data(), noteText.size(), p);
    return out;
}

QString countText(int n)
{
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(n) + QStringLiteral(" schede");
}

bool toRecontact(const QString& flag)
{
    return TextRules::trimmed(flag) != TSchedaCandidato::no();
}

bool toRecontact(const char* record)
{
    return !RecordSearch::isNo(record, field(TSchedaCandidato::fRicontatta));
}

bool search(const QString& path, const RecordSearch::Criteria& criteria, RecordSearch::Listing* listing)
{
    return search(path, criteria, listing, Progress());
}

JobResult search(const QString& path, const RecordSearch::Criteria& criteria, RecordSearch::Listing* listing,
                 const Progress& progress)
{
    return RecordSearch::scan(
        path, TSchedaCandidato::Size, listing, [&criteria](const char* record) { return criteria.accepts(record); },
        [](const char* record) { return line(record); }, progress);
}

bool recontactList(const QString& path, RecordSearch::Listing* listing)
{
    return RecordSearch::scan(
        path, TSchedaCandidato::Size, listing, [](const char* record) { return toRecontact(record); },
        [](const char* record) { return line(record); });
}

bool cardOfLine(const QString& path, qint64 position, const QString& chosenLine, TSchedaCandidato* card)
{
    return RecordSearch::cardOfLine(
        path, TSchedaCandidato::Size, position, chosenLine, card,
        [](const QByteArray& r) { return TSchedaCandidato::decode(r); },
        [](const TSchedaCandidato& c) { return line(c); });
}

TSchedaCandidato trimmed(const TSchedaCandidato& card)
{
    TSchedaCandidato s;
    for (int i = 0; i < TSchedaCandidato::CampoCount; ++i) {
        const auto c = TSchedaCandidato::Campo(i);
        s.field(c) = TextRules::trimmed(card.field(c));
    }
    return s;
}

} // namespace CandidateSearch
