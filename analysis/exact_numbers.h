// The planner's quantities as text: frequencies, ranges and products read exactly with the
// window's number grammar, and fractions written exactly; what to accept is left to the callers.
#pragma once

#include "analysis/fraction.h"
#include "analysis/frequency_plan.h"
#include "analysis/mixer_products.h"

#include <optional>
#include <string>
#include <string_view>

namespace analysis {

// A frequency in MHz in the grammar of ReadNumber, a comma standing for the point, whose value
// lies from 0 to 10^6 and is a whole number of 10^-9 (nine decimals at most, trailing zeros and
// exponents allowed: "1.5000000000" and "15E-1" are 3/2). Nothing for any other text or value.
std::optional<Fraction> ReadExactFrequency(std::string_view text);

// "A:B", two such frequencies with A below B.
std::optional<Interval> ReadExactRange(std::string_view text);

// "A:B" as above, or one frequency A, the range from A to A.
std::optional<Interval> ReadExactRangeOrPoint(std::string_view text);

// A product up to the order (1 to 25), written as the product list writes it ("f2 - f1", "2*f1 -
// f2", the blanks optional, in either case, either way round) or as "M,N". Given back as the list
// writes its pair (m > 0, or m = 0 and n > 0), so that "f2 - f1", "f1-f2", "-1,1" and "1,-1" are
// all (1, -1).
std::optional<MixerProduct> ReadProduct(std::string_view text, int order);

// "p/q" in lowest terms, "p" for a whole number; "-" before a negative value.
std::string FractionText(const Fraction& value);

enum class Rounding {
    Down, // towards minus infinity
    Up, // towards plus infinity
    Nearest, // a tie to the even last digit, as printf's "%.6f" rounds an exact value
};

// The value with six decimals, "105.333333"; "-" only before a value that stays negative.
std::string SixDecimals(const Fraction& value, Rounding rounding);

// The value as a plain decimal without trailing zeros, exact for a multiple of 10^-10 (each of the
// planner's frequencies and the middle of two), else to the nearest 10^-10: "103",
// "145.0000000005".
std::string DecimalText(const Fraction& value);

// The printed ends of a free range, which hold only free values: the smallest and the largest
// multiple of 10^-6 inside the range, an open end excluded, so that an open end moves at least
// one step into the range. Nothing where the range holds no such multiple.
struct PrintedRange {
    std::string from;
    std::string to;
};
std::optional<PrintedRange> PrintedFreeRange(const FreeRange& range);

// The ends of a range as the planner's reports and window write them: a free range's as
// PrintedFreeRange, or exactly (FractionText) where it holds no multiple of 10^-6; a forbidden
// range's to six decimals rounded outwards, so that they hold all of it.
PrintedRange PrintedEnds(const FreeRange& range);
PrintedRange PrintedEnds(const ForbiddenRange& range);

} // namespace analysis
