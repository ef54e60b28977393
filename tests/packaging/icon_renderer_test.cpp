/*
 * Checks how icon pictures are scaled to pixel sizes: an exact copy at the stored size and
 * nearest-neighbour blocks at whole multiples. For other sizes it checks the dot spans
 * DotAlongAxis gives, which must tile each axis and mirror about its middle. The program icon is
 * checked for left-right symmetry and equal strokes, and the application icon for being the
 * picture lifted one stored row.
 */
#include "packaging/icon_renderer.h"
#include "window/layout.h"

#include <QColor>
#include <array>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>

namespace {

using packaging::DotAlongAxis;
using packaging::RenderIcon;

// A tiny picture with a canvas colour, a line, a lone pixel and a transparent hole ('.' is in no
// palette entry).
constexpr std::array<std::string_view, 4> tinyRows { "aara", "aara", "aka.", "aaaa" };
constexpr std::array<std::pair<char, toolkit::Color>, 3> tinyPalette { {
    { 'a', toolkit::clAqua },
    { 'r', toolkit::clRed },
    { 'k', toolkit::clBlack },
} };
constexpr toolkit::IconSpec tinyIcon { 4, tinyRows, tinyPalette };

// The colour with full alpha, as qRgb makes it, for comparing rendered pixels.
QRgb Opaque(toolkit::Color color)
{
    return qRgb(color.red, color.green, color.blue);
}

TEST(IconRenderer, AtItsOwnSizeThePictureIsCopiedPixelForPixel)
{
    const QImage image = RenderIcon(tinyIcon, 4);
    ASSERT_EQ(image.size(), QSize(4, 4));
    EXPECT_EQ(image.pixel(0, 0), Opaque(toolkit::clAqua));
    EXPECT_EQ(image.pixel(2, 0), Opaque(toolkit::clRed));
    EXPECT_EQ(image.pixel(2, 1), Opaque(toolkit::clRed));
    EXPECT_EQ(image.pixel(1, 2), Opaque(toolkit::clBlack));
    EXPECT_EQ(image.pixel(2, 2), Opaque(toolkit::clAqua));
    EXPECT_EQ(qAlpha(image.pixel(3, 2)), 0) << "a character outside the palette is transparent";
}

TEST(IconRenderer, WholeMultiplesAreNearestNeighbourEnlargements)
{
    const QImage original = RenderIcon(window::MainWindowIcon(), 32);
    for (int size : { 64, 128 }) {
        // FastTransformation scales by nearest neighbour, so at 64 each source dot becomes a
        // 2-by-2 block and at 128 a 4-by-4 one.
        const QImage enlarged
            = original.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(RenderIcon(window::MainWindowIcon(), size), enlarged) << size;
    }
}

struct DotCase {
    const char* name;
    int index;
    int sourceSize;
    int targetSize;
    int start;
    int width;
};

TEST(IconRenderer, DotsAlongAnAxis)
{
    // At 48 the middle dots 15 and 16 take pixels 22 to 23 and 24 to 25, mirrors of each other
    // since 48 - 24 - 2 = 22; at 16, dot 31 takes the last pixel, 15.
    constexpr DotCase cases[] = {
        { "same size", 5, 32, 32, 5, 1 },
        { "double", 5, 32, 64, 10, 2 },
        { "one and a half, near edge", 0, 32, 48, 0, 2 },
        { "one and a half, far edge", 31, 32, 48, 46, 2 },
        { "one and a half, left of middle", 15, 32, 48, 22, 2 },
        { "one and a half, right of middle", 16, 32, 48, 24, 2 },
        { "smaller than the source", 31, 32, 16, 15, 1 },
    };
    for (const DotCase& c : cases) {
        const packaging::DotSpan dot = DotAlongAxis(c.index, c.sourceSize, c.targetSize);
        EXPECT_EQ(dot.start, c.start) << c.name;
        EXPECT_EQ(dot.width, c.width) << c.name;
    }
}

// Lines must stay unbroken and the picture must keep its mirror symmetry at every size.
TEST(IconRenderer, DotsCoverTheAxisWithoutGapsAndMirrorAboutTheMiddle)
{
    for (int size : { 32, 48, 64, 128 }) {
        int reached = 0;
        for (int i = 0; i < 32; ++i) {
            const packaging::DotSpan dot = DotAlongAxis(i, 32, size);
            const packaging::DotSpan mirror = DotAlongAxis(31 - i, 32, size);
            // Each span must begin at or before the end of the last, so neighbouring spans leave
            // no pixel uncovered.
            EXPECT_LE(dot.start, reached) << "gap before dot " << i << " at size " << size;
            // A span at start with width w mirrors to one starting at size - start - w: at 48, dot
            // 0 (start 0, width 2) mirrors dot 31 at 46.
            EXPECT_EQ(mirror.start, size - dot.start - dot.width) << i << " at size " << size;
            reached = dot.start + dot.width;
        }
        EXPECT_EQ(reached, size) << size;
    }
}

TEST(IconRenderer, ProgramIconIsSymmetricWithEvenStrokesAtEverySize)
{
    for (int size : { 32, 48, 64, 128 }) {
        const QImage image = RenderIcon(window::MainWindowIcon(), size);
        // One pixel per 32 of size, rounded half up, at least 1: 32 gives 1, 48 gives 2, 64 gives
        // 2 and 128 gives 4.
        const int stroke = std::max(1, size / 32 + (size % 32 >= 16 ? 1 : 0));
        for (int y = 0; y < size; ++y) {
            // The top-left pixel is taken as the canvas; any other colour counts as line, and a
            // run is measured where a canvas pixel ends it.
            const QRgb canvas = image.pixel(0, 0);
            int run = 0;
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(image.pixel(x, y), image.pixel(size - 1 - x, y))
                    << "not symmetric at (" << x << ", " << y << "), size " << size;
                if (image.pixel(x, y) != canvas) {
                    ++run;
                } else if (run > 0) {
                    ASSERT_EQ(run, stroke)
                        << "line at x " << x - run << ", y " << y << ", size " << size;
                    run = 0;
                }
            }
        }
    }
}

// The installed icons are the application icon: the picture one stored row higher, the bottom row
// transparent.
TEST(IconRenderer, ApplicationIconIsThePictureOneRowHigherWithATransparentBottomRow)
{
    for (int size : { 32, 64, 128 }) {
        // One stored row of the 32-row picture spans size / 32 pixels: 2 at 64, 4 at 128.
        const int row = size / 32;
        const QImage picture = RenderIcon(window::MainWindowIcon(), size);
        const QImage application = packaging::RenderApplicationIcon(window::MainWindowIcon(), size);
        EXPECT_EQ(application.copy(0, 0, size, size - row), picture.copy(0, row, size, size - row))
            << size;
        for (int y = size - row; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(qAlpha(application.pixel(x, y)), 0) << x << ", " << y << " at " << size;
        }
        // At the left edge the row just above the transparent band is opaque, so the band there is
        // no taller than one stored row.
        EXPECT_EQ(qAlpha(application.pixel(0, size - row - 1)), 255) << size;
    }
}

} // namespace
