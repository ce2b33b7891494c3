// "Convocazione": the letter that calls a candidate to the interview, made
// from a template the office can change. Fields are written in braces:
// {nome}, {data}, {ora}, {luogo}, {sessione}, {documenti}. The letters
// print one to a page under the office's letterhead, go to one PDF for all
// or one per candidate, and to an e-mail the mail program opens.
#pragma once

#include "sittings/core/SittingCalendar.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class Report;

namespace Convocation {

QString defaultTemplate();
QString defaultDocuments();
// "{nome}", "{data}", ... in the order the window lists them.
QStringList fields();

// The template the calendar uses: its own, or the program's.
QString templateOf(const SittingCalendar& calendar);
// The bracketed names in text that are not fields, each once, in order.
QStringList unknownFields(const QString& text);
// The message for a template with unknown fields; empty when it has none.
QString unknownFieldsMessage(const QString& text);

// The letter of one slot.
QString letter(const SittingCalendar& calendar, const CalendarSlot& slot, const QString& sessionName);
// "Convocazione al colloquio - Istruttore 2027".
QString subject(const QString& sessionName);

// The letters of the slots, each starting a page, under the letterhead.
std::unique_ptr<Report> report(const SittingCalendar& calendar, const QList<CalendarSlot>& interviews,
                               const QString& sessionName);

// "Convocazione - Rossi Mario.pdf", with the characters a file name cannot
// hold replaced.
QString fileName(const CalendarSlot& slot, const QString& extension);

// All the letters in one PDF; false with the reason.
bool writeAll(const QString& path, const SittingCalendar& calendar, const QString& sessionName, QString* error);
// One PDF and one .ics invitation per candidate in folder; the files
// written, in slot order. Stops at the first failure, with the reason.
bool writeEach(const QString& folder, const SittingCalendar& calendar, const QString& sessionName, QStringList* written,
               QString* error);

// The e-mail addresses of the calendar's candidates by slot key
// (CalendarPlanner::slotKey): from the archive card with the same fiscal
// code as the interview card, or as the candidate chosen from the archive.
QHash<QString, QString> addresses(const QString& sessionPath, const QString& archivePath);
// A mailto: link with the subject and text filled in.
QString mailLink(const QString& address, const QString& subject, const QString& body);

} // namespace Convocation
