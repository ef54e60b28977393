/*
 * Checks the drawing of the spectral lines. For a pair of inputs, each component is drawn as a
 * vertical line of its colour and height at its column, down to just above the baseline at row
 * 172. Its two marker labels are placed, captioned and shown, or both hidden when the component is
 * not drawn. The fixture binds the run controls to a fake window and draws on that window's
 * PaintBox1 surface. Components drawn later cover earlier ones that share a column, which several
 * cases rely on.
 */
#include "analysis/analysis_run.h"
#include "analysis/spectral_lines.h"
#include "tests/support/fake_window.h"
#include "window/run_controls.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using support::FakeWindow;
using toolkit::Color;

constexpr Color Blue { 0, 0, 255 };
constexpr Color Red { 255, 0, 0 };
constexpr Color Fuchsia { 255, 0, 255 };
constexpr Color Gray { 128, 128, 128 };

// The lines are drawn on an empty surface here, so that "not drawn" is visible.
struct SpectralFixture : ::testing::Test {
    FakeWindow window;
    analysis::RunControls controls = window::BindRunControls(window, window);
    // Bound once, so every Draw in a test paints on the same surface and the same labels.
    support::RecordingSurface& surface = window.Surface("PaintBox1");

    void Draw(double f1, double f2)
    {
        analysis::DrawSpectralLines(f1, f2, analysis::ComputeFrequencyWindow(f1, f2),
            controls.geometry, surface, controls.markers);
    }
    // The colour of each row from top to bottom over [top, bottom].
    void ExpectColumn(int x, int top, int bottom, std::optional<Color> colour)
    {
        // Both ends are inclusive, so a top equal to the bottom checks a single pixel.
        for (int y = top; y <= bottom; ++y)
            EXPECT_EQ(surface.Pixel(x, y), colour) << "at (" << x << ", " << y << ")";
    }
};

struct LineCase {
    const char* component;
    int x;
    int top; // the baseline 172 stays undrawn below every line
    Color colour;
};

TEST_F(SpectralFixture, StartUpInputsDrawNineLinesAtTheirColumnsAndLevels)
{
    const LineCase ExpectedLines[] = {
        { "upper IM2", 381, 128, Blue },
        { "F1", 181, 12, Red },
        { "F2", 214, 12, Red },
        { "upper IM3", 248, 150, Fuchsia },
        { "lower IM3", 148, 150, Fuchsia },
        { "lower IM2", 48, 128, Blue },
        { "2*F1", 348, 142, Gray },
        { "2*F2", 414, 72, Gray },
        { "3*F1", 514, 88, Gray },
    };
    Draw(10, 12);
    for (const LineCase& line : ExpectedLines) {
        SCOPED_TRACE(line.component);
        // The pixel just above each line must stay undrawn, which pins the line's top exactly.
        ExpectColumn(line.x, line.top - 1, line.top - 1, std::nullopt);
        ExpectColumn(line.x, line.top, 171, line.colour);
        ExpectColumn(line.x, 172, 172, std::nullopt);
    }
}

struct MarkerCase {
    const char* label;
    int left;
    const char* caption;
};

TEST_F(SpectralFixture, StartUpInputsPlaceAndCaptionEveryMarker)
{
    // Each text label sits 24 pixels right of its component's column and each value label 10
    // right, so the upper IM2 at column 381 gives 405 and 391. The F1 and F2 value labels sit 20
    // right instead, at 201 and 234.
    const MarkerCase ExpectedMarkers[] = {
        { "LIM2OT", 405, "IM2 " },
        { "LIM2O", 391, "22.0 MHz " },
        { "LF1T", 205, "F1 " },
        { "LF1", 201, "10.0" },
        { "LF2T", 238, "F2 " },
        { "LF2", 234, "12.0" },
        { "LIM3OT", 272, "IM3" },
        { "LIM3O", 258, "14.0 MHz " },
        { "LIM3UT", 172, "IM3" },
        { "LIM3U", 158, "8.0 MHz " },
        { "LIM2UT", 72, "IM2" },
        { "LIM2U", 58, "2.0 MHz " },
        { "LO2F1T", 372, "2*F1" },
        { "LO2F1", 358, "20.0 MHz " },
        { "LO2F2T", 438, "2*F2" },
        { "LO2F2", 424, "24.0 MHz " },
        { "LO3F1T", 538, "3*F1" },
        { "LO3F1", 524, "30.0 MHz " },
    };
    Draw(10, 12);
    for (const MarkerCase& marker : ExpectedMarkers) {
        SCOPED_TRACE(marker.label);
        const support::FakeLabel& label = window.Label(marker.label);
        EXPECT_EQ(label.Left(), marker.left);
        EXPECT_EQ(label.Caption(), marker.caption);
        EXPECT_TRUE(label.Visible());
    }
}

