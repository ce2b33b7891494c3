// The minutes' side file, "Nome.verbali.json" beside the session file:
// readable text with its format and version, every sitting of the session in
// it, written in one safe step; the session file itself is never touched.
#pragma once

#include "base/core/JsonSideFile.h"
#include "minutes/core/SittingMinutes.h"

#include <QByteArray>
#include <QString>

namespace MinutesFile {

// "Nome.verbali.json" beside "Nome.vai".
QString pathFor(const QString& sessionPath);

QByteArray toJson(const MinutesBook& book);
bool fromJson(const QByteArray& bytes, MinutesBook* book, QString* problem);

using Status = JsonSideFile::Status;
Status read(const QString& sessionPath, MinutesBook* book, QString* problem);
bool write(const QString& sessionPath, const MinutesBook& book, QString* error);
// Puts one sitting's minutes into the stored file (a new number is added,
// a known one replaced), the other sittings left as they are; false with the
// reason when the stored file cannot be read or written. stored, when given,
// receives every sitting as now stored.
bool store(const QString& sessionPath, const SittingMinutes& minutes, QString* error, MinutesBook* stored = nullptr);

QString damagedMessage(const QString& path, const QString& problem);

} // namespace MinutesFile
