// How the scores fall into classes of equal width, and how many reach the
// pass mark.
#pragma once

#include <QList>
#include <QString>

#include <optional>

// The classes the user chooses: the first starts at `start`, each is `width`
// wide, `count` of them. Each class holds its start and not its end, [a, b),
// except the last, which holds its end too, [a, b].
struct HistogramClasses
{
    double start = 0.0;
    double width = 1.0;
    int count = 10;

    static constexpr int MaximumCount = 100;

    // The edge before class i (0 <= i <= count): start + i x width.
    double edge(int i) const { return start + i * width; }
    // Why the classes cannot be used, in Italian; empty when they can.
    QString problem() const;

    // Ten classes from 0 to `maximum` (the grid's or the test's highest
    // possible score); when there is none, or a score is above it, to the
    // highest score rounded up to a multiple of ten (10 when there are no
    // positive scores).
    static HistogramClasses defaults(const QList<double>& scores, double maximum = 0.0);
};

// What the user picked on the statistics window: the classes and the pass
// mark, each left to its default or chosen.
struct HistogramChoices
{
    std::optional<HistogramClasses> classes; // empty: the default classes
    bool passMarkChosen = false; // false: the default pass mark
    std::optional<double> passMark; // when chosen; empty means no pass mark
};

struct Histogram
{
    HistogramClasses classes;
    QList<int> counts; // one per class
    int below = 0; // scores before the first class
    int above = 0; // scores after the last class
    std::optional<double> passMark;
    int atOrAbovePassMark = 0; // only with a pass mark
    int belowPassMark = 0;

    // The scores counted into the classes. Scores and edges are compared
    // to the millionth, so that 0,3 falls on the edge 3 x 0,1 as it reads.
    static Histogram build(const QList<double>& scores, const HistogramClasses& classes,
                           std::optional<double> passMark = std::nullopt);

    // The class of a score: 0 to count - 1, -1 before the first, count
    // after the last.
    static int classOf(const HistogramClasses& classes, double score);

    // "da 0 a meno di 3", the last "da 27 a 30": for the table and a screen
    // reader.
    QString label(int i) const;
    // "0–3", under a bar of a chart.
    QString shortLabel(int i) const;
};
