// Colours as the program names them: RGB triples and the fixed system colours.
#pragma once

#include <cstdint>

namespace toolkit {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color clBlack { 0, 0, 0 };
inline constexpr Color clSilver { 192, 192, 192 };
inline constexpr Color clGray { 128, 128, 128 };
inline constexpr Color clAqua { 0, 255, 255 };
inline constexpr Color clNavy { 0, 0, 128 };
inline constexpr Color clBlue { 0, 0, 255 };
inline constexpr Color clPurple { 128, 0, 128 };
inline constexpr Color clRed { 255, 0, 0 };
inline constexpr Color clFuchsia { 255, 0, 255 };
inline constexpr Color clYellow { 255, 255, 0 };
inline constexpr Color clWhite { 255, 255, 255 };

// The desktop colours are fixed to the classic desktop scheme, so that every pixel of the window
// is the same on every machine.
inline constexpr Color clWindow { 255, 255, 255 };
inline constexpr Color clBtnFace { 192, 192, 192 };
inline constexpr Color clBtnShadow { 128, 128, 128 };
inline constexpr Color clBtnHighlight { 255, 255, 255 };
inline constexpr Color clInactiveBorder { 192, 192, 192 };

} // namespace toolkit
