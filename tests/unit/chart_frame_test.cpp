/*
 * Tests DrawChartFrame on a fresh RecordingSurface of the default chart size with the main
 * geometry. A table of pixels, each with a colour or nothing, pins the frame's edges, ticks, level
 * lines and title box. Further tests check the title's text record and the surface being moved to
 * left 31. The last test shows that earlier drawing is wiped inside the chart but kept below it.
 */
#include "analysis/chart_frame.h"
#include "tests/support/recording_surface.h"
#include "window/run_controls.h"

#include <gtest/gtest.h>

namespace {

using support::RecordingSurface;
using toolkit::Color;

// These colours are given as red, green, blue. TitleBox is the background recorded with the title
// text.
constexpr Color Black { 0, 0, 0 };
constexpr Color White { 255, 255, 255 };
constexpr Color LabelledTick { 200, 0, 250 };
constexpr Color LevelLine { 144, 144, 255 };
constexpr Color TitleBox { 0, 0, 250 };

struct PixelCase {
    const char* name;
    int x, y;
    std::optional<Color> expected; // nullopt: nothing drawn there
};

// Many cases pair a pixel with its neighbour just beyond it, such as a long level tick reaching x
// = 24 but not 23, so a line or tick one pixel too long or short fails one case of the pair.
const PixelCase FramePixels[] = {
    { "top edge", 300, 0, Black },
    { "baseline", 300, 172, Black },
    { "plotting area", 330, 100, White },
    { "plotting area at the last column of the ticks", 530, 100, White },
    { "labelled tick on the baseline", 331, 172, LabelledTick },
    { "labelled tick's last row", 331, 178, LabelledTick },
    { "first labelled tick", 81, 178, LabelledTick },
    { "last labelled tick", 481, 178, LabelledTick },
    { "short tick's last row", 336, 176, Black },
    { "below a short tick", 336, 177, std::nullopt },
    { "first tick is long and black", 31, 178, Black },
    { "closing tick", 530, 178, Black },
    { "no tick at the axis end", 531, 173, std::nullopt },
    { "long level tick's far end", 24, 92, Black },
    { "beyond a long level tick", 23, 92, std::nullopt },
    { "short level tick on the left edge", 31, 96, Black },
    { "beyond a short level tick", 26, 96, std::nullopt },
    { "last level tick lies on the top row", 27, 0, Black },
    { "beyond the last level tick", 26, 0, std::nullopt },
    { "level line crossing the left edge", 31, 52, LevelLine },
    { "level line's last pixel", 529, 52, LevelLine },
    { "level line stops short of the last column", 530, 52, White },
    { "left edge", 31, 101, Black },
    { "title box over the frame's corner", 31, 0, TitleBox },
    { "title box over the top edge", 40, 0, TitleBox },
    { "top row at the closing column", 530, 0, Black },
    { "below the top row at the closing column", 530, 1, White },
    { "above the baseline at the closing column", 530, 171, White },
    { "baseline at the closing column", 530, 172, Black },
    { "right edge, top", 531, 0, Black },
    { "right edge", 531, 100, Black },
    { "right edge on the baseline", 531, 172, Black },
    { "left of the chart", 10, 100, std::nullopt },
    { "below the chart", 200, 178, std::nullopt },
};

// The surface starts empty, so an expected nothing proves the frame left that pixel untouched.
TEST(ChartFrame, DrawsFrameTicksLevelLinesAndTitle)
{
    RecordingSurface surface;
    analysis::DrawChartFrame(surface, window::MainChartGeometry);
    for (const PixelCase& c : FramePixels)
        EXPECT_EQ(surface.Pixel(c.x, c.y), c.expected)
            << c.name << " at (" << c.x << ", " << c.y << ")";
}

TEST(ChartFrame, WritesTheTitleInItsFontAndMovesTheSurfaceToItsPlace)
{
    RecordingSurface surface;
    // Starting from 42 shows that the move to 31 is done by DrawChartFrame and is not the
    // surface's default of 0.
    surface.SetLeft(42);
    analysis::DrawChartFrame(surface, window::MainChartGeometry);

    EXPECT_EQ(surface.Left(), 31);
    ASSERT_EQ(surface.Texts().size(), 1u);
    const support::TextOutput& title = surface.Texts()[0];
    EXPECT_EQ(title.x, 31);
    EXPECT_EQ(title.y, 0);
    EXPECT_EQ(title.text, "Spektrum");
    // This differs from the font the RecordingSurface constructor sets, so a match shows that
    // DrawChartFrame chose it.
    EXPECT_EQ(title.font, (toolkit::SurfaceFont { "Arial", 11, true, toolkit::clYellow }));
    EXPECT_EQ(title.background, TitleBox);
}

TEST(ChartFrame, WipesTheLastRunsLinesInsideTheChartOnly)
{
    RecordingSurface surface;
    // A red line over the surface's full height is drawn before the frame. Row 100 turns white and
    // row 0 becomes the black top edge, while row 178 below the chart stays red.
    surface.SetPenColor(toolkit::clRed);
    surface.MoveTo(200, 0);
    surface.LineTo(200, 179);
    analysis::DrawChartFrame(surface, window::MainChartGeometry);

    EXPECT_EQ(surface.Pixel(200, 100), White);
    EXPECT_EQ(surface.Pixel(200, 0), Black);
    EXPECT_EQ(surface.Pixel(200, 178), toolkit::clRed);
}

} // namespace
