// The planning window's spur chart: the painter's picture kept as an image and copied on paint,
// a tooltip naming the products under the pointer, the wheel zooming x around the pointer (with
// Ctrl y), dragging panning, a double click showing the whole chart again, and a click reported
// as a value of x. What the chart holds is analysis/spur_chart.h's, what a click does the window's.
#pragma once

#include "analysis/spur_chart.h"
#include "plan_window/spur_chart_painter.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace plan_window {

class SpurChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit SpurChartWidget(QWidget* parent);

    // The chart shown, or none with a sentence in its place. The view is kept where the new chart
    // has the same searched range as the one before and its channel shows in the view, and shows
    // all of it otherwise.
    void SetChart(std::optional<analysis::SpurChart> chart, const QString& sentence = {});
    void SetCursor(std::optional<double> x);
    void SetView(const ChartView& view);
    void ShowWholeChart();

    const analysis::SpurChart* Chart() const { return chart_ ? &*chart_ : nullptr; }
    const ChartScene& Scene() const { return scene_; }
    // The picture as it is painted, at the widget's size and device pixel ratio.
    const QImage& Picture() const { return picture_; }
    // The view's values at a point of the widget, and back.
    ChartMapping Mapping() const;
    // The tooltip's text at a point of the widget; empty where no product is drawn near it.
    QString ToolTipAt(QPointF point) const;

signals:
    // A click (not a drag, nor the first half of a double click) at the value x.
    void ValueClicked(double x);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Repaint();

    std::optional<analysis::SpurChart> chart_;
    QString sentence_;
    ChartScene scene_ {};
    QImage picture_;
    TraceLayer traces_;
    // A press that may become a drag or a click.
    std::optional<QPointF> pressedAt_;
    ChartView pressedView_ {};
    bool dragged_ = false;
    QTimer click_;
    double clickedX_ = 0;
};

} // namespace plan_window
