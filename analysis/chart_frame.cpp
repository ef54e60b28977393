#include "analysis/chart_frame.h"

#include <array>
#include <string_view>

namespace analysis {

namespace {

using toolkit::Color;
using toolkit::Surface;

constexpr int LongTick = 8;
constexpr int ShortTick = 5;
constexpr int TicksPerLabel = 10;

const Color PlotAreaColor = toolkit::clWhite;
const Color FrameColor = toolkit::clBlack;
const Color LabelledTickColor { 200, 0, 250 };
const Color LevelLineColor { 144, 144, 255 };

// One vertical line for each column from FreqMin's on; the ones beyond the surface leave no mark.
void DrawPlottingArea(Surface& surface, const ChartGeometry& g)
{
    constexpr int PlottingColumns = 530;
    for (int i = 0; i < PlottingColumns; ++i) {
        const int x = g.originX + i;
        surface.MoveTo(x, g.baselineY);
        surface.SetPenColor(PlotAreaColor);
        surface.LineTo(x, g.originY);
    }
}

void DrawFrame(Surface& surface, const ChartGeometry& g)
{
    surface.SetPenColor(FrameColor);
    surface.MoveTo(g.originX, g.originY);
    surface.LineTo(g.originX + g.width, g.originY);
    surface.LineTo(g.originX + g.width, g.baselineY);
    surface.LineTo(g.originX, g.baselineY);
    // FreqMin's column must stand where the axis labels expect it in the window.
    surface.SetLeft(g.originX);
    surface.LineTo(g.originX, g.originY);
}

// 100 ticks below the baseline; every tenth is long, and those that carry an axis label other
// than the first are coloured.
void DrawFrequencyTicks(Surface& surface, const ChartGeometry& g)
{
    for (int n = 0; n < 100; ++n) {
        const int x = g.originX + n * static_cast<int>(g.TickPixels());
        const bool labelled = n % TicksPerLabel == 0;
        surface.SetPenColor(labelled && n > 0 ? LabelledTickColor : FrameColor);
        surface.MoveTo(x, g.baselineY);
        surface.LineTo(x, g.baselineY + (labelled ? LongTick : ShortTick));
    }
    // The closing tick stands in for the axis end, which lies at the surface's edge.
    const int closingColumn = g.originX + g.width - 1;
    surface.SetPenColor(FrameColor);
    surface.MoveTo(closingColumn, g.baselineY);
    surface.LineTo(closingColumn, g.baselineY + LongTick);
}

// A tick every 2 dB (4 rows) left of the frame, long every 20 dB, up to the top row.
void DrawLevelTicks(Surface& surface, const ChartGeometry& g)
{
    constexpr int RowsPerTick = 4;
    surface.SetPenColor(FrameColor);
    for (int n = 0; g.baselineY - n * RowsPerTick >= 0; ++n) {
        const int y = g.baselineY - n * RowsPerTick;
        const int length = n % TicksPerLabel == 0 ? LongTick : ShortTick;
        surface.MoveTo(g.originX, y);
        surface.LineTo(g.originX - length, y);
    }
}

// The 0, -20, -40 and -60 dBm lines; they stop one column short of the closing tick.
void DrawLevelLines(Surface& surface, const ChartGeometry& g)
{
    static constexpr std::array LevelLineRows { 132, 92, 52, 12 };
    for (const int y : LevelLineRows) {
        surface.SetPenColor(LevelLineColor);
        surface.MoveTo(g.originX, y);
        surface.LineTo(g.originX + g.width - 1, y);
    }
    surface.SetPenColor(FrameColor);
}

struct TitleStyle {
    std::string_view fontName;
    int points;
    bool bold;
    Color background;
    Color text;
};

const TitleStyle TitleLook { "Arial", 8, true, { 0, 0, 250 }, toolkit::clYellow };

// Written over the frame's top-left corner; its opaque box covers the corner.
void DrawTitle(Surface& surface, const ChartGeometry& g)
{
    surface.SetFontName(TitleLook.fontName);
    surface.SetFontSize(TitleLook.points);
    surface.SetFontBold(TitleLook.bold);
    surface.SetColor(TitleLook.background);
    surface.SetFontColor(TitleLook.text);
    surface.TextOut(g.originX, g.originY, "Spektrum");
}

} // namespace

void DrawChartFrame(Surface& surface, const ChartGeometry& geometry)
{
    DrawPlottingArea(surface, geometry);
    DrawFrame(surface, geometry);
    DrawFrequencyTicks(surface, geometry);
    DrawLevelTicks(surface, geometry);
    DrawLevelLines(surface, geometry);
    DrawTitle(surface, geometry);
}

} // namespace analysis
