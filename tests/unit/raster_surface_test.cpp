/*
 * Checks line and text drawing on the recording test surface. A line covers its start pixel but
 * not its end, is clipped at every edge, copes with ends at the extremes of int, draws nothing
 * when it has no length or lies wholly outside, and leaves the pen at its end. Text moves the pen
 * along by its width. Pixel reads nullopt for a pixel never drawn, which is how an undrawn end
 * shows up.
 */
#include "tests/support/recording_surface.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using support::RecordingSurface;
using toolkit::clRed;

// Describes a single line and two probe pixels; every case also checks that the pen ends at (x1,
// y1).
struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    int drawnX, drawnY; // a pixel the line covers
    int endX, endY; // a pixel it must leave alone
};

// On a 12 by 12 surface the last line ends past the bottom, so row 11 is drawn while (5, 12), one
// row outside, reads nullopt.
constexpr LineCase LineCases[] = {
    { "rightwards leaves out its end", 2, 5, 8, 5, 7, 5, 8, 5 },
    { "leftwards leaves out its end", 8, 5, 2, 5, 3, 5, 2, 5 },
    { "downwards leaves out its end", 4, 1, 4, 9, 4, 8, 4, 9 },
    { "upwards draws its start", 4, 9, 4, 1, 4, 9, 4, 1 },
    { "diagonal leaves out its end", 0, 0, 5, 5, 4, 4, 5, 5 },
    { "from outside the surface", -20, 6, 3, 6, 0, 6, 3, 6 },
    { "to beyond the surface", 5, 3, 5, 40, 5, 11, 5, 12 },
};

TEST(RasterSurface, LineCoversItsStartButNotItsEnd)
{
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface(12, 12);
        surface.SetPenColor(clRed);
        surface.MoveTo(c.x0, c.y0);
        surface.LineTo(c.x1, c.y1);
        EXPECT_EQ(surface.Pixel(c.drawnX, c.drawnY), clRed);
        EXPECT_EQ(surface.Pixel(c.endX, c.endY), std::nullopt);
        EXPECT_EQ(surface.PenX(), c.x1);
        EXPECT_EQ(surface.PenY(), c.y1);
    }
}

// Every horizontal and vertical line between points around a small surface, in both directions and
// of every length down to zero, covers exactly the pixels from its start up to before its end
// that lie inside.
TEST(RasterSurface, StraightLinesCoverTheirRunUpToTheEndClippedAtEachEdge)
{
    constexpr int SmallWidth = 6;
    constexpr int SmallHeight = 5;
    // Tells whether a straight run from from to to covers at. It is half-open in either direction,
    // with the start included and the end left out, so 5 to 2 covers 3, 4 and 5, and from equal to
    // to covers nothing.
    const auto covers = [](int from, int to, int at) {
        return from < to ? from <= at && at < to : to < at && at <= from;
    };
    for (const bool horizontal : { true, false }) {
        // Rows and columns from one before the surface to one past it, with ends from -2 to 8,
        // reach beyond both sides of the 6 by 5 surface and so exercise clipping at every edge.
        for (int across = -1; across <= (horizontal ? SmallHeight : SmallWidth); ++across) {
            for (int from = -2; from <= 8; ++from) {
                for (int to = -2; to <= 8; ++to) {
                    RecordingSurface surface(SmallWidth, SmallHeight);
                    surface.SetPenColor(clRed);
                    if (horizontal) {
                        surface.MoveTo(from, across);
                        surface.LineTo(to, across);
                    } else {
                        surface.MoveTo(across, from);
                        surface.LineTo(across, to);
                    }
                    std::vector<std::optional<toolkit::Color>> expected(SmallWidth * SmallHeight);
                    for (int y = 0; y < SmallHeight; ++y)
                        for (int x = 0; x < SmallWidth; ++x)
                            if (horizontal ? y == across && covers(from, to, x)
                                           : x == across && covers(from, to, y))
                                expected[y * SmallWidth + x] = clRed;
                    // The whole surface is compared, so a stray pixel anywhere fails the test as
                    // well as a missing one.
                    ASSERT_EQ(surface.Pixels(), expected)
                        << (horizontal ? "row " : "column ") << across << " from " << from << " to "
                        << to;
                }
            }
        }
    }
}

TEST(RasterSurface, StraightLinesAcrossTheWholeCoordinateRangeCoverTheSurface)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
    };
    constexpr Case Cases[] = {
        { "rightwards", INT_MIN, 3, INT_MAX, 3 },
        { "leftwards", INT_MAX, 3, INT_MIN, 3 },
        { "downwards", 3, INT_MIN, 3, INT_MAX },
        { "upwards", 3, INT_MAX, 3, INT_MIN },
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface(12, 12);
        surface.SetPenColor(clRed);
        surface.MoveTo(c.x0, c.y0);
        surface.LineTo(c.x1, c.y1);
        for (int i = 0; i < 12; ++i) {
            // For the horizontal cases x0 is not 3, so i runs along row 3, which must be all red,
            // and along row 4, which must be empty; the vertical cases run down columns 3 and 4
            // instead.
            EXPECT_EQ(surface.Pixel(c.x0 == 3 ? 3 : i, c.y0 == 3 ? 3 : i), clRed) << i;
            EXPECT_EQ(surface.Pixel(c.x0 == 3 ? 4 : i, c.y0 == 3 ? 4 : i), std::nullopt) << i;
        }
    }
}

TEST(RasterSurface, LineToTheCurrentPositionDrawsNothing)
{
    RecordingSurface surface(12, 12);
    surface.MoveTo(3, 3);
    surface.LineTo(3, 3);
    for (const auto& pixel : surface.Pixels())
        EXPECT_EQ(pixel, std::nullopt);
}

TEST(RasterSurface, LineEntirelyOutsideLeavesNoMark)
{
    RecordingSurface surface(12, 12);
    surface.MoveTo(-5, -5);
    surface.LineTo(30000, -5);
    surface.MoveTo(12, 0);
    surface.LineTo(12, 12);
    for (const auto& pixel : surface.Pixels())
        EXPECT_EQ(pixel, std::nullopt);
}

TEST(RasterSurface, TextMovesThePenPastItsWidth)
{
    RecordingSurface surface;
    surface.SetFontSize(8);
    surface.TextOut(10, 4, "abc");
    EXPECT_EQ(surface.PenX(), 10 + 3 * RecordingSurface::CharacterWidth);
    EXPECT_EQ(surface.PenY(), 4);
    ASSERT_EQ(surface.Texts().size(), 1u);
    EXPECT_EQ(surface.Texts()[0].font.pixelSize, 11);
}

} // namespace
