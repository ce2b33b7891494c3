#include "sittings/core/Convocation.h"

#include "base/core/FileNameRule.h"
#include "base/core/RecordFile.h"
#include "base/core/SafeWrite.h"
#include "base/core/TextRules.h"
#include "candidates/core/SchedaCandidato.h"
#include "output/core/Letterhead.h"
#include "report/core/Report.h"
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/IcsCalendar.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr double kLinePitch = 17.0; // units per Verdana 10 pt line

const QRegularExpression& bracedName()
{
    static const QRegularExpression re(QStringLiteral("\\{([^{}]*)\\}"));
    return re;
}

} // namespace

namespace Convocation {

QString defaultTemplate()
{
    return QStringLiteral(
        "Oggetto: convocazione al colloquio - {sessione}\n"
        "\n"
        "Gentile {nome},\n"
        "\n"
        "con la presente La informiamo che il Suo colloquio si terrà {data} alle ore {ora} presso {luogo}.\n"
        "\n"
        "La preghiamo di presentarsi almeno quindici minuti prima dell'ora indicata, portando con sé: "
        "{documenti}.\n"
        "\n"
        "La mancata presentazione nel giorno e nell'ora indicati sarà considerata rinuncia al colloquio.\n"
        "\n"
        "Distinti saluti.\n"
        "\n"
        "La commissione");
}

QString defaultDocuments()
{
    return QStringLiteral("un documento di identità in corso di validità");
}

QStringList fields()
{
    return {QStringLiteral("{nome}"),  QStringLiteral("{data}"),     QStringLiteral("{ora}"),
            QStringLiteral("{luogo}"), QStringLiteral("{sessione}"), QStringLiteral("{documenti}")};
}

QString templateOf(const SittingCalendar& calendar)
{
    return calendar.convocationText.trimmed().isEmpty() ? defaultTemplate() : calendar.convocationText;
}

QStringList unknownFields(const QString& text)
{
    QStringList out;
    const QStringList known = fields();
    auto it = bracedName().globalMatch(text);
    while (it.hasNext()) {
        const QString found = it.next().captured(0);
        if (!known.contains(found.toLower()) && !out.contains(found))
            out << found;
    }
    // A brace left open is a field typed wrong too.
    const QString rest = QString(text).remove(bracedName());
    if (rest.contains(QLatin1Char('{')) || rest.contains(QLatin1Char('}')))
        out << QStringLiteral("{ }");
    return out;
}

QString unknownFieldsMessage(const QString& text)
{
    const QStringList unknown = unknownFields(text);
    if (unknown.isEmpty())
        return QString();
    return QStringLiteral("Il modello della convocazione contiene campi che il programma non conosce: %1.\r\n"
                          "I campi che si possono usare sono: %2.")
        .arg(unknown.join(QStringLiteral(", ")), fields().join(QStringLiteral(", ")));
}

QString letter(const SittingCalendar& calendar, const CalendarSlot& slot, const QString& sessionName)
{
    const QString documents =
        calendar.documents.trimmed().isEmpty() ? defaultDocuments() : calendar.documents.trimmed();
    const QHash<QString, QString> values {
        {QStringLiteral("{nome}"), TextRules::trimmed(slot.candidate)},
        {QStringLiteral("{data}"), CalendarPlanner::dateText(calendar.date)},
        {QStringLiteral("{ora}"), CalendarPlanner::timeText(slot.start)},
        {QStringLiteral("{luogo}"), calendar.place.trimmed()},
        {QStringLiteral("{sessione}"), sessionName},
        {QStringLiteral("{documenti}"), documents},
    };
    const QString text = templateOf(calendar);
    QString out;
    qsizetype at = 0;
    auto it = bracedName().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString key = m.captured(0).toLower();
        out += values.contains(key) ? values.value(key) : m.captured(0);
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

QString subject(const QString& sessionName)
{
    return QStringLiteral("Convocazione al colloquio - %1").arg(sessionName);
}

std::unique_ptr<Report> report(const SittingCalendar& calendar, const QList<CalendarSlot>& interviews,
                               const QString& sessionName)
{
    auto out = std::make_unique<Report>(QStringLiteral("Convocazione"));
    out->setPaperSize(QSizeF(210.0, 297.0));
    out->setOrientation(QPageLayout::Portrait);
    out->setMargins(QMarginsF(20.0, 15.0, 20.0, 15.0));
    const double width = out->printableRect().width();
    int n = 0;
    for (const CalendarSlot& slot : interviews) {
        ++n;
        Band* band = out->addBand(Band::Type::MasterData, QStringLiteral("Lettera%1").arg(n), 10.0);
        band->startsPage = true;
        band->restartsNumbering = true;
        band->allowSplit = true;
        MemoView* text = out->addMemo(QStringLiteral("txtLettera%1").arg(n), QRectF(0.0, 0.0, width, 10.0), band);
        text->setFont(QStringLiteral("Verdana"), 10.0);
        text->linePitch = kLinePitch;
        QStringList lines;
        for (const QString& paragraph : letter(calendar, slot, sessionName).split(QLatin1Char('\n')))
            lines << (paragraph.trimmed().isEmpty() ? QStringList(QString()) : text->wrapped(paragraph));
        text->setLines(lines);
        const double height = lines.size() * kLinePitch + 4.0;
        text->setHeight(height);
        band->setHeight(height);
    }
    stampPages(*out, LetterheadFile::current());
    return out;
}

QString fileName(const CalendarSlot& slot, const QString& extension)
{
    QString name = QStringLiteral("Convocazione - %1").arg(TextRules::trimmed(slot.candidate));
    for (QChar& ch : name) {
        if (ch.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(ch))
            ch = QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name + QLatin1Char('.') + extension;
}

bool writeAll(const QString& path, const SittingCalendar& calendar, const QString& sessionName, QString* error)
{
    std::unique_ptr<Report> letters = report(calendar, calendar.interviews, sessionName);
    letters->prepare();
    return letters->exportPdf(path, error);
}

bool writeEach(const QString& folder, const SittingCalendar& calendar, const QString& sessionName, QStringList* written,
               QString* error)
{
    written->clear();
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("%1 non è una cartella.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDateTime stamp = QDateTime::currentDateTimeUtc();
    QStringList used;
    for (const CalendarSlot& slot : calendar.interviews) {
        // Namesakes get the card number too, so no letter replaces another.
        QString pdf = fileName(slot, QStringLiteral("pdf"));
        QString ics = fileName(slot, QStringLiteral("ics"));
        if (used.contains(pdf, Qt::CaseInsensitive)) {
            const QString which = slot.card > 0 ? QStringLiteral("scheda %1").arg(slot.card) : slot.fiscalCode;
            pdf = pdf.chopped(4) + QStringLiteral(" (%1).pdf").arg(which);
            ics = ics.chopped(4) + QStringLiteral(" (%1).ics").arg(which);
        }
        used << pdf;
        std::unique_ptr<Report> one = report(calendar, {slot}, sessionName);
        one->prepare();
        const QString pdfPath = QDir(folder).filePath(pdf);
        if (!one->exportPdf(pdfPath, error))
            return false;
        written->append(pdfPath);
        const QString icsPath = QDir(folder).filePath(ics);
        if (!SafeWrite::wholeFile(icsPath, IcsCalendar::invitation(calendar, slot, sessionName, stamp), error))
            return false;
        written->append(icsPath);
    }
    return true;
}

QHash<QString, QString> addresses(const QString& sessionPath, const QString& archivePath)
{
    QHash<QString, QString> out;
    QHash<QString, QString> byCode;
    RecordFile archive(archivePath, TSchedaCandidato::Size);
    if (archive.open()) {
        archive.scan([&](qint64, const char* record) {
            const QString code = TextRules::trimmed(TSchedaCandidato::codFisc(record)).toUpper();
            const QString email = TextRules::trimmed(TSchedaCandidato::email(record));
            if (!code.isEmpty() && email.contains(QLatin1Char('@')))
                byCode.insert(code, email);
            return true;
        });
        archive.close();
    }
    if (byCode.isEmpty())
        return out;
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        CalendarSlot fromArchive;
        fromArchive.fiscalCode = it.key();
        out.insert(CalendarPlanner::slotKey(fromArchive), it.value());
    }
    RecordFile session(sessionPath, TSchedaColloquio::Size);
    if (session.open()) {
        session.scan([&](qint64 n, const char* record) {
            const QString code = TextRules::trimmed(TSchedaColloquio::codiceFiscale(record)).toUpper();
            if (byCode.contains(code)) {
                CalendarSlot card;
                card.card = n;
                out.insert(CalendarPlanner::slotKey(card), byCode.value(code));
            }
            return true;
        });
        session.close();
    }
    return out;
}

QString mailLink(const QString& address, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address.trimmed());
    QUrlQuery query;
    // Spaces as %20: mail programs do not all read "+" as a blank.
    query.setQueryItems({{QStringLiteral("subject"), QString::fromUtf8(QUrl::toPercentEncoding(subject))},
                         {QStringLiteral("body"),
                          QString::fromUtf8(QUrl::toPercentEncoding(
                              QString(body).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))))}});
    url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace Convocation
