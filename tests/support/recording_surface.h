// A drawing surface in memory for tests: the canvas rules of RasterSurface, pixels that remember
// whether anything was drawn on them, and a record of every text written.
#pragma once

#include "toolkit/raster_surface.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace toolkit {

// Lets test failures name colours as (r, g, b).
inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << '(' << int(color.red) << ", " << int(color.green) << ", " << int(color.blue) << ')';
}

} // namespace toolkit

namespace support {

struct TextOutput {
    int x = 0;
    int y = 0;
    std::string text;
    toolkit::SurfaceFont font;
    toolkit::Color background;
};

class RecordingSurface : public toolkit::RasterSurface {
public:
    // The chart surface's size in the window.
    static constexpr int SmallWidth = 532;
    static constexpr int SmallHeight = 179;
    // Text is not rendered: its opaque box is this many pixels wide per character and the font's
    // pixel size high, so that a test can find what the box covers.
    static constexpr int CharacterWidth = 6;

    RecordingSurface(int width = SmallWidth, int height = SmallHeight);

    void SetVisible(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }
    void SetLeft(int left) override { left_ = left; }
    int Left() const override { return left_; }

    // Nothing where no operation has drawn, also outside the surface.
    std::optional<toolkit::Color> Pixel(int x, int y) const;
    const std::vector<std::optional<toolkit::Color>>& Pixels() const { return pixels_; }
    const std::vector<TextOutput>& Texts() const { return texts_; }

protected:
    void Plot(int x, int y, toolkit::Color color) override;
    int RenderText(int x, int y, std::string_view text) override;

private:
    std::vector<std::optional<toolkit::Color>> pixels_;
    std::vector<TextOutput> texts_;
    bool visible_ = true;
    int left_ = 0;
};

} // namespace support
