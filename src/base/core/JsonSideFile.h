// The first checks every JSON side file of the program makes when it is
// read: readable JSON text holding one object, the program's format name for
// that kind of file, and a version this program knows.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace JsonSideFile {

// What reading a session's side file came to.
enum class Status
{
    Missing, // no side file yet
    Read,
    Damaged, // unreadable, hand-edited into nonsense, or another session's
    Failed // the file exists but cannot be read
};

// Reads the side file at sidePath of the session at sessionPath: parse
// reads its bytes (false with the problem) and gives the session file name
// the file says it belongs to, which must be the session's own.
using Parse = std::function<bool(const QByteArray& bytes, QString* session, QString* problem)>;
Status readOwn(const QString& sidePath, const QString& sessionPath, const Parse& parse, QString* problem);

// kind names the file in the message, e.g. "di concorso" in "non è un file
// di concorso di Selvora."; false with the reason in Italian.
bool open(const QByteArray& bytes, const QString& format, int version, const QString& kind, QJsonObject* root,
          QString* problem);

} // namespace JsonSideFile
