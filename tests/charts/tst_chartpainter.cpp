// The painted chart, read back pixel by pixel: inside each bar's rectangle,
// as the layout gives it, the colour and pattern of its series; above it the
// white of the background. The same for the chart recorded as a drawing and
// played back, as the report pages play it.
#include "charts/core/ChartLayout.h"
#include "charts/core/ChartPainter.h"
#include "report/core/ReportFonts.h"
#include "support/core/CoreTestMain.h"

#include <QPainter>

#include <cmath>

namespace {

using Values = QList<QList<std::optional<double>>>;

bool close(QRgb pixel, const QColor& colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
        std::abs(qBlue(pixel) - colour.blue()) <=
        tolerance;
}

bool white(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250;
}

// A pixel where a pattern's line and the tint under it blend (the edges of
// a line drawn smooth).
bool blend(QRgb pixel, const QColor& line, const QColor& under)
{
    for (int i = 0; i <= 10; ++i) {
        const QColor mix((line.red() * i + under.red() * (10 - i)) / 10,
                         (line.green() * i + under.green() * (10 - i)) / 10,
                         (line.blue() * i + under.blue() * (10 - i)) / 10);
        if (close(pixel, mix, 24))
            return true;
    }
    return false;
}

struct Share
{
    int total = 0;
    int colour = 0;
    int tint = 0;
    int blend = 0;
    int white = 0;
    double of(int n) const { return total ? double(n) / total : 0.0; }
};

// What the pixels of a rectangle are made of.
Share inside(const QImage& image, const QRect& r, const ChartPainter::SeriesStyle& style)
{
    Share s;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            ++s.total;
            if (close(p, style.colour))
                ++s.colour;
            else if (close(p, ChartPainter::tint(style.colour), 24))
                ++s.tint;
            else if (blend(p, style.colour, ChartPainter::tint(style.colour)))
                ++s.blend;
            else if (white(p))
                ++s.white;
        }
    return s;
}

// Checks a bar's pixels against its style: a solid bar is its colour all
// over, a patterned one shows both its lines and its tint, none is white.
void checkBar(const QImage& image, const QRectF& rect, const ChartPainter::SeriesStyle& style, const QString& what)
{
    const QRect r = rect.toAlignedRect().adjusted(2, 2, -2, -2);
    if (r.width() < 4 || r.height() < 4)
        return;
    const Share s = inside(image, r, style);
    const QString counts = QStringLiteral("%1: colour %2, tint %3, blend %4, white %5 of %6")
                               .arg(what)
                               .arg(s.colour)
                               .arg(s.tint)
                               .arg(s.blend)
                               .arg(s.white)
                               .arg(s.total);
    if (style.pattern == ChartPainter::Pattern::Solid) {
        QVERIFY2(s.of(s.colour) > 0.95, qPrintable(counts));
    } else {
        QVERIFY2(s.of(s.colour) > 0.05, qPrintable(counts));
        QVERIFY2(s.of(s.tint) > 0.2, qPrintable(counts));
        // Nothing but the series' colour, its tint and their blend.
        QVERIFY2(s.of(s.colour + s.tint + s.blend) > 0.98, qPrintable(counts));
    }
    QVERIFY2(s.white == 0, qPrintable(counts));
}

// Above a bar, up to the plot's top: background, save the grid lines and
// the value written there.
void checkAbove(const QImage& image, const ChartLayout& l, const ChartLayout::Bar& bar, const QString& what)
{
    int total = 0;
    int background = 0;
    for (int y = int(std::ceil(l.plot.top())) + 2; y < int(bar.rect.top()) - 2; ++y) {
        bool nearTick = false;
        for (const ChartLayout::Tick& tick : l.valueTicks)
            nearTick = nearTick || std::abs(y - tick.position) < 2.5;
        if (nearTick)
            continue;
        for (int x = int(std::ceil(bar.rect.left())) + 2; x < int(bar.rect.right()) - 2; ++x) {
            if (bar.label.rect.adjusted(-2, -2, 2, 2).contains(QPointF(x, y)))
                continue;
            if (l.passMarkLine && std::abs(x - l.passMarkLine->x1()) < 3)
                continue;
            ++total;
            if (white(image.pixel(x, y)))
                ++background;
        }
    }
    QVERIFY2(total == 0 || background == total,
             qPrintable(QStringLiteral("%1: %2 of %3 background").arg(what).arg(background).arg(total)));
}

