// The geometry of the charts, worked out by hand: the steps of the value
// axis, and for each kind of chart the plot area, every bar, the ticks and
// the pass-mark line in a plot area of fixed margins; then what the layout
// does on its own with the titles, the legend and the labels.
#include "charts/core/ChartLayout.h"
#include "report/core/ReportFonts.h"
#include "support/core/CoreTestMain.h"

#include <cmath>

namespace {

using Values = QList<QList<std::optional<double>>>;

// The histogram of the brief's example: classes 0-10-20-30 with 1, 3 and 2
// interviews.
Chart sampleHistogram()
{
    Chart chart = Chart::histogram(QStringLiteral("Distribuzione dei punteggi"), {0, 10, 20, 30}, {1, 3, 2}, 21.0);
    chart.subtitle = QStringLiteral("Istruttore amministrativo - 12/03/2027");
    return chart;
}

Chart sampleGroups()
{
    return Chart::groupedBars(
        QStringLiteral("Medie per criterio"), {QStringLiteral("Competenze"), QStringLiteral("Motivazione")},
        {QStringLiteral("Rossi"), QStringLiteral("Commissione")}, Values {{4.0, 6.0}, {8.0, std::nullopt}});
}

Chart sampleDays()
{
    return Chart::barsPerDay(QStringLiteral("Colloqui per giorno"),
                             {QStringLiteral("12/03/2027"), QStringLiteral("13/03/2027"), QStringLiteral("14/03/2027")},
                             {2, 5, 1});
}

ChartLayout::Options fixed(double left, double top, double right, double bottom)
{
    ChartLayout::Options options;
    options.plotInsets = QMarginsF(left, top, right, bottom);
    return options;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool near(const QRectF& a, const QRectF& b)
{
    return near(a.left(), b.left()) && near(a.top(), b.top()) && near(a.width(), b.width()) &&
        near(a.height(), b.height());
}

QString text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

Q_DECLARE_METATYPE(Chart)

class TestChartLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportFonts::install(); }

