#include "base/core/Clock.h"

namespace {
QDate g_fixed;
QTime g_fixedTime;
} // namespace

namespace Clock {
QDate today()
{
    return g_fixed.isValid() ? g_fixed : QDate::currentDate();
}
void setToday(const QDate& date)
{
    g_fixed = date;
}
QTime now()
{
    const QTime t = g_fixedTime.isValid() ? g_fixedTime : QTime::currentTime();
    return QTime(t.hour(), t.minute());
}
void setNow(const QTime& time)
{
    g_fixedTime = time;
}
} // namespace Clock
