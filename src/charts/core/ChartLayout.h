// Where every part of a chart goes inside a rectangle: the plot area, each
// bar, the ticks of the value axis, the labels, the pass-mark line, the
// legend and the titles. Pure arithmetic on the chart's values and the
// metrics of a font (measured at a fixed resolution, so no window and no
// device is needed): the same chart in the same rectangle always gives the
// same geometry, which the painter then draws on any device.
//
// Units are those of the rectangle given; the text sizes assume units of
// 1/96 inch (a pixel of a plain screen, a unit of the report engine).
#pragma once

#include "charts/core/Chart.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <optional>

class ChartLayout
{
public:
    struct Options
    {
        Options();
        QFont font; // every text but the title, which is bold and larger
        double padding = 8.0; // kept free round the whole chart
        double gap = 4.0; // between a label and what it names
        // When set, the plot area is exactly the rectangle less these
        // margins, whatever the labels need; otherwise it is what the
        // titles, legend and labels leave free.
        std::optional<QMarginsF> plotInsets;
        // The share of each category's width its bars fill, centred.
        double groupFraction = 0.8;
    };

    // The value axis: from 0 up to top in equal steps of 1, 2 or 5 x 10^k,
    // the smallest such step that reaches the maximum in at most five steps
    // (whole steps only for counts).
    struct Scale
    {
        double step = 1.0;
        double top = 1.0;
        int decimals = 0; // for the labels
        QList<double> values; // 0, step, ..., top
        QStringList labels; // with a decimal comma
    };
    static Scale scale(double maximum, bool wholeNumbers);

    struct Text
    {
        QString text;
        QRectF rect; // empty text: not shown
    };

    struct Tick
    {
        double value = 0.0;
        double position = 0.0; // y for the value axis, x for the class edges
        Text label;
    };

    struct Bar
    {
        int series = 0;
        int category = 0;
        std::optional<double> value; // empty: missing, drawn as "n.d."
        QRectF rect; // a missing value: zero height on the axis
        Text label; // the value above the bar, empty when there is no room
    };

    struct LegendEntry
    {
        int series = 0;
        QRectF swatch;
        Text label;
    };

    static ChartLayout make(const Chart& chart, const QRectF& area, const Options& options = Options());

    Chart::Kind kind = Chart::Kind::Histogram;
    QRectF area;
    QRectF plot;
    QFont textFont;
    QFont titleFont;
    double gap = 4.0;
    Text title;
    Text subtitle;
    Text xAxisTitle;
    Text yAxisTitle;
    Scale valueScale;
    QList<Tick> valueTicks; // along the left side of the plot, from 0 up
    QList<Tick> edgeTicks; // the histogram's class edges along the bottom
    QList<Text> categoryLabels; // under the categories (some left out when too close)
    QList<Bar> bars;
    std::optional<QLineF> passMarkLine; // from the axis up
    Text passMarkLabel;
    QList<LegendEntry> legend;

    // Width and height of text in the layout's units, as the layout measures
    // them.
    static double textWidth(const QFont& font, const QString& text);
    static double lineHeight(const QFont& font);
};
