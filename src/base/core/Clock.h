// Today's date and the time of day, as the program sees them; tests fix them.
#pragma once

#include <QDate>
#include <QTime>

namespace Clock {
QDate today();
void setToday(const QDate& date); // an invalid date returns to the system clock
// The time of day to the minute.
QTime now();
void setNow(const QTime& time); // an invalid time returns to the system clock
} // namespace Clock
