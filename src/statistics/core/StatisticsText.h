// Numbers as the statistics show them, with the program's decimal comma:
// the same helpers for the window, the charts and the print, so that every
// place writes "12,50" alike.
#pragma once

#include <QString>

namespace StatisticsText {

// The value with exactly `decimals` decimals: decimal(12.5) "12,50",
// decimal(7, 1) "7,0". A value that rounds to zero never shows a sign.
QString decimal(double value, int decimals = 2);

// At most `decimals` decimals, the trailing zeros dropped: brief(1.80) "1,8",
// brief(30) "30", brief(2.675, 1) "2,7".
QString brief(double value, int decimals = 2);

// A number of points with one decimal at most, for sentences: "1 punto",
// "1,8 punti", "0,5 punti".
QString points(double value);

// part over whole as a percentage with one decimal: "33,3%"; "0%" when
// whole is zero.
QString percent(qint64 part, qint64 whole);

// A number typed by the user: digits with a decimal comma, or a point in
// place of the comma ("18,5", "18.5"); blanks around it are ignored.
bool parse(const QString& text, double* value);

} // namespace StatisticsText
