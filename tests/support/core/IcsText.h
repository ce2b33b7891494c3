// What a real calendar parser (Python's icalendar, from Debian) finds in
// .ics files: one line per event, its fields joined by "|".
#pragma once

#include <QStringList>

namespace IcsText {

// For each event of each file, in order, the fields asked for: "UID",
// "SUMMARY", "LOCATION", "DTSTART"/"DTEND" as ISO dates with their offset,
// and "TZ" for the time zone of the start. error receives what the parser said on failure.
QStringList events(const QStringList& paths, const QStringList& fields, QString* error = nullptr);

} // namespace IcsText
