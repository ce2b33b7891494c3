// A chart in a window: the chart room's layout painted at the widget's size.
// It takes no focus (the table beside it carries the keyboard); a screen
// reader hears the chart's title as its name.
#pragma once

#include "charts/core/Chart.h"

#include <QWidget>

class ChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);

    void setChart(const Chart& chart);
    const Chart& chart() const { return m_chart; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart m_chart;
};
