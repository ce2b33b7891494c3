#include "sittings/core/ArchiveCandidates.h"

#include "base/core/RecordFile.h"
#include "base/core/TextRules.h"
#include "candidates/core/SchedaCandidato.h"
#include "sessions/core/SchedaColloquio.h"

#include <QFileInfo>

namespace ArchiveCandidates {

bool read(const QString& archivePath, const QSet<QString>& skip, QList<CalendarCandidate>* out)
{
    out->clear();
    if (!QFileInfo::exists(archivePath))
        return true;
    RecordFile archive(archivePath, TSchedaCandidato::Size);
    if (!archive.open())
        return false;
    const bool ok = archive.scan([&](qint64, const char* record) {
        const QString code = TextRules::trimmed(TSchedaCandidato::codFisc(record)).toUpper();
        const QString name = TextRules::trimmed(TSchedaCandidato::candidato(record));
        if (!code.isEmpty() && !name.isEmpty() && !skip.contains(code))
            out->append({0, name, code});
        return true;
    });
    archive.close();
    return ok;
}

QSet<QString> alreadyThere(const QString& sessionPath, const QList<CalendarSlot>& interviews)
{
    QSet<QString> out;
    for (const CalendarSlot& s : interviews)
        if (!s.fiscalCode.isEmpty())
            out.insert(s.fiscalCode.toUpper());
    RecordFile session(sessionPath, TSchedaColloquio::Size);
    if (session.open()) {
        session.scan([&](qint64, const char* record) {
            const QString code = TextRules::trimmed(TSchedaColloquio::codiceFiscale(record)).toUpper();
            if (!code.isEmpty())
                out.insert(code);
            return true;
        });
        session.close();
    }
    return out;
}

} // namespace ArchiveCandidates
