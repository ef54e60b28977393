// The drawing surface and its canvas: pixel coordinates from the surface's top-left corner,
// everything clipped to the surface.
#pragma once

#include "toolkit/controls.h"

#include <string_view>

namespace toolkit {

class Surface : public Control {
public:
    virtual void SetPenColor(Color color) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A solid one-pixel line in the pen colour from the current position up to, but not
    // including, (x, y); (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // The text with its top-left corner at (x, y), in the surface's font, on an opaque box of the
    // surface's colour; (x + text width, y) becomes the current position.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    virtual void SetFontName(std::string_view name) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetFontColor(Color color) = 0;
    // The background of text written on the surface; the surface paints no background itself.
    virtual void SetColor(Color color) = 0;
};

} // namespace toolkit
