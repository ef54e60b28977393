// The spur chart's traces: how each product is drawn (in full; thin and light beyond the 9th order
// where it forbids nothing in view; faint and dashed where it does not count) and in which colour
// (its order's, or its rejection band's), painted in batches of one look and colour, and kept as a
// raster between repaints. The rest of the chart is spur_chart_painter's.
#pragma once

#include "analysis/spur_chart.h"
#include "plan_window/chart_view.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <memory>
#include <vector>

class QPainter;

namespace plan_window {

enum class TraceLook { Full, Light, Faint };
TraceLook LookOf(
    const analysis::SpurChart& chart, const analysis::SpurTrace& trace, const ChartView& view);

// Above this order a product is drawn light where it forbids nothing in view.
inline constexpr int LightAboveOrder = 9;

// The strokes of a look: the strips' fill alpha (none at 0), the widths of strips' edges and of
// lines, the pen's dashes, and how far the colour is taken towards white.
struct LookStroke {
    int stripAlpha;
    double edgeWidth;
    double lineWidth;
    Qt::PenStyle pen;
    double towardsWhite;
};
const LookStroke& StrokeOf(TraceLook look);

// The traces of the last raster picture, which a window that repaints often keeps: they are the
// costliest part to paint, and change only with the products, their looks, the view and the size.
class TraceLayer {
public:
    TraceLayer();
    ~TraceLayer();
    TraceLayer(const TraceLayer&) = delete;
    TraceLayer& operator=(const TraceLayer&) = delete;
    struct Kept;
    Kept& Get() { return *kept_; }

private:
    std::unique_ptr<Kept> kept_;
};

// The traces in view, painted onto the painter (its clip is the caller's).
void PaintTraces(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart);

// The same on a transparent raster of size times ratio, clipped to the plot, repainted only where
// what it shows has changed. Blended over the rest it gives the pixels that painting them there
// would.
const QImage& TraceImage(TraceLayer& layer, const ChartMapping& mapping,
    const analysis::SpurChart& chart, QSizeF size, double ratio);

// Values in MHz as a point or a polygon of the paint device.
QPointF OnDevice(const ChartMapping& mapping, ChartPoint point);
QPolygonF OnDevice(const ChartMapping& mapping, const std::vector<ChartPoint>& points);

} // namespace plan_window
