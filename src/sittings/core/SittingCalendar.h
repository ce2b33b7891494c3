// The calendar of a session's interviews: the day, the place, the start, the
// length of each interview, the breaks and the end of the day; the
// candidates placed into time slots in the order the user picks
// (alphabetical, from a drawn letter, or by card) and moved by hand; and
// what is wrong with it (slots that clash, a slot in a break, a day that
// runs over); and on the day, who came.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

struct CalendarBreak
{
    QTime start;
    int minutes = 0;
};

// Who came on the day; an absent or withdrawn candidate is left out of the
// session's official ranking and of a competition, with the reason.
enum class Attendance
{
    Unmarked,
    Present, // "Presente"
    Absent, // "Assente"
    Withdrawn // "Rinuncia"
};

struct CalendarSlot
{
    qint64 card = 0; // the interview card, from 1; 0 for a candidate chosen from the archive
    QString fiscalCode; // of a candidate chosen from the archive, who has no card yet
    QString candidate;
    QTime start;
    Attendance attendance = Attendance::Unmarked;
    QTime markedAt; // when the attendance was marked
};

// A candidate to place: the card and the name on it.
struct CalendarCandidate
{
    CalendarCandidate() = default;
    CalendarCandidate(qint64 card, const QString& name, const QString& fiscalCode = QString())
        : card(card)
        , name(name)
        , fiscalCode(fiscalCode)
    {
    }
    qint64 card = 0; // 0: chosen from the archive, known by the fiscal code
    QString name;
    QString fiscalCode;
};

struct SittingCalendar
{
    // 2: attendance, the convocation letter. 3: candidates chosen from the
    // archive, who have no card yet (written only when there are some, so
    // that an older copy still reads every other calendar).
    static constexpr int Version = 3;

    enum class Order
    {
        Alphabetical,
        DrawnLetter, // alphabetical from the surnames of the drawn letter on
        CardOrder
    };

    QString session; // the session's file name
    QDate date;
    QString place;
    QTime start;
    int minutes = 30; // each interview
    QTime dayEnd; // invalid when the day has no set end
    QList<CalendarBreak> breaks;
    Order order = Order::Alphabetical;
    QChar letter = QLatin1Char('A');
    QList<CalendarSlot> interviews;
    // The convocation letter's template (empty: the program's own) and the
    // documents the candidates must bring.
    QString convocationText;
    QString documents;

    // Set-ups that cannot be planned, one Italian sentence each.
    QStringList problems() const;
};

namespace CalendarPlanner {

// The candidates in the calendar's order.
QList<CalendarCandidate> ordered(const SittingCalendar& calendar, QList<CalendarCandidate> candidates);

// The candidates placed one after another from the start, each slot moved
// past any break it would overlap.
QList<CalendarSlot> place(const SittingCalendar& calendar, const QList<CalendarCandidate>& candidates);

struct Issue
{
    int slot = -1; // index in the calendar's slots
    QString text;
};
// Slots that overlap each other or a break, and slots that end after the
// end of the day; in slot order.
QList<Issue> issues(const SittingCalendar& calendar);

// "09:30"; empty for no time.
QString timeText(const QTime& time);
// "martedì 30 marzo 2027", as letters and minutes write a day.
QString dateText(const QDate& date);

// What tells one slot's candidate from another's: "scheda 12", or for a
// candidate chosen from the archive "cf RSSMRA80A01H501U".
QString slotKey(const CalendarSlot& slot);

// "Presente", "Assente", "Rinuncia"; empty when unmarked.
QString attendanceText(Attendance attendance);
// "Presente alle 09:31".
QString attendanceLine(const CalendarSlot& slot);
// Why a card is left out of a ranking ("assente", "ha rinunciato"); empty
// for a candidate who came or is not marked.
QString absenceReason(Attendance attendance);

// The slots placed anew keep the attendance already marked for their card.
QList<CalendarSlot> keepAttendance(QList<CalendarSlot> placed, const QList<CalendarSlot>& before);

} // namespace CalendarPlanner