void checkChart(const QImage& image, const ChartLayout& l)
{
    QVERIFY(!l.bars.isEmpty());
    for (int i = 0; i < l.bars.size(); ++i) {
        const ChartLayout::Bar& bar = l.bars.at(i);
        const QString what = QStringLiteral("bar %1 (series %2)").arg(i).arg(bar.series);
        checkBar(image, bar.rect, ChartPainter::seriesStyle(bar.series), what);
        if (QTest::currentTestFailed())
            return;
        checkAbove(image, l, bar, what);
        if (QTest::currentTestFailed())
            return;
    }
    // Outside the plot, left of the value labels: background.
    for (int y = int(l.plot.top()); y < int(l.plot.bottom()); ++y)
        QVERIFY(white(image.pixel(int(l.area.left()) + 2, y)));
    // Each legend entry shows the style of its series.
    for (const ChartLayout::LegendEntry& entry : l.legend) {
        checkBar(image, entry.swatch, ChartPainter::seriesStyle(entry.series),
                 QStringLiteral("legend %1").arg(entry.series));
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Chart)

class TestChartPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportFonts::install(); }

    void charts_data()
    {
        QTest::addColumn<Chart>("chart");
        QTest::addColumn<QSize>("size");
        Chart h = Chart::histogram(QStringLiteral("Distribuzione dei punteggi"), {0, 10, 20, 30}, {1, 3, 2}, 21.0);
        h.subtitle = QStringLiteral("Istruttore amministrativo - 12/03/2027");
        QTest::newRow("histogram") << h << QSize(400, 300);
        // Four series: solid, diagonal hatch, cross hatch, dots; a value
        // missing.
        QTest::newRow("grouped bars")
            << Chart::groupedBars(
                   QStringLiteral("Medie per criterio"),
                   {QStringLiteral("Competenze"), QStringLiteral("Motivazione"), QStringLiteral("Esperienza")},
                   {QStringLiteral("Rossi"), QStringLiteral("Bianchi"), QStringLiteral("Verdi"),
                    QStringLiteral("Commissione")},
                   Values {{7.5, 6.0, 8.0}, {8.0, std::nullopt, 9.0}, {6.5, 7.0, 7.0}, {7.33, 6.5, 8.0}})
            << QSize(720, 420);
        QTest::newRow("bars per day") << Chart::barsPerDay(QStringLiteral("Colloqui per giorno"),
                                                           {QStringLiteral("12/03/2027"), QStringLiteral("13/03/2027"),
                                                            QStringLiteral("14/03/2027")},
                                                           {2, 5, 1})
                                      << QSize(480, 320);
    }

    void charts()
    {
        QFETCH(Chart, chart);
        QFETCH(QSize, size);
        const ChartLayout l = ChartLayout::make(chart, QRectF(QPointF(0, 0), QSizeF(size)));
        const QImage image = ChartPainter::image(chart, size);
        QCOMPARE(image.size(), size);
        checkChart(image, l);
    }

    // Recorded as a drawing and played back on an image: the same bars in
    // the same places.
    void pictureDrawsTheSame_data() { charts_data(); }
    void pictureDrawsTheSame()
    {
        QFETCH(Chart, chart);
        QFETCH(QSize, size);
        const QPicture picture = ChartPainter::picture(chart, QSizeF(size));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawPicture(QPointF(0, 0), picture);
        }
        checkChart(image, ChartLayout::make(chart, QRectF(QPointF(0, 0), QSizeF(size))));
    }

    void passMarkLineIsDrawn()
    {
        const Chart chart = Chart::histogram(QStringLiteral("Punteggi"), {0, 10, 20, 30}, {1, 3, 2}, 21.0);
        const QSize size(400, 300);
        const ChartLayout l = ChartLayout::make(chart, QRectF(QPointF(0, 0), QSizeF(size)));
        QVERIFY(l.passMarkLine);
        const QImage image = ChartPainter::image(chart, size);
        // Along the line, below the plot's top, the dashes show red.
        int red = 0;
        const int x = int(std::floor(l.passMarkLine->x1()));
        for (int y = int(l.plot.top()); y < int(l.plot.bottom()); ++y)
            if (close(image.pixel(x, y), ChartPainter::passMarkColour(), 90))
                ++red;
        QVERIFY2(red > l.plot.height() / 4, qPrintable(QString::number(red)));
    }

    void everySeriesHasItsOwnLook()
    {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) {
                QVERIFY(ChartPainter::seriesStyle(i).pattern != ChartPainter::seriesStyle(j).pattern);
                QVERIFY(ChartPainter::seriesStyle(i).colour != ChartPainter::seriesStyle(j).colour);
            }
        QCOMPARE(ChartPainter::seriesStyle(6).pattern, ChartPainter::seriesStyle(0).pattern);
    }
};

SELVORA_CORE_TEST_MAIN(TestChartPainter)
#include "tst_chartpainter.moc"
