// The candidates of the archive a calendar can convoke before they have an
// interview card: name and fiscal code, in the archive's order.
#pragma once

#include "sittings/core/SittingCalendar.h"

#include <QList>
#include <QSet>
#include <QString>

namespace ArchiveCandidates {

// Every archive card with a fiscal code, but those whose code is in skip
// (upper case); false when the archive exists and cannot be read.
bool read(const QString& archivePath, const QSet<QString>& skip, QList<CalendarCandidate>* out);

// The fiscal codes of the session's cards and of the calendar's slots, upper
// case: who is already in the calendar or will be placed with the cards.
QSet<QString> alreadyThere(const QString& sessionPath, const QList<CalendarSlot>& interviews);

} // namespace ArchiveCandidates
