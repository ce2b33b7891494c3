#include "statistics/core/StatisticsText.h"

#include "base/core/NumberText.h"
#include "base/core/TextRules.h"

#include <cmath>

namespace StatisticsText {

QString decimal(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // "-0,00": a tiny negative rounding error is no sign worth showing.
    if (text.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (int i = 1; i < text.size(); ++i)
            if (text.at(i) != QLatin1Char('0') && text.at(i) != QLatin1Char(','))
                zero = false;
        if (zero)
            text.remove(0, 1);
    }
    return text;
}

QString brief(double value, int decimals)
{
    QString text = decimal(value, decimals);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    return text;
}

QString points(double value)
{
    const QString text = brief(std::fabs(value), 1);
    return text == QLatin1String("1") ? QStringLiteral("1 punto") : text + QStringLiteral(" punti");
}

QString percent(qint64 part, qint64 whole)
{
    if (whole == 0)
        return QStringLiteral("0%");
    return brief(100.0 * double(part) / double(whole), 1) + QLatin1Char('%');
}

bool parse(const QString& text, double* value)
{
    QString t = TextRules::trimmed(text);
    if (!t.contains(QLatin1Char(',')))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return NumberText::parse(t, value);
}

} // namespace StatisticsText
