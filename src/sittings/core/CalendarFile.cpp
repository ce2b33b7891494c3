#include "sittings/core/CalendarFile.h"

#include "base/core/JsonSideFile.h"
#include "base/core/RecordFile.h"
#include "base/core/SafeWrite.h"
#include "base/core/TextRules.h"
#include "base/core/WholeFile.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/core/SessionCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kFormat = QStringLiteral("selvora-calendario");

QString orderKey(SittingCalendar::Order o)
{
    switch (o) {
    case SittingCalendar::Order::Alphabetical:
        return QStringLiteral("alfabetico");
    case SittingCalendar::Order::DrawnLetter:
        return QStringLiteral("lettera");
    case SittingCalendar::Order::CardOrder:
        break;
    }
    return QStringLiteral("schede");
}

QString attendanceKey(Attendance a)
{
    switch (a) {
    case Attendance::Present:
        return QStringLiteral("presente");
    case Attendance::Absent:
        return QStringLiteral("assente");
    case Attendance::Withdrawn:
        return QStringLiteral("rinuncia");
    case Attendance::Unmarked:
        break;
    }
    return QString();
}

QTime timeOf(const QJsonValue& v)
{
    return QTime::fromString(v.toString(), QStringLiteral("HH:mm"));
}

} // namespace

