/*
 * Implements a test surface that records drawing instead of showing it: plotted pixels go into a
 * row-major grid of optional colours, and each text call is logged with its font and background,
 * with only its box painted.
 */
#include "tests/support/recording_surface.h"

namespace support {

namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx; "ß" is two
// bytes but counts as one.
int CharacterCount(std::string_view utf8)
{
    int count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

// Every pixel starts empty, so Pixel reports nothing wherever no operation has plotted.
RecordingSurface::RecordingSurface(int width, int height)
    : RasterSurface(
        width, height, toolkit::SurfaceFont { "MS Sans Serif", 11, false, {} }, toolkit::clAqua)
    , pixels_(std::size_t(width) * std::size_t(height))
{
}

std::optional<toolkit::Color> RecordingSurface::Pixel(int x, int y) const
{
    // Coordinates outside the surface give nothing instead of indexing past pixels_.
    if (x < 0 || x >= Width() || y < 0 || y >= Height())
        return std::nullopt;
    return pixels_[std::size_t(y) * std::size_t(Width()) + std::size_t(x)];
}

void RecordingSurface::Plot(int x, int y, toolkit::Color color)
{
    pixels_[std::size_t(y) * std::size_t(Width()) + std::size_t(x)] = color;
}

int RecordingSurface::RenderText(int x, int y, std::string_view text)
{
    texts_.push_back({ x, y, std::string(text), Font(), BackgroundColor() });
    // For example, "abc" with a CharacterWidth of 6 gives a box 18 pixels wide; the loops clip
    // that box to the surface.
    const int width = CharacterWidth * CharacterCount(text);
    for (int row = y; row < y + Font().pixelSize; ++row)
        for (int column = x; column < x + width; ++column)
            if (column >= 0 && column < Width() && row >= 0 && row < Height())
                Plot(column, row, BackgroundColor());
    return width;
}

} // namespace support
