#include "statistics/core/ScoreSummary.h"

#include <algorithm>
#include <cmath>

ScoreSummary ScoreSummary::of(QList<double> scores)
{
    ScoreSummary s;
    s.count = int(scores.size());
    if (scores.isEmpty())
        return s;
    std::sort(scores.begin(), scores.end());
    s.minimum = scores.first();
    s.maximum = scores.last();
    const int half = s.count / 2;
    s.median = s.count % 2 == 1 ? scores.at(half) : (scores.at(half - 1) + scores.at(half)) / 2.0;
    if (s.minimum == s.maximum) {
        // Equal scores: exactly that score and no spread, whatever the
        // rounding of a sum would say.
        s.mean = s.minimum;
        return s;
    }
    double sum = 0.0;
    for (double x : scores)
        sum += x;
    s.mean = sum / s.count;
    double squares = 0.0;
    for (double x : scores)
        squares += (x - s.mean) * (x - s.mean);
    s.standardDeviation = std::sqrt(squares / s.count);
    return s;
}
