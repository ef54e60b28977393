// A font: face, character height in pixels (without internal leading), style, colour.
#pragma once

#include "toolkit/color.h"

#include <string>
#include <string_view>

namespace toolkit {

template <class Name> struct BasicFont {
    Name name = "Arial";
    int pixelSize = 13;
    bool bold = false;
    Color color = clBlack;

    constexpr bool operator==(const BasicFont&) const = default;
};

// A control's font, from the layout's constant rows: the face is a literal.
using Font = BasicFont<std::string_view>;
// A drawing surface's font, which a run may change: the face is the surface's own.
using SurfaceFont = BasicFont<std::string>;

inline SurfaceFont SurfaceFontOf(const Font& font)
{
    return { std::string(font.name), font.pixelSize, font.bold, font.color };
}

// Font sizes in points hold for a screen of 96 pixels per inch: 8 points are 11 pixels.
constexpr int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

} // namespace toolkit
