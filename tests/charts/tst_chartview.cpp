// The chart window part: its name for a screen reader, no focus, a size to
// start from, and the bars painted where the layout puts them at the
// widget's own size.
#include "charts/core/ChartLayout.h"
#include "charts/core/ChartPainter.h"
#include "charts/ui/ChartView.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QVBoxLayout>

class TestChartView : public QObject
{
    Q_OBJECT

private slots:
    void showsTheChart()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* txtFiltro = new QLineEdit(&window);
        txtFiltro->setAccessibleName(QStringLiteral("Filtro"));
        auto* view = new ChartView(&window);
        layout->addWidget(txtFiltro);
        layout->addWidget(view);
        const Chart chart = Chart::barsPerDay(QStringLiteral("Colloqui per giorno"),
                                              {QStringLiteral("12/03/2027"), QStringLiteral("13/03/2027")}, {3, 1});
        view->setChart(chart);
        QCOMPARE(view->accessibleName(), QStringLiteral("Colloqui per giorno"));
        QCOMPARE(view->focusPolicy(), Qt::NoFocus);
        QVERIFY(view->sizeHint().width() >= 400);
        QVERIFY(view->sizeHint().height() >= 250);

        window.resize(520, 380);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The keyboard goes past the chart.
        txtFiltro->setFocus();
        QTest::keyClick(txtFiltro, Qt::Key_Tab);
        QVERIFY(!view->hasFocus());

        const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const ChartLayout l = ChartLayout::make(chart, QRectF(QPointF(0, 0), QSizeF(view->size())));
        const double ratio = image.width() / double(view->width());
        QCOMPARE(l.bars.size(), 2);
        for (const ChartLayout::Bar& bar : l.bars) {
            const QPoint centre = (bar.rect.center() * ratio).toPoint();
            QCOMPARE(QColor(image.pixel(centre)), ChartPainter::seriesStyle(0).colour);
            // Just above the bar: background.
            const QPoint above = (QPointF(bar.rect.center().x(), bar.rect.top() - 3) * ratio).toPoint();
            QCOMPARE(QColor(image.pixel(above)), QColor(Qt::white));
        }

        // A new chart renames it.
        view->setChart(Chart::histogram(QStringLiteral("Punteggi"), {0, 10}, {2}));
        QCOMPARE(view->accessibleName(), QStringLiteral("Punteggi"));
    }
};

SELVORA_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
