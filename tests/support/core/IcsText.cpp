#include "support/core/IcsText.h"

#include <QProcess>

namespace IcsText {

QStringList events(const QStringList& paths, const QStringList& fields, QString* error)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList {QStringLiteral("-c"),
                              QStringLiteral("import sys, icalendar\n"
                                             "fields = sys.argv[1].split(',')\n"
                                             "def show(e, f):\n"
                                             "    if f == 'TZ':\n"
                                             "        return str(e.decoded('DTSTART').tzinfo)\n"
                                             "    if f in ('DTSTART', 'DTEND'):\n"
                                             "        return e.decoded(f).isoformat()\n"
                                             "    return str(e[f])\n"
                                             "for path in sys.argv[2:]:\n"
                                             "    cal = icalendar.Calendar.from_ical(open(path, 'rb').read())\n"
                                             "    for e in cal.walk('VEVENT'):\n"
                                             "        print('|'.join(show(e, f) for f in fields))\n"),
                              fields.join(QLatin1Char(','))} +
                     paths);
    python.waitForFinished(60000);
    if (error)
        *error = QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace IcsText
