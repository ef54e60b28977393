// What a run shows, written out for the tests from the window's design, apart from the program's
// own tables: the frequency window and the nine spectral components with their formulas, lines
// and marker labels. A fault in the program's tables shows up as a difference from these.
#pragma once

#include "toolkit/color.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace support {

struct WrittenOutWindow {
    double freqMin;
    double freqMax;
};

// The window's ends as the design states them: 1 MHz above the higher of 3*F1 and 2*F2; 1 MHz
// below the lower of F2 - F1 and 2*F1 - F2 when neither is negative, else below F1; never
// below 0.
inline WrittenOutWindow WindowOf(double f1, double f2)
{
    const double top = 2 * f2 > 3 * f1 ? 2 * f2 : 3 * f1;
    const double im2 = f2 - f1;
    const double im3 = 2 * f1 - f2;
    double low = f1;
    if (!(im2 < 0) && !(im3 < 0))
        low = im3 < im2 ? im3 : im2;
    const double bottom = low - 1;
    return { bottom > 0 ? bottom : 0.0, top + 1 };
}

// The chart column of frequency p: 31 + ((p - FreqMin) * 5) / TickStep rounded half to even, or
// none where the window is empty, reversed or infinite, or the column leaves the 16-bit range.
inline std::optional<int> ColumnOf(const WrittenOutWindow& window, double p)
{
    const double tickStep = (window.freqMax - window.freqMin) / 100;
    if (!(tickStep > 0) || std::isinf(tickStep))
        return std::nullopt;
    const double quotient = ((p - window.freqMin) * 5.0) / tickStep;
    if (!std::isfinite(quotient))
        return std::nullopt;
    const double column = 31 + std::nearbyint(quotient);
    if (column < std::numeric_limits<std::int16_t>::min()
        || column > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(column);
}

// One row of the result table: what Ausgabe<k> and Wert<k> show.
struct WrittenOutRow {
    const char* expression;
    double (*value)(double f1, double f2, const WrittenOutWindow& window);
    const char* negativeText;
    const char* zeroText; // none: a zero shows as 0.000
};

inline constexpr std::array<WrittenOutRow, 8> WrittenOutRows { {
    { "f2 - f1 ", [](double f1, double f2, const WrittenOutWindow&) { return f2 - f1; }, " < 0  ",
        nullptr },
    { "2*f1 - f2 ", [](double f1, double f2, const WrittenOutWindow&) { return 2 * f1 - f2; },
        " < 0  ", "  0!  " },
    { "2*f2 - f1 ", [](double f1, double f2, const WrittenOutWindow&) { return 2 * f2 - f1; },
        "  < 0  ", nullptr },
    { "f1 + f2 ", [](double f1, double f2, const WrittenOutWindow&) { return f1 + f2; }, " < 0  ",
        nullptr },
    { "2*f1 ", [](double f1, double, const WrittenOutWindow&) { return 2 * f1; }, "  < 0  ",
        nullptr },
    { "2*f2 ", [](double, double f2, const WrittenOutWindow&) { return 2 * f2; }, " < 0  ",
        nullptr },
    { "3*f1 ", [](double f1, double, const WrittenOutWindow&) { return 3 * f1; }, " < 0  ",
        nullptr },
    { "Teilung",
        [](double, double, const WrittenOutWindow& window) {
            const double span = window.freqMax - window.freqMin;
            return span / 100;
        },
        " < 0  ", nullptr },
} };

// The window's seven products: the result table without its last row, the window's span.
inline constexpr std::span<const WrittenOutRow> WrittenOutProducts { WrittenOutRows.data(),
    WrittenOutRows.size() - 1 };

// A product's expression as the table writes it, without the blank that ends it.
inline std::string_view NotationOf(const WrittenOutRow& row)
{
    std::string_view expression = row.expression;
    expression.remove_suffix(1);
    return expression;
}

struct WrittenOutComponent {
    const char* titleLabel;
    const char* valueLabel;
    const char* notation; // of the product, as the result table writes it
    double (*value)(double f1, double f2);
    bool guarded;
    int lineTop; // the line covers the rows from here down to 171
    toolkit::Color pen;
    const char* titleText;
    int valueShift;
    bool showUnit;
};

// In drawing order.
inline constexpr std::array<WrittenOutComponent, 9> WrittenOutComponents { {
    { "LIM2OT", "LIM2O", "f1 + f2", [](double f1, double f2) { return f1 + f2; }, true, 128,
        { 0, 0, 255 }, "IM2 ", 10, true },
    { "LF1T", "LF1", "f1", [](double f1, double) { return f1; }, false, 12, { 255, 0, 0 }, "F1 ",
        20, false },
    { "LF2T", "LF2", "f2", [](double, double f2) { return f2; }, false, 12, { 255, 0, 0 }, "F2 ",
        20, false },
    { "LIM3OT", "LIM3O", "2*f2 - f1", [](double f1, double f2) { return 2 * f2 - f1; }, false, 150,
        { 255, 0, 255 }, "IM3", 10, true },
    { "LIM3UT", "LIM3U", "2*f1 - f2", [](double f1, double f2) { return 2 * f1 - f2; }, true, 150,
        { 255, 0, 255 }, "IM3", 10, true },
    { "LIM2UT", "LIM2U", "f2 - f1", [](double f1, double f2) { return f2 - f1; }, true, 128,
        { 0, 0, 255 }, "IM2", 10, true },
    { "LO2F1T", "LO2F1", "2*f1", [](double f1, double) { return 2 * f1; }, false, 142,
        { 128, 128, 128 }, "2*F1", 10, true },
    { "LO2F2T", "LO2F2", "2*f2", [](double, double f2) { return 2 * f2; }, false, 72,
        { 128, 128, 128 }, "2*F2", 10, true },
    { "LO3F1T", "LO3F1", "3*f1", [](double f1, double) { return 3 * f1; }, false, 88,
        { 128, 128, 128 }, "3*F1", 10, true },
} };

} // namespace support