TEST_F(SpectralFixture, LaterComponentsPaintOverEarlierOnesInTheSameColumn)
{
    // With F1 = 10 and F2 = 20, the lower IM2 equals F1, 2*F1 equals F2, and 3*F1, the upper IM2
    // and the upper IM3 are all 30, so these pairs and triples share columns.
    Draw(10, 20);
    // Lower IM2 over F1.
    ExpectColumn(153, 12, 127, Red);
    ExpectColumn(153, 128, 171, Blue);
    // 2*F1 over F2.
    ExpectColumn(275, 12, 141, Red);
    ExpectColumn(275, 142, 171, Gray);
    // 3*F1, drawn last and longest, hides the upper IM2 and upper IM3 completely.
    ExpectColumn(397, 87, 87, std::nullopt);
    ExpectColumn(397, 88, 171, Gray);
    // The markers of the components sharing column 397 share its offsets too, giving 421 and 407.
    EXPECT_EQ(window.Label("LIM2OT").Left(), 421);
    EXPECT_EQ(window.Label("LIM3OT").Left(), 421);
    EXPECT_EQ(window.Label("LIM2O").Left(), 407);
    EXPECT_EQ(window.Label("LIM3O").Left(), 407);
}

TEST_F(SpectralFixture, ZeroF1DrawsItsHarmonicsOnTheLeftEdge)
{
    Draw(0, 5);
    ExpectColumn(31, 12, 87, Red);
    ExpectColumn(31, 88, 171, Gray);
    // F2 hides the upper IM2; the lower IM2, drawn later, paints its foot blue again.
    ExpectColumn(258, 12, 127, Red);
    ExpectColumn(258, 128, 171, Blue);
}

TEST_F(SpectralFixture, LineAtTheRightEndOfAWideWindowIsSeen)
{
    // 3*F1 is 1200 here; it is drawn at column 531, with its labels 24 and 10 pixels to its right.
    Draw(400, 500);
    ExpectColumn(531, 87, 87, std::nullopt);
    ExpectColumn(531, 88, 171, Gray);
    EXPECT_EQ(window.Label("LO3F1T").Left(), 555);
    EXPECT_EQ(window.Label("LO3F1").Left(), 541);
    EXPECT_EQ(window.Label("LO3F1").Caption(), "1200.0 MHz ");
}

struct HiddenCase {
    const char* name;
    double f1, f2;
    std::vector<const char*> hidden; // every other marker is shown
};

TEST_F(SpectralFixture, ComponentsNotDrawnHideBothMarkersUntilDrawnAgain)
{
    const std::vector<const char*> AllMarkers { "LIM2OT", "LIM2O", "LF1T", "LF1", "LF2T", "LF2",
        "LIM3OT", "LIM3O", "LIM3UT", "LIM3U", "LIM2UT", "LIM2U", "LO2F1T", "LO2F1", "LO2F2T",
        "LO2F2", "LO3F1T", "LO3F1" };
    const HiddenCase Cases[] = {
        { "lower IM3 at zero", 10, 20, { "LIM3UT", "LIM3U" } },
        { "lower IM3 at 1 MHz is drawn", 10, 19, {} },
        { "lower IM3 negative", 0, 5, { "LIM3UT", "LIM3U" } },
        { "upper IM2 negative", -3, 1, { "LIM2OT", "LIM2O", "LIM3UT", "LIM3U" } },
        { "lower IM2 lost in the window's rounding", 1e17, 1.2e17, { "LIM2UT", "LIM2U" } },
        { "empty window", -1, -0.5, AllMarkers },
        { "columns beyond the pixel range", -1e300, 1,
            { "LIM2OT", "LIM2O", "LF1T", "LF1", "LIM3OT", "LIM3O", "LIM3UT", "LIM3U", "LIM2UT",
                "LIM2U", "LO2F1T", "LO2F1", "LO3F1T", "LO3F1" } },
        { "start-up inputs show all again", 10, 12, {} },
    };
    // All the cases draw into one window in turn, so markers hidden by one case must be shown
    // again once their component is drawn; the last case checks that every marker comes back.
    for (const HiddenCase& c : Cases) {
        SCOPED_TRACE(c.name);
        Draw(c.f1, c.f2);
        for (const char* name : AllMarkers) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), std::string_view(name))
                != c.hidden.end();
            EXPECT_EQ(window.Label(name).Visible(), !hidden) << name;
        }
    }
}

TEST_F(SpectralFixture, LowerIM3JustAboveZeroStandsNearTheLeftEdge)
{
    // 2*10 - 19 leaves the lower IM3 at 1 MHz, drawn at column 44 near the left edge and given its
    // marker caption.
    Draw(10, 19);
    ExpectColumn(44, 150, 171, Fuchsia);
    EXPECT_EQ(window.Label("LIM3U").Caption(), "1.0 MHz ");
}

} // namespace
