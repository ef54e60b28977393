// Number formatting and parsing as the program shows and reads numbers. Pure functions: no locale
// or global setting reaches them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

// Fixed-point text of value with exactly `decimals` digits after the point, right-aligned by
// blanks in `width` characters and never cut. The value is first taken to 18 significant digits,
// then rounded at the last decimal by the next digit alone (halves away from zero). "-" stands
// before every negative value, also one that rounds to zero. From 10^36 on the text is in
// exponent form; values that are not finite give "Inf", "-Inf" or "NaN".
std::string FormatFixed(double value, int width, int decimals);

// The number in text: leading blanks, optional sign, digits with an optional point, an optional
// exponent (decimal, or "$" and hex digits) within +-4998. Anything else, and a well-formed number
// beyond the double range, gives 0.
double ParseNumber(std::string_view text);

// The same grammar, but text that is not a number (or lies beyond the double range) gives nothing
// instead of 0, for callers that must tell the user.
std::optional<double> ReadNumber(std::string_view text);

// A number as ParseNumber's grammar reads it, before any rounding: (-1)^negative * 0.digits *
// 10^exponent. The digits carry no leading zero (trailing zeros stay); they are empty for zero.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// The one scanner of that grammar, which ParseNumber, ReadNumber and the exact reader of the
// planner share; nothing where the text is not a number. Blanks before the number are skipped.
std::optional<DecimalNumber> ScanNumber(std::string_view text);

// The nearest integer, ties to the even neighbour; beyond the 32-bit range the nearest end of
// that range, and 0 for NaN.
std::int32_t RoundHalfEven(double x);

} // namespace analysis
