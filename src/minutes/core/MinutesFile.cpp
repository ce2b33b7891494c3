#include "minutes/core/MinutesFile.h"

#include "base/core/JsonSideFile.h"
#include "base/core/SafeWrite.h"
#include "base/core/WholeFile.h"
#include "sessions/core/GridMath.h"
#include "sessions/core/SessionCatalogue.h"
#include "sittings/core/SittingCalendar.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

QTime timeOf(const QJsonValue& v)
{
    return QTime::fromString(v.toString(), QStringLiteral("HH:mm"));
}

QJsonObject sealJson(const MinutesSeal& s)
{
    return QJsonObject {{QStringLiteral("session"), s.session},
                        {QStringLiteral("grid"), s.grid},
                        {QStringLiteral("calendar"), s.calendar},
                        {QStringLiteral("when"), s.when.toUTC().toString(Qt::ISODate)}};
}

} // namespace

namespace MinutesFile {

QString pathFor(const QString& sessionPath)
{
    return SessionCatalogue::sidePath(sessionPath, SessionCatalogue::MinutesSuffix);
}

QByteArray toJson(const MinutesBook& book)
{
    QJsonArray sittings;
    for (const SittingMinutes& m : book.sittings) {
        QJsonArray members;
        for (const MinutesMember& p : m.members)
            members.append(QJsonObject {{QStringLiteral("name"), p.name},
                                        {QStringLiteral("role"), GridMath::roleText(p.role)},
                                        {QStringLiteral("present"), p.present}});
        QJsonObject o {{QStringLiteral("number"), m.number},
                       {QStringLiteral("date"), m.date.toString(Qt::ISODate)},
                       {QStringLiteral("place"), m.place},
                       {QStringLiteral("start"), CalendarPlanner::timeText(m.start)},
                       {QStringLiteral("end"), CalendarPlanner::timeText(m.end)},
                       {QStringLiteral("members"), members},
                       {QStringLiteral("declaration"), m.declaration},
                       {QStringLiteral("notes"), m.notes},
                       {QStringLiteral("closesRanking"), m.closesRanking}};
        if (m.seal.isSet())
            o.insert(QStringLiteral("seal"), sealJson(m.seal));
        sittings.append(o);
    }
    const QJsonObject root {{QStringLiteral("format"), QString::fromLatin1(MinutesBook::Format)},
                            {QStringLiteral("version"), MinutesBook::Version},
                            {QStringLiteral("session"), book.session},
                            {QStringLiteral("sittings"), sittings}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool fromJson(const QByteArray& bytes, MinutesBook* book, QString* problem)
{
    *book = MinutesBook();
    auto fail = [&](const QString& why) {
        *book = MinutesBook();
        if (problem)
            *problem = why;
        return false;
    };
    QJsonObject root;
    QString why;
    if (!JsonSideFile::open(bytes, QString::fromLatin1(MinutesBook::Format), MinutesBook::Version,
                            QStringLiteral("dei verbali"), &root, &why))
        return fail(why);
    MinutesBook b;
    b.session = root.value(QStringLiteral("session")).toString();
    QList<int> numbers;
    for (const QJsonValue& v : root.value(QStringLiteral("sittings")).toArray()) {
        const QJsonObject o = v.toObject();
        SittingMinutes m;
        m.number = o.value(QStringLiteral("number")).toInt(0);
        if (m.number < 1 || numbers.contains(m.number))
            return fail(QStringLiteral("un verbale non ha un numero valido o lo ha uguale a un altro."));
        numbers << m.number;
        m.date = QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate);
        m.place = o.value(QStringLiteral("place")).toString();
        m.start = timeOf(o.value(QStringLiteral("start")));
        m.end = timeOf(o.value(QStringLiteral("end")));
        for (const QJsonValue& pv : o.value(QStringLiteral("members")).toArray()) {
            const QJsonObject po = pv.toObject();
            MinutesMember p;
            p.name = po.value(QStringLiteral("name")).toString();
            const QString role = po.value(QStringLiteral("role")).toString();
            if (!GridMath::roleFromText(role, &p.role))
                return fail(QStringLiteral("il ruolo \"%1\" di %2 non è conosciuto.").arg(role, p.name));
            p.present = po.value(QStringLiteral("present")).toBool(true);
            m.members << p;
        }
        m.declaration = o.value(QStringLiteral("declaration")).toString();
        m.notes = o.value(QStringLiteral("notes")).toString();
        m.closesRanking = o.value(QStringLiteral("closesRanking")).toBool(false);
        const QJsonObject seal = o.value(QStringLiteral("seal")).toObject();
        m.seal.session = seal.value(QStringLiteral("session")).toString();
        m.seal.grid = seal.value(QStringLiteral("grid")).toString();
        m.seal.calendar = seal.value(QStringLiteral("calendar")).toString();
        m.seal.when = QDateTime::fromString(seal.value(QStringLiteral("when")).toString(), Qt::ISODate);
        b.sittings << m;
    }
    *book = b;
    return true;
}

Status read(const QString& sessionPath, MinutesBook* book, QString* problem)
{
    const Status status = JsonSideFile::readOwn(
        pathFor(sessionPath), sessionPath,
        [book](const QByteArray& bytes, QString* session, QString* why) {
            if (!fromJson(bytes, book, why))
                return false;
            *session = book->session;
            return true;
        },
        problem);
    if (status != Status::Read)
        *book = MinutesBook();
    return status;
}

bool write(const QString& sessionPath, const MinutesBook& book, QString* error)
{
    return SafeWrite::wholeFile(pathFor(sessionPath), toJson(book), error);
}

bool store(const QString& sessionPath, const SittingMinutes& minutes, QString* error, MinutesBook* stored)
{
    MinutesBook book;
    QString problem;
    switch (read(sessionPath, &book, &problem)) {
    case Status::Missing:
        book = MinutesBook();
        break;
    case Status::Read:
        break;
    case Status::Damaged:
    case Status::Failed:
        if (error)
            *error = damagedMessage(pathFor(sessionPath), problem);
        return false;
    }
    book.session = QFileInfo(sessionPath).fileName();
    bool replaced = false;
    for (SittingMinutes& s : book.sittings) {
        if (s.number == minutes.number) {
            s = minutes;
            replaced = true;
        }
    }
    if (!replaced) {
        book.sittings << minutes;
        std::sort(book.sittings.begin(), book.sittings.end(),
                  [](const SittingMinutes& a, const SittingMinutes& b) { return a.number < b.number; });
    }
    if (!write(sessionPath, book, error))
        return false;
    if (stored)
        *stored = book;
    return true;
}

QString damagedMessage(const QString& path, const QString& problem)
{
    return QStringLiteral("Attenzione: il file dei verbali \"%1\" non può essere usato: %2")
        .arg(QDir::toNativeSeparators(path), problem);
}

} // namespace MinutesFile
