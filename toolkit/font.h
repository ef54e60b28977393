// A control's font: face, character height in pixels (without internal leading), style, colour.
#pragma once

#include "color.h"

#include <string_view>

namespace toolkit {

struct Font {
    std::string_view name = "Arial";
    int pixelSize = 13;
    bool bold = false;
    Color color = clBlack;

    constexpr bool operator==(const Font&) const = default;
};

// Font sizes in points hold for a screen of 96 pixels per inch: 8 points are 11 pixels.
constexpr int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

} // namespace toolkit
