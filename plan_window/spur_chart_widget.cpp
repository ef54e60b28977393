#include "plan_window/spur_chart_widget.h"

#include "plan_window/plan_texts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace plan_window {

namespace {

// How near the pointer a product counts as under it, in pixels.
constexpr double HitPixels = 4;
// A press that moves less than this is a click.
constexpr double DragPixels = 4;
// The zoom of one notch of the wheel (120 eighths of a degree).
constexpr double NotchZoom = 1.25;

bool SameFrame(const analysis::SpurChart& a, const analysis::SpurChart& b)
{
    return a.search == b.search && a.searched == b.searched && a.channelSlope == b.channelSlope
        && a.channel == b.channel;
}

} // namespace

SpurChartWidget::SpurChartWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("diagramm"));
    setAccessibleName(QStringLiteral("Störprodukt-Diagramm"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(360, 240);
    click_.setSingleShot(true);
    click_.setInterval(QApplication::doubleClickInterval());
    connect(&click_, &QTimer::timeout, this, [this] { emit ValueClicked(clickedX_); });
}

void SpurChartWidget::SetChart(std::optional<analysis::SpurChart> chart, const QString& sentence)
{
    const bool keepView = chart && chart_ && SameFrame(*chart, *chart_);
    chart_ = std::move(chart);
    sentence_ = sentence;
    if (chart_ && !keepView)
        scene_.view = WholeView(*chart_);
    Repaint();
}

void SpurChartWidget::SetCursor(std::optional<double> x)
{
    if (scene_.cursor == x)
        return;
    scene_.cursor = x;
    Repaint();
}

void SpurChartWidget::SetView(const ChartView& view)
{
    scene_.view = view;
    Repaint();
}

void SpurChartWidget::ShowWholeChart()
{
    if (chart_)
        SetView(WholeView(*chart_));
}

ChartMapping SpurChartWidget::Mapping() const
{
    const PlotArea plot = chart_ ? PlotAreaOf(*chart_, QSizeF(size())) : PlotArea { 0, 0, 1, 1 };
    return ChartMapping(scene_.view, plot);
}

QString SpurChartWidget::ToolTipAt(QPointF point) const
{
    if (!chart_)
        return {};
    const ChartMapping mapping = Mapping();
    const PlotArea& plot = mapping.Plot();
    if (point.x() < plot.left || point.x() > plot.left + plot.width || point.y() < plot.top
        || point.y() > plot.top + plot.height)
        return {};
    const double x = mapping.XFromDevice(point.x());
    const double y = mapping.YFromDevice(point.y());
    const std::vector<analysis::SpurHit> hits = analysis::SpurHits(
        *chart_, x, y, { HitPixels * mapping.XPerDevice(), HitPixels * mapping.YPerDevice() });
    if (hits.empty())
        return {};
    QStringList lines { SearchedName(chart_->search) + QStringLiteral(" = ") + PlainMhz(x)
        + QStringLiteral(" MHz") };
    for (const analysis::SpurHit& hit : hits) {
        QString line = ProductLabel(*chart_, hit.product) + QStringLiteral(": ")
            + PlainMhz(hit.frequency) + QStringLiteral(" MHz");
        if (hit.at.low != hit.at.high)
            line += QStringLiteral(" (hier %1 bis %2 MHz)")
                        .arg(PlainMhz(hit.at.low), PlainMhz(hit.at.high));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

bool SpurChartWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void SpurChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void SpurChartWidget::resizeEvent(QResizeEvent*)
{
    Repaint();
}

void SpurChartWidget::Repaint()
{
    const double ratio = devicePixelRatioF();
    if (chart_) {
        picture_ = SpurChartImage(*chart_, scene_, size(), ratio);
    } else {
        picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.drawText(QRectF(rect()).adjusted(20, 20, -20, -20),
            Qt::AlignCenter | Qt::TextWordWrap, sentence_);
    }
    update();
}

void SpurChartWidget::wheelEvent(QWheelEvent* event)
{
    if (!chart_ || event->angleDelta().y() == 0)
        return;
    const double factor = std::pow(NotchZoom, event->angleDelta().y() / 120.0);
    const ChartMapping mapping = Mapping();
    const QPointF at = event->position();
    if (event->modifiers() & Qt::ControlModifier)
        SetView(ZoomedY(scene_.view, factor, mapping.YFromDevice(at.y())));
    else
        SetView(ZoomedX(scene_.view, factor, mapping.XFromDevice(at.x())));
    event->accept();
}

void SpurChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !chart_)
        return;
    pressedAt_ = event->position();
    pressedView_ = scene_.view;
    dragged_ = false;
}

void SpurChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF moved = event->position() - *pressedAt_;
    if (!dragged_ && std::hypot(moved.x(), moved.y()) < DragPixels)
        return;
    dragged_ = true;
    const ChartMapping mapping(pressedView_, Mapping().Plot());
    SetView(
        Panned(pressedView_, -moved.x() * mapping.XPerDevice(), moved.y() * mapping.YPerDevice()));
}

void SpurChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressedAt_)
        return;
    const bool click = !dragged_;
    pressedAt_.reset();
    if (!click)
        return;
    const ChartMapping mapping = Mapping();
    const PlotArea& plot = mapping.Plot();
    const double column = event->position().x();
    if (column < plot.left || column > plot.left + plot.width)
        return;
    // Reported once the time for a double click has passed without one.
    clickedX_ = mapping.XFromDevice(column);
    click_.start();
}

void SpurChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    click_.stop();
    pressedAt_.reset();
    ShowWholeChart();
}

} // namespace plan_window
