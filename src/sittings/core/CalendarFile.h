// The calendar's side file, "Nome.calendario.json" beside the session file:
// readable text with its format and version, written in one safe step; the
// session file itself is never touched.
#pragma once

#include "base/core/JsonSideFile.h"
#include "sittings/core/SittingCalendar.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace CalendarFile {

// "Nome.calendario.json" beside "Nome.vai".
QString pathFor(const QString& sessionPath);

QByteArray toJson(const SittingCalendar& calendar);
bool fromJson(const QByteArray& bytes, SittingCalendar* calendar, QString* problem);

using Status = JsonSideFile::Status;
Status read(const QString& sessionPath, SittingCalendar* calendar, QString* problem);
bool write(const QString& sessionPath, const SittingCalendar& calendar, QString* error);

// The cards of the session marked absent or withdrawn in its calendar, with
// the reason ("assente", "ha rinunciato"); empty when the session has no
// readable calendar.
QHash<qint64, QString> absences(const QString& sessionPath);

QString damagedMessage(const QString& path, const QString& problem);

} // namespace CalendarFile
