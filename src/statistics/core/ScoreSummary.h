// The summary of a list of scores: how many, the mean, the median, the
// lowest and highest, and how far they spread.
#pragma once

#include <QList>

struct ScoreSummary
{
    int count = 0;
    double mean = 0.0;
    // The middle score; with an even count, the mean of the two middle ones.
    double median = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    // The population standard deviation ("scarto quadratico medio"): the
    // square root of the mean of the squared distances from the mean,
    // divided by the count itself (not by the count less one), since the
    // scores are every candidate of the session, not a sample of them.
    double standardDeviation = 0.0;

    // All zero for no scores.
    static ScoreSummary of(QList<double> scores);
};
