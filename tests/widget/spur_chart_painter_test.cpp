#include "plan_window/chart_view.h"
#include "plan_window/spur_chart_painter.h"
#include "tests/widget/plan_chart_support.h"

#include <cmath>
#include <string>
#include <vector>

namespace plan_window {
namespace {

using namespace plan_chart_testing;

struct TickCase {
    const char* name;
    MhzRange range;
    int most;
    double step;
    int decimals;
    double first;
    double last;
};

TEST(ChartView, TicksStandAtOneTwoFiveSteps)
{
    const TickCase cases[] = {
        { "tens", { 0, 45 }, 10, 5, 0, 0, 45 },
        { "a step of 2 fits", { 0, 45 }, 25, 2, 0, 0, 44 },
        { "ends between ticks", { 99.1, 130.9 }, 8, 5, 0, 100, 130 },
        { "below 1 MHz", { 10.7, 10.72 }, 5, 0.005, 3, 10.7, 10.72 },
        { "a step of 10 where 5 gives too many", { 0, 101 }, 10, 20, 0, 0, 100 },
        { "negative values", { -3, 3 }, 6, 2, 0, -2, 2 },
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks ticks = TicksOf(c.range, c.most);
        EXPECT_DOUBLE_EQ(ticks.step, c.step);
        EXPECT_EQ(ticks.decimals, c.decimals);
        ASSERT_FALSE(ticks.values.empty());
        EXPECT_LE(static_cast<int>(ticks.values.size()), c.most);
        EXPECT_NEAR(ticks.values.front(), c.first, 1e-12);
        EXPECT_NEAR(ticks.values.back(), c.last, 1e-12);
    }
    EXPECT_TRUE(TicksOf({ 5, 5 }, 10).values.empty()) << "an empty range has no ticks";
}

TEST(ChartView, ZoomKeepsThePointerAndPanKeepsYAboveZero)
{
    const ChartView view { { 100, 130 }, { 0, 45 } };
    const ChartView zoomed = ZoomedX(view, 2, 106);
    EXPECT_DOUBLE_EQ(zoomed.x.low, 103);
    EXPECT_DOUBLE_EQ(zoomed.x.high, 118);
    EXPECT_EQ(zoomed.y, view.y);
    const ChartView out = ZoomedX(view, 0.5, 130);
    EXPECT_DOUBLE_EQ(out.x.low, 70);
    EXPECT_DOUBLE_EQ(out.x.high, 130);
    EXPECT_NEAR(ZoomedX(view, 1e12, 110).x.high - ZoomedX(view, 1e12, 110).x.low, 1e-6, 1e-12)
        << "no narrower than 1 Hz";

    const ChartView panned = Panned(view, -5, -10);
    EXPECT_DOUBLE_EQ(panned.x.low, 95);
    EXPECT_EQ(panned.y, (MhzRange { 0, 45 })) << "y does not go below 0";
    EXPECT_EQ(Panned(view, 0, 5).y, (MhzRange { 5, 50 }));
    EXPECT_EQ(ZoomedY(view, 0.5, 0).y, (MhzRange { 0, 90 }));
}

TEST(ChartView, StripsAndLinesAreClippedToTheViewAndAboveZero)
{
    const ChartView view { { 0, 10 }, { -5, 20 } };
    // y = 2x - 4 from x = 0 to 10: it enters the view at y = 0 and ends at x = 10.
    const std::vector<ChartPoint> line = ClippedStrip(2, { -4, -4 }, { 0, 10 }, view);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_DOUBLE_EQ(line[0].x, 2);
    EXPECT_DOUBLE_EQ(line[0].y, 0);
    EXPECT_DOUBLE_EQ(line[1].x, 10);
    EXPECT_DOUBLE_EQ(line[1].y, 16);
    const std::vector<ChartPoint> steep = ClippedStrip(5, { 0, 0 }, { 0, 10 }, view);
    ASSERT_EQ(steep.size(), 2u);
    EXPECT_DOUBLE_EQ(steep[1].x, 4) << "leaves the view at its top, y = 20";
    EXPECT_TRUE(ClippedStrip(1, { 30, 30 }, { 0, 10 }, view).empty()) << "above the view";
    EXPECT_TRUE(ClippedStrip(-1, { -1, -1 }, { 0, 10 }, view).empty()) << "below 0";
    EXPECT_TRUE(ClippedStrip(0, { 5, 5 }, { 11, 12 }, view).empty()) << "beside the view";

    // The strip y = x + [-2, 2] over x from 0 to 10, cut at 0 and at 10.
    const std::vector<ChartPoint> strip = ClippedStrip(1, { -2, 2 }, { 0, 30 }, view);
    ASSERT_GE(strip.size(), 4u);
    double lowestY = 1e9;
    double highestX = -1e9;
    for (const ChartPoint& p : strip) {
        lowestY = std::min(lowestY, p.y);
        highestX = std::max(highestX, p.x);
    }
    EXPECT_DOUBLE_EQ(lowestY, 0);
    EXPECT_DOUBLE_EQ(highestX, 10);
}

TEST(SpurChartPainter, PaintsRangesChannelTracesAndCursorWhereTheyLie)
{
    const analysis::SpurChart chart = ChartOf(ConverterExample);
    const ChartView view = WholeView(chart);
    const ChartScene scene { view, 112.5 };
    const QImage image = SpurChartImage(chart, scene, QSize(1280, 800));
    const double forbidden = 106.3; // from 316/3 to 322/3
    struct Probe {
        const char* name;
        double x;
        double y;
        bool (*is)(const QColor&);
    };
    const Probe probes[] = {
        { "a free value away from every trace", 118.3, 15.3, IsWhite },
        { "a forbidden range is shaded", forbidden, 5.3, IsReddish },
        { "the channel at a free value", 118.3, 29, IsGrey },
        { "3*f1 - 2*f2's strip, from 14 to 18 MHz at 102 MHz, in order 5's olive", 102, 16,
            [](const QColor& c) {
                return c.red() - c.blue() >= 25 && std::abs(c.red() - c.green()) <= 6;
            } },
        { "the cursor", 112.5, 15.3, [](const QColor& c) { return c.lightness() < 100; } },
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(probe.is(PixelAt(image, chart, view, probe.x, probe.y))) << probe.name;

    // The free ranges are marked below the x axis, the forbidden ones are not.
    const ChartMapping mapping(view, PlotAreaOf(chart, QSizeF(1280, 800)));
    const int markRow = static_cast<int>(mapping.Plot().top + mapping.Plot().height + 4);
    EXPECT_TRUE(IsGreen(image.pixelColor(int(mapping.XToDevice(118.3)), markRow)));
    EXPECT_TRUE(IsWhite(image.pixelColor(int(mapping.XToDevice(forbidden)), markRow)));
}

TEST(SpurChartPainter, TheReceiversChannelFollowsTheDiagonal)
{
    const analysis::SpurChart chart = ChartOf(ReceiverExample);
    const ChartView view = WholeView(chart);
    const QImage image = SpurChartImage(chart, { view, std::nullopt }, QSize(1280, 800));
    EXPECT_TRUE(IsGrey(PixelAt(image, chart, view, 120.3, 120.3)));
    EXPECT_FALSE(IsGrey(PixelAt(image, chart, view, 120.3, 60.3)));
}

TEST(SpurChartPainter, DrawsAtTheDevicePixelRatio)
{
    const analysis::SpurChart chart = ChartOf(ConverterExample);
    const ChartScene scene { WholeView(chart), std::nullopt };
    const QImage doubled = SpurChartImage(chart, scene, QSize(640, 400), 2);
    EXPECT_EQ(doubled.size(), QSize(1280, 800));
    EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(640, 400));
}

} // namespace
} // namespace plan_window