namespace CalendarFile {

QString pathFor(const QString& sessionPath)
{
    return SessionCatalogue::sidePath(sessionPath, SessionCatalogue::CalendarSuffix);
}

QByteArray toJson(const SittingCalendar& c)
{
    QJsonArray breaks;
    for (const CalendarBreak& b : c.breaks)
        breaks.append(QJsonObject {{QStringLiteral("start"), CalendarPlanner::timeText(b.start)},
                                   {QStringLiteral("minutes"), b.minutes}});
    QJsonArray interviews;
    bool fromArchive = false;
    for (const CalendarSlot& s : c.interviews) {
        QJsonObject o {{QStringLiteral("card"), double(s.card)},
                       {QStringLiteral("candidate"), s.candidate},
                       {QStringLiteral("start"), CalendarPlanner::timeText(s.start)}};
        if (s.card < 1) {
            o.insert(QStringLiteral("fiscalCode"), s.fiscalCode);
            fromArchive = true;
        }
        if (s.attendance != Attendance::Unmarked) {
            o.insert(QStringLiteral("attendance"), attendanceKey(s.attendance));
            o.insert(QStringLiteral("marked"), CalendarPlanner::timeText(s.markedAt));
        }
        interviews.append(o);
    }
    const QJsonObject root {{QStringLiteral("format"), kFormat},
                            {QStringLiteral("version"), fromArchive ? SittingCalendar::Version : 2},
                            {QStringLiteral("session"), c.session},
                            {QStringLiteral("date"), c.date.toString(Qt::ISODate)},
                            {QStringLiteral("place"), c.place},
                            {QStringLiteral("start"), CalendarPlanner::timeText(c.start)},
                            {QStringLiteral("minutes"), c.minutes},
                            {QStringLiteral("end"), CalendarPlanner::timeText(c.dayEnd)},
                            {QStringLiteral("breaks"), breaks},
                            {QStringLiteral("order"), orderKey(c.order)},
                            {QStringLiteral("letter"), QString(c.letter)},
                            {QStringLiteral("interviews"), interviews},
                            {QStringLiteral("convocation"), c.convocationText},
                            {QStringLiteral("documents"), c.documents}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool fromJson(const QByteArray& bytes, SittingCalendar* calendar, QString* problem)
{
    *calendar = SittingCalendar();
    auto fail = [&](const QString& why) {
        *calendar = SittingCalendar();
        if (problem)
            *problem = why;
        return false;
    };
    QJsonObject root;
    QString why;
    if (!JsonSideFile::open(bytes, kFormat, SittingCalendar::Version, QStringLiteral("di calendario"), &root, &why))
        return fail(why);
    SittingCalendar c;
    c.session = root.value(QStringLiteral("session")).toString();
    c.date = QDate::fromString(root.value(QStringLiteral("date")).toString(), Qt::ISODate);
    c.place = root.value(QStringLiteral("place")).toString();
    c.start = timeOf(root.value(QStringLiteral("start")));
    c.minutes = root.value(QStringLiteral("minutes")).toInt(0);
    c.dayEnd = timeOf(root.value(QStringLiteral("end")));
    const QString order = root.value(QStringLiteral("order")).toString();
    bool known = false;
    for (SittingCalendar::Order o : {SittingCalendar::Order::Alphabetical, SittingCalendar::Order::DrawnLetter,
                                     SittingCalendar::Order::CardOrder}) {
        if (orderKey(o) == order) {
            c.order = o;
            known = true;
        }
    }
    if (!known)
        return fail(QStringLiteral("l'ordine dei candidati \"%1\" non è conosciuto.").arg(order));
    c.convocationText = root.value(QStringLiteral("convocation")).toString();
    c.documents = root.value(QStringLiteral("documents")).toString();
    const QString letter = root.value(QStringLiteral("letter")).toString();
    if (letter.size() == 1)
        c.letter = letter.at(0);
    for (const QJsonValue& v : root.value(QStringLiteral("breaks")).toArray()) {
        const QJsonObject o = v.toObject();
        CalendarBreak b {timeOf(o.value(QStringLiteral("start"))), o.value(QStringLiteral("minutes")).toInt(0)};
        if (!b.start.isValid() || b.minutes <= 0)
            return fail(QStringLiteral("una pausa non è valida."));
        c.breaks.append(b);
    }
    for (const QJsonValue& v : root.value(QStringLiteral("interviews")).toArray()) {
        const QJsonObject o = v.toObject();
        CalendarSlot s;
        s.card = qint64(o.value(QStringLiteral("card")).toDouble(0));
        s.candidate = o.value(QStringLiteral("candidate")).toString();
        s.start = timeOf(o.value(QStringLiteral("start")));
        s.fiscalCode = s.card < 1 ? o.value(QStringLiteral("fiscalCode")).toString().trimmed().toUpper() : QString();
        if ((s.card < 1 && s.fiscalCode.isEmpty()) || !s.start.isValid())
            return fail(QStringLiteral("un colloquio non ha la scheda o l'ora."));
        // Files of the first version have no attendance.
        const QString attendance = o.value(QStringLiteral("attendance")).toString();
        if (!attendance.isEmpty()) {
            bool known = false;
            for (Attendance a : {Attendance::Present, Attendance::Absent, Attendance::Withdrawn}) {
                if (attendanceKey(a) == attendance) {
                    s.attendance = a;
                    known = true;
                }
            }
            if (!known)
                return fail(QStringLiteral("la presenza \"%1\" di %2 non è conosciuta.").arg(attendance, s.candidate));
            s.markedAt = timeOf(o.value(QStringLiteral("marked")));
        }
        c.interviews.append(s);
    }
    *calendar = c;
    return true;
}

Status read(const QString& sessionPath, SittingCalendar* calendar, QString* problem)
{
    const Status status = JsonSideFile::readOwn(
        pathFor(sessionPath), sessionPath,
        [calendar](const QByteArray& bytes, QString* session, QString* why) {
            if (!fromJson(bytes, calendar, why))
                return false;
            *session = calendar->session;
            return true;
        },
        problem);
    if (status != Status::Read)
        *calendar = SittingCalendar();
    return status;
}

QHash<qint64, QString> absences(const QString& sessionPath)
{
    QHash<qint64, QString> out;
    SittingCalendar c;
    QString problem;
    if (read(sessionPath, &c, &problem) != Status::Read)
        return out;
    QHash<QString, QString> byCode; // candidates chosen from the archive
    for (const CalendarSlot& s : c.interviews) {
        const QString reason = CalendarPlanner::absenceReason(s.attendance);
        if (reason.isEmpty())
            continue;
        if (s.card > 0)
            out.insert(s.card, reason);
        else
            byCode.insert(s.fiscalCode, reason);
    }
    // A candidate convoked from the archive whose card was made later is
    // the card with the same fiscal code.
    if (!byCode.isEmpty()) {
        RecordFile session(sessionPath, TSchedaColloquio::Size);
        if (session.open()) {
            session.scan([&](qint64 n, const char* record) {
                const QString code = TextRules::trimmed(TSchedaColloquio::codiceFiscale(record)).toUpper();
                if (!code.isEmpty() && byCode.contains(code) && !out.contains(n))
                    out.insert(n, byCode.value(code));
                return true;
            });
            session.close();
        }
    }
    return out;
}

bool write(const QString& sessionPath, const SittingCalendar& calendar, QString* error)
{
    return SafeWrite::wholeFile(pathFor(sessionPath), toJson(calendar), error);
}

QString damagedMessage(const QString& path, const QString& problem)
{
    return QStringLiteral("Attenzione: il file del calendario \"%1\" non può essere usato: %2")
        .arg(QDir::toNativeSeparators(path), problem);
}

} // namespace CalendarFile
