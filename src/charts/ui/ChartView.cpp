#include "charts/ui/ChartView.h"

#include "charts/core/ChartLayout.h"
#include "charts/core/ChartPainter.h"

#include <QPainter>

ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::setChart(const Chart& chart)
{
    m_chart = chart;
    setAccessibleName(chart.title);
    setAccessibleDescription(chart.subtitle);
    update();
}

QSize ChartView::sizeHint() const
{
    return QSize(640, 400);
}

QSize ChartView::minimumSizeHint() const
{
    return QSize(240, 160);
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ChartPainter::paint(painter, ChartLayout::make(m_chart, QRectF(rect())));
}