    void scale_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("nothing") << 0.0 << false << QStringList {"0", "1"};
        QTest::newRow("nothing, counts") << 0.0 << true << QStringList {"0", "1"};
        QTest::newRow("0,4") << 0.4 << false << QStringList {"0", "0,1", "0,2", "0,3", "0,4"};
        QTest::newRow("0,4 counted") << 0.4 << true << QStringList {"0", "1"};
        QTest::newRow("3") << 3.0 << true << QStringList {"0", "1", "2", "3"};
        QTest::newRow("7") << 7.0 << false << QStringList {"0", "2", "4", "6", "8"};
        QTest::newRow("7,5") << 7.5 << false << QStringList {"0", "2", "4", "6", "8"};
        QTest::newRow("10") << 10.0 << false << QStringList {"0", "2", "4", "6", "8", "10"};
        QTest::newRow("23") << 23.0 << true << QStringList {"0", "5", "10", "15", "20", "25"};
        QTest::newRow("100") << 100.0 << false << QStringList {"0", "20", "40", "60", "80", "100"};
        QTest::newRow("137") << 137.0 << true << QStringList {"0", "50", "100", "150"};
        QTest::newRow("0,03") << 0.03 << false << QStringList {"0", "0,01", "0,02", "0,03"};
    }
    void scale()
    {
        QFETCH(double, maximum);
        QFETCH(bool, whole);
        QFETCH(QStringList, labels);
        const ChartLayout::Scale s = ChartLayout::scale(maximum, whole);
        QCOMPARE(s.labels, labels);
        QCOMPARE(s.values.size(), labels.size());
        QVERIFY(s.top >= maximum);
        QVERIFY(near(s.top, s.values.last()));
        for (int i = 0; i < s.values.size(); ++i)
            QVERIFY2(near(s.values.at(i), i * s.step), qPrintable(QString::number(s.values.at(i))));
    }

    // Bars, ticks and the pass mark of each kind in a plot of fixed margins.
    void fixedPlot_data()
    {
        QTest::addColumn<Chart>("chart");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QMarginsF>("insets");
        QTest::addColumn<QList<QRectF>>("bars");
        QTest::addColumn<QList<double>>("tickY");
        QTest::addColumn<QStringList>("tickLabels");
        QTest::addColumn<double>("passMarkX"); // -1: none

        // Plot (60, 30) 300 x 240; 80 units a count; 100 units a class.
        QTest::newRow("histogram") << sampleHistogram() << QRectF(0, 0, 400, 300) << QMarginsF(60, 30, 40, 30)
                                   << QList<QRectF> {{60, 190, 100, 80}, {160, 30, 100, 240}, {260, 110, 100, 160}}
                                   << QList<double> {270, 190, 110, 30} << QStringList {"0", "1", "2", "3"} << 270.0;
        // Plot (120, 70) 160 x 160, an empty class, no pass mark.
        QTest::newRow("histogram moved") << Chart::histogram(QStringLiteral("Punteggi"), {0, 5, 10}, {4, 0})
                                         << QRectF(100, 50, 200, 200) << QMarginsF(20, 20, 20, 20)
                                         << QList<QRectF> {{120, 70, 80, 160}, {200, 230, 80, 0}}
                                         << QList<double> {230, 190, 150, 110, 70}
                                         << QStringList {"0", "1", "2", "3", "4"} << -1.0;
        // Plot (50, 40) 400 x 240; slots of 200, groups of 160, bars of 80;
        // a step of 2 up to 8, 30 units a point; the missing value lies flat.
        QTest::newRow("grouped bars")
            << sampleGroups() << QRectF(0, 0, 500, 300) << QMarginsF(50, 40, 50, 20)
            << QList<QRectF> {{70, 160, 80, 120}, {150, 40, 80, 240}, {270, 100, 80, 180}, {350, 280, 80, 0}}
            << QList<double> {280, 220, 160, 100, 40} << QStringList {"0", "2", "4", "6", "8"} << -1.0;
        // Plot (30, 20) 300 x 150; slots of 100, bars of 80; 30 units a
        // count.
        QTest::newRow("bars per day") << sampleDays() << QRectF(0, 0, 360, 200) << QMarginsF(30, 20, 30, 30)
                                      << QList<QRectF> {{40, 110, 80, 60}, {140, 20, 80, 150}, {240, 140, 80, 30}}
                                      << QList<double> {170, 140, 110, 80, 50, 20}
                                      << QStringList {"0", "1", "2", "3", "4", "5"} << -1.0;
    }
    void fixedPlot()
    {
        QFETCH(Chart, chart);
        QFETCH(QRectF, area);
        QFETCH(QMarginsF, insets);
        QFETCH(QList<QRectF>, bars);
        QFETCH(QList<double>, tickY);
        QFETCH(QStringList, tickLabels);
        QFETCH(double, passMarkX);

        const ChartLayout l =
            ChartLayout::make(chart, area, fixed(insets.left(), insets.top(), insets.right(), insets.bottom()));
        QVERIFY(near(l.plot, area.marginsRemoved(insets)));
        QCOMPARE(l.bars.size(), bars.size());
        for (int i = 0; i < bars.size(); ++i)
            QVERIFY2(
                near(l.bars.at(i).rect, bars.at(i)),
                qPrintable(QStringLiteral("bar %1: %2, not %3").arg(i).arg(text(l.bars.at(i).rect), text(bars.at(i)))));
        QCOMPARE(l.valueTicks.size(), tickY.size());
        for (int i = 0; i < tickY.size(); ++i) {
            QVERIFY2(near(l.valueTicks.at(i).position, tickY.at(i)),
                     qPrintable(QString::number(l.valueTicks.at(i).position)));
            QCOMPARE(l.valueTicks.at(i).label.text, tickLabels.at(i));
            // Each label stands left of the axis, level with its tick.
            QVERIFY(l.valueTicks.at(i).label.rect.right() <= l.plot.left());
            QVERIFY(near(l.valueTicks.at(i).label.rect.center().y(), tickY.at(i)));
        }
        if (passMarkX < 0) {
            QVERIFY(!l.passMarkLine);
        } else {
            QVERIFY(l.passMarkLine);
            QVERIFY(near(l.passMarkLine->x1(), passMarkX));
            QVERIFY(near(l.passMarkLine->x2(), passMarkX));
            QVERIFY(near(l.passMarkLine->y1(), l.plot.bottom()));
            QVERIFY(l.passMarkLine->y2() < l.plot.top());
            QCOMPARE(l.passMarkLabel.text, QStringLiteral("Soglia di idoneità: 21"));
            QVERIFY(near(l.passMarkLabel.rect.bottom(), l.passMarkLine->y2()));
        }
    }

    void histogramEdgesAreTickedUnderTheAxis()
    {
        const ChartLayout l = ChartLayout::make(sampleHistogram(), QRectF(0, 0, 400, 300), fixed(60, 30, 40, 30));
        QCOMPARE(l.edgeTicks.size(), 4);
        const QList<double> x {60, 160, 260, 360};
        const QStringList labels {"0", "10", "20", "30"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(near(l.edgeTicks.at(i).position, x.at(i)));
            QCOMPARE(l.edgeTicks.at(i).label.text, labels.at(i));
            QVERIFY(near(l.edgeTicks.at(i).label.rect.center().x(), x.at(i)));
            QVERIFY(l.edgeTicks.at(i).label.rect.top() >= l.plot.bottom());
        }
        // Every class holds its count above the bar.
        const QStringList values {"1", "3", "2"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(l.bars.at(i).label.text, values.at(i));
            QVERIFY(l.bars.at(i).label.rect.bottom() <= l.bars.at(i).rect.top());
        }
    }

    void missingValueIsWrittenOnTheAxis()
    {
        const ChartLayout l = ChartLayout::make(sampleGroups(), QRectF(0, 0, 500, 300), fixed(50, 40, 50, 20));
        QCOMPARE(l.bars.at(3).value, std::optional<double>());
        QCOMPARE(l.bars.at(3).label.text, QStringLiteral("n.d."));
        QCOMPARE(l.bars.at(0).label.text, QStringLiteral("4"));
        QCOMPARE(l.categoryLabels.size(), 2);
        QCOMPARE(l.categoryLabels.at(0).text, QStringLiteral("Competenze"));
        QVERIFY(near(l.categoryLabels.at(1).rect.center().x(), 350));
    }

    void numbersHaveADecimalComma_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 7.5 << "7,5";
        QTest::newRow("whole") << 21.0 << "21";
        QTest::newRow("third") << 1.0 / 3.0 << "0,33";
        QTest::newRow("rounded up") << 6.999 << "7";
        QTest::newRow("small negative") << -0.001 << "0";
    }
    void numbersHaveADecimalComma()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Chart::number(value), text);
    }

    // Left to itself the layout stacks title, subtitle, legend and plot, and
    // keeps every text inside the chart.
    void freeLayoutKeepsEveryPartApart_data()
    {
        QTest::addColumn<Chart>("chart");
        Chart h = sampleHistogram();
        h.xAxisTitle = QStringLiteral("Punteggio");
        h.yAxisTitle = QStringLiteral("Colloqui");
        QTest::newRow("histogram") << h;
        Chart g = sampleGroups();
        g.subtitle = QStringLiteral("Sessione di prova");
        QTest::newRow("grouped bars") << g;
        QTest::newRow("bars per day") << sampleDays();
    }
    void freeLayoutKeepsEveryPartApart()
    {
        QFETCH(Chart, chart);
        const QRectF area(10, 20, 640, 400);
        const ChartLayout l = ChartLayout::make(chart, area);
        QVERIFY(area.contains(l.plot));
        QVERIFY(l.plot.width() > area.width() / 2);
        QVERIFY(l.plot.height() > area.height() / 2);
        QCOMPARE(l.title.text, chart.title);
        QVERIFY(l.title.rect.bottom() <= l.plot.top());
        if (!chart.subtitle.isEmpty()) {
            QCOMPARE(l.subtitle.text, chart.subtitle);
            QVERIFY(l.subtitle.rect.top() >= l.title.rect.bottom());
            QVERIFY(l.subtitle.rect.bottom() <= l.plot.top());
        }
        QList<QRectF> texts;
        for (const ChartLayout::Tick& tick : l.valueTicks)
            texts.append(tick.label.rect);
        for (const ChartLayout::Tick& tick : l.edgeTicks)
            texts.append(tick.label.rect);
        for (const ChartLayout::Text& label : l.categoryLabels) {
            QVERIFY(label.rect.top() >= l.plot.bottom());
            texts.append(label.rect);
        }
        for (const ChartLayout::Bar& bar : l.bars) {
            // A missing value lies flat on the axis, still inside.
            QVERIFY(l.plot.contains(bar.rect.topLeft()) && l.plot.contains(bar.rect.bottomRight()));
            if (!bar.label.text.isEmpty()) {
                QVERIFY(bar.label.rect.bottom() <= bar.rect.top());
                texts.append(bar.label.rect);
            }
        }
        for (const ChartLayout::LegendEntry& entry : l.legend) {
            QVERIFY(entry.label.rect.bottom() <= l.plot.top());
            QVERIFY(entry.swatch.right() < entry.label.rect.left());
            texts.append(entry.label.rect);
        }
        if (l.passMarkLine) {
            QVERIFY(l.passMarkLabel.rect.bottom() <= l.plot.top());
            texts.append(l.passMarkLabel.rect);
        }
        for (const ChartLayout::Text* t : {&l.title, &l.subtitle, &l.xAxisTitle, &l.yAxisTitle})
            if (!t->text.isEmpty())
                texts.append(t->rect);
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(area.contains(texts.at(i)), qPrintable(text(texts.at(i))));
            for (int j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!texts.at(i).intersects(texts.at(j)),
                         qPrintable(text(texts.at(i)) + QStringLiteral(" / ") + text(texts.at(j))));
        }
        if (chart.kind == Chart::Kind::GroupedBars)
            QCOMPARE(l.legend.size(), chart.seriesNames.size());
        else
            QVERIFY(l.legend.isEmpty());
    }

    // A month of days in a narrow chart: the dates are thinned out so that
    // none runs into the next.
    void crowdedDaysAreThinnedOut()
    {
        QStringList days;
        QList<double> counts;
        for (int d = 1; d <= 30; ++d) {
            days.append(QStringLiteral("%1/04/2027").arg(d, 2, 10, QLatin1Char('0')));
            counts.append(d % 7);
        }
        const ChartLayout l =
            ChartLayout::make(Chart::barsPerDay(QStringLiteral("Aprile"), days, counts), QRectF(0, 0, 500, 300));
        QCOMPARE(l.bars.size(), 30);
        QVERIFY(l.categoryLabels.size() < 30);
        QVERIFY(l.categoryLabels.size() >= 3);
        QCOMPARE(l.categoryLabels.first().text, QStringLiteral("01/04/2027"));
        for (int i = 1; i < l.categoryLabels.size(); ++i)
            QVERIFY(l.categoryLabels.at(i - 1).rect.right() < l.categoryLabels.at(i).rect.left());
    }

    // The same chart in the same rectangle: the same geometry, every time.
    void layoutIsDeterministic()
    {
        const ChartLayout a = ChartLayout::make(sampleGroups(), QRectF(0, 0, 420, 280));
        const ChartLayout b = ChartLayout::make(sampleGroups(), QRectF(0, 0, 420, 280));
        QCOMPARE(a.plot, b.plot);
        QCOMPARE(a.bars.size(), b.bars.size());
        for (int i = 0; i < a.bars.size(); ++i)
            QCOMPARE(a.bars.at(i).rect, b.bars.at(i).rect);
    }
};

SELVORA_CORE_TEST_MAIN(TestChartLayout)
#include "tst_chartlayout.moc"
