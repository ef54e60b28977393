// The canvas rules of the drawing surface, kept apart from where the pixels go: pen, current
// position, exact lines and clipping, and the font and colour state. A subclass stores pixels and
// renders text; it also supplies the control operations.
#pragma once

#include "toolkit/font.h"
#include "toolkit/surface.h"

#include <string>

namespace toolkit {

class RasterSurface : public Surface {
public:
    RasterSurface(int width, int height, SurfaceFont font, Color color);

    void SetPenColor(Color color) override { pen_ = color; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;

    void SetFontName(std::string_view name) override;
    void SetFontSize(int points) override;
    void SetFontBold(bool bold) override;
    void SetFontColor(Color color) override;
    void SetColor(Color color) override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color PenColor() const { return pen_; }
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    const SurfaceFont& Font() const { return font_; }
    Color BackgroundColor() const { return color_; }

protected:
    // Called only for pixels inside the surface.
    virtual void Plot(int x, int y, Color color) = 0;
    // A straight run of count > 0 pixels from (x, y) rightwards or downwards, all inside the
    // surface. Plots each pixel; a subclass that stores pixels can fill the run at once.
    virtual void PlotRow(int x, int y, int count, Color color);
    virtual void PlotColumn(int x, int y, int count, Color color);
    // Renders the text with its top-left corner at (x, y) on an opaque box and returns its width.
    virtual int RenderText(int x, int y, std::string_view text) = 0;
    // Told after any change of font or colour, for a subclass that caches them.
    virtual void FontChanged() { }

private:
    void PlotClipped(int x, int y, Color color);
    void PlotStraight(int x0, int y0, int x, int y);

    int width_;
    int height_;
    SurfaceFont font_;
    Color color_;
    Color pen_ = clBlack;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace toolkit
