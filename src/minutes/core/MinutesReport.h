// The minutes of a sitting put together from what the secretary wrote and
// what the session's files say at that moment: the criteria of the grid, the
// candidates of the day with their attendance and scores, the official
// ranking when the sitting approves it, and the fingerprints of the files.
// Printed, previewed and kept as PDF/A.
#pragma once

#include "minutes/core/SittingMinutes.h"
#include "rankings/core/OfficialRanking.h"
#include "report/core/ArchivalPdf.h"
#include "sittings/core/SittingCalendar.h"

#include <QStringList>

#include <memory>

class Report;

// What the minutes read of the session's files.
struct MinutesSources
{
    QString sessionPath;
    QString sessionName;
    QList<OfficialCandidate> cards; // every card, absences marked
    ScoringGrid grid; // criteria, members, ranking choices (no scores)
    bool hasGrid = false;
    SittingCalendar calendar;
    bool hasCalendar = false;
    // The files that could not be read, one Italian sentence each: the
    // minutes are still made, without what those files hold.
    QStringList problems;
};

// One candidate examined in the sitting.
struct ExaminedLine
{
    qint64 card = 0;
    QString time; // of the interview, when the day's calendar has it
    QString candidate;
    QString attendance; // "Presente alle 09:02", "Assente", ...; empty when not marked
    Attendance mark = Attendance::Unmarked;
    QString score; // the card's score; empty for the absent
    QString suitable; // "Sì", "No"; empty for the absent
};

namespace MinutesReport {

MinutesSources read(const QString& sessionPath, const QString& sessionName);

// A new sitting's minutes: the day, place and hours of the calendar when it
// has them (today otherwise), the committee of the grid, all present.
SittingMinutes draft(const MinutesSources& sources, int number, const QDate& today);

// The fingerprints of the session and its side files as they are now.
MinutesSeal seal(const QString& sessionPath, const QDateTime& now);
// "Le impronte corrispondono..." or what changed since the minutes were made.
QString sealState(const SittingMinutes& minutes, const QString& sessionPath);

// The candidates of the sitting: those of the day's calendar in time order,
// or, without a calendar for that day, every card of the session.
QList<ExaminedLine> examined(const SittingMinutes& minutes, const MinutesSources& sources);

// The ranking the sitting approves.
OfficialResult ranking(const MinutesSources& sources, const QDate& today);

QString title(const SittingMinutes& minutes);
QStringList bodyLines(const SittingMinutes& minutes, const MinutesSources& sources, const QDate& today);
std::unique_ptr<Report> report(const SittingMinutes& minutes, const MinutesSources& sources, const QDate& today);

// Title, author (the secretary, or the president), subject and date of the PDF.
ArchivalPdf::Info pdfInfo(const SittingMinutes& minutes, const MinutesSources& sources);
// The minutes as PDF/A-1b at path, in one safe step.
bool writePdf(const QString& path, const SittingMinutes& minutes, const MinutesSources& sources, const QDate& today,
              QString* error);
// "Verbale n. 1 - Istruttore.pdf", with no character Windows refuses.
QString fileName(const SittingMinutes& minutes, const QString& sessionName);

} // namespace MinutesReport
