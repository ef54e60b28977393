/*
 * Pins the exact text routines: reading frequencies and ranges into Fractions, reading a mixer
 * product from list notation or an m,n pair under an order limit, and writing fractions as p/q, as
 * six rounded decimals, as plain decimals and as the printed ends of a free range. Each test walks
 * a table of cases under SCOPED_TRACE, so a failure names its case.
 */
#include "analysis/exact_numbers.h"
#include "tests/support/plan_printing.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace analysis {
namespace {

// One billionth of a MHz, a millihertz, is the finest step a frequency may take.
constexpr std::int64_t Billion = 1'000'000'000;

TEST(ExactNumbers, ReadsFrequenciesExactlyUpToAMillionMhzInMillihertzSteps)
{
    struct Case {
        const char* name;
        std::string text;
        std::optional<Fraction> expected;
    };
    // Acceptance depends on the value, not on the digits written. "1.5000000000" passes because it
    // is a whole number of steps, while "0.1234567891" and "1E-10" fail. A $ marks a hexadecimal
    // exponent that is still a power of ten: $5 gives 10^5, and $A, ten, gives 10^10, beyond the
    // highest of 1000000. "-0.0" reads as 0, but any value below zero fails.
    const Case cases[] = {
        { "whole", "144", 144 },
        { "point", "144.5", Fraction(289, 2) },
        { "comma for the point", "144,5", Fraction(289, 2) },
        { "not rounded through a double", "0.1", Fraction(1, 10) },
        { "leading blanks and plus", "  +7", 7 },
        { "exponent", "1E3", 1000 },
        { "exponent with comma", "1,5E+2", 150 },
        { "negative exponent", "15E-1", Fraction(3, 2) },
        { "hex exponent", "1E$5", 100000 },
        { "nine decimals", "0.123456789", Fraction(123456789, Billion) },
        { "ten decimals", "0.1234567891", std::nullopt },
        { "ten decimals ending in zero", "1.5000000000", Fraction(3, 2) },
        { "smallest step", "1E-9", Fraction(1, Billion) },
        { "below the smallest step", "1E-10", std::nullopt },
        { "highest", "1000000", 1000000 },
        { "highest by exponent", "0.001E9", 1000000 },
        { "one step beyond the highest", "1000000.000000001", std::nullopt },
        { "hex exponent beyond the highest", "1E$A", std::nullopt },
        { "far beyond", "1" + std::string(40, '0'), std::nullopt },
        { "many leading zeros", std::string(40, '0') + "12.5", Fraction(25, 2) },
        { "zero", "0", 0 },
        { "negative zero", "-0.0", 0 },
        { "negative", "-1", std::nullopt },
        { "negative step", "-1E-9", std::nullopt },
        { "lone point, as the window reads it", ".", 0 },
        { "empty", "", std::nullopt },
        { "letters", "abc", std::nullopt },
        { "two points", "1.2.3", std::nullopt },
        { "two commas", "1,5,3", std::nullopt },
        { "trailing blank", "12 ", std::nullopt },
        { "unit", "12MHz", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadExactFrequency(c.text), c.expected);
    }
}

TEST(ExactNumbers, ReadsRangesWithTheLowEndFirst)
{
    struct Case {
        const char* name;
        std::string text;
        std::optional<Interval> range;
        std::optional<Interval> rangeOrPoint;
    };
    // A range needs its low end strictly below its high end, so equal ends fail both readers. A
    // lone value passes only ReadExactRangeOrPoint, as the zero-width interval [144, 144].
    const Interval band { 144, 146 };
    const Interval point { 144, 144 };
    const Case cases[] = {
        { "range", "144:146", band, band },
        { "commas", "144,0:146,000", band, band },
        { "blank before the high end", "144: 146", band, band },
        { "point", "144", std::nullopt, point },
        { "reversed", "146:144", std::nullopt, std::nullopt },
        { "equal ends", "144:144", std::nullopt, std::nullopt },
        { "low end missing", ":146", std::nullopt, std::nullopt },
        { "high end missing", "144:", std::nullopt, std::nullopt },
        { "three ends", "1:2:3", std::nullopt, std::nullopt },
        { "an end beyond the highest", "1:1000001", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadExactRange(c.text), c.range);
        EXPECT_EQ(ReadExactRangeOrPoint(c.text), c.rangeOrPoint);
    }
}

TEST(ExactNumbers, ReadsAProductAsTheListWritesItOrAsItsPair)
{
    struct Case {
        std::string text;
        int order;
        std::optional<MixerProduct> expected;
    };
    // A product and its negation read alike: "f1 - f2", "-1,1" and "1,-1" all give {1, -1}, and
    // "0,-2" gives {0, 2}, so the first nonzero coefficient comes out positive. The order is |m| +
    // |n|: "2*f1 - f2" is order 3 and fails at order 2, and "4,-2" is order 6 and fails at order
    // 5. Order 26 is refused even for a first-order product.
    const Case cases[] = {
        { "f2 - f1", 5, MixerProduct { 1, -1 } },
        { "f2-f1", 5, MixerProduct { 1, -1 } },
        { "F2 - F1", 5, MixerProduct { 1, -1 } },
        { " 2*F1 -f2 ", 5, MixerProduct { 2, -1 } },
        { "f1 - f2", 5, MixerProduct { 1, -1 } },
        { "2*f1 - f2", 5, MixerProduct { 2, -1 } },
        { "2*f1-f2", 5, MixerProduct { 2, -1 } },
        { "f2 - 2*f1", 5, MixerProduct { 2, -1 } },
        { "f1 + f2", 5, MixerProduct { 1, 1 } },
        { "3*f1", 5, MixerProduct { 3, 0 } },
        { "2*f2", 2, MixerProduct { 0, 2 } },
        { "-1,1", 5, MixerProduct { 1, -1 } },
        { "1,-1", 5, MixerProduct { 1, -1 } },
        { "0,-2", 5, MixerProduct { 0, 2 } },
        { "+2, -1", 5, MixerProduct { 2, -1 } },
        { "3*f1 + 3*f2", 5, std::nullopt }, // order 6
        { "2*f1 - f2", 2, std::nullopt },
        { "4,-2", 5, std::nullopt },
        { "0,0", 5, std::nullopt },
        { "-2147483648,1", 5, std::nullopt },
        { "+-1,1", 5, std::nullopt },
        { "f3", 5, std::nullopt },
        { "2*f1 -- f2", 5, std::nullopt },
        { "1,x", 5, std::nullopt },
        { "1,2,3", 5, std::nullopt },
        { "", 5, std::nullopt },
        { "f2 - f1", 26, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at order " + std::to_string(c.order));
        EXPECT_EQ(ReadProduct(c.text, c.order), c.expected);
    }
}

TEST(ExactNumbers, WritesFractionsInLowestTerms)
{
    // 632/6 shares a factor of 2, leaving 316/3.
    EXPECT_EQ(FractionText(Fraction(632, 6)), "316/3");
    EXPECT_EQ(FractionText(129), "129");
    EXPECT_EQ(FractionText(Fraction(-3, 2)), "-3/2");
    EXPECT_EQ(FractionText(0), "0");
    // The numerator 2^100 needs more than 64 bits, so the text must come from the wide Integer
    // type.
    EXPECT_EQ(FractionText(Fraction(Fraction::Integer { 1 } << 100, 3)),
        "1267650600228229401496703205376/3");
}

TEST(ExactNumbers, WritesSixDecimalsRoundedAsAsked)
{
    struct Case {
        Fraction value;
        Rounding rounding;
        const char* expected;
    };
    // Down and Up round toward minus and plus infinity, so -1/3 Down gives -0.333334. Nearest
    // breaks ties to even: 0.0000005 gives 0.000000, 0.0000015 gives 0.000002 and 0.0000025 also
    // gives 0.000002. -1/Billion rounded Up prints without a minus sign.
    const Case cases[] = {
        { Fraction(316, 3), Rounding::Down, "105.333333" },
        { Fraction(316, 3), Rounding::Up, "105.333334" },
        { Fraction(316, 3), Rounding::Nearest, "105.333333" },
        { Fraction(2, 3), Rounding::Nearest, "0.666667" },
        { 140, Rounding::Up, "140.000000" },
        { Fraction(1, 2'000'000), Rounding::Nearest, "0.000000" }, // a tie to the even 0
        { Fraction(3, 2'000'000), Rounding::Nearest, "0.000002" },
        { Fraction(5, 2'000'000), Rounding::Nearest, "0.000002" },
        { Fraction(1, 1'000'000), Rounding::Down, "0.000001" },
        { Fraction(-1, 3), Rounding::Down, "-0.333334" },
        { Fraction(-1, 3), Rounding::Up, "-0.333333" },
        { Fraction(-1, Billion), Rounding::Up, "0.000000" },
        { Fraction(-3, 2'000'000), Rounding::Nearest, "-0.000002" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FractionText(c.value) + " rounded " + std::to_string(int(c.rounding)));
        EXPECT_EQ(SixDecimals(c.value, c.rounding), c.expected);
    }
}

TEST(ExactNumbers, WritesPlainDecimalsExactToTenDecimals)
{
    // Trailing zeros are dropped and whole values have no point. Longer values are rounded at the
    // tenth decimal: 316/3 gives ...3333 and 2/3 gives ...6667.
    const std::pair<Fraction, const char*> cases[] = {
        { 103, "103" },
        { 0, "0" },
        { Fraction(29, 2), "14.5" },
        { Fraction(1, Billion), "0.000000001" },
        { Fraction(290'000'000'001, 2 * Billion), "145.0000000005" }, // the middle of two steps
        { Fraction(316, 3), "105.3333333333" },
        { Fraction(2, 3), "0.6666666667" },
        { 1'000'000, "1000000" },
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(FractionText(value));
        EXPECT_EQ(DecimalText(value), expected);
    }
}

TEST(ExactNumbers, PrintedFreeRangeHoldsOnlyFreeValues)
{
    struct Case {
        const char* name;
        FreeRange range;
        std::optional<std::string> from;
        std::optional<std::string> to;
    };
    const Fraction micro(1, 1'000'000);
    // The printed ends must lie inside the range. An included end on a step prints as it is, and
    // an open end on a step moves one micro step inward (74 gives 74.000001). An end between steps
    // rounds inward, so 316/3 gives 105.333333 and 322/3 gives 107.333334. With no step inside, as
    // in the open range (1, 1 + micro), nothing is printed.
    const Case cases[] = {
        { "closed start, open end", { 100, true, Fraction(316, 3), false }, "100.000000",
            "105.333333" },
        { "open ends inside", { Fraction(322, 3), false, 129, false }, "107.333334", "128.999999" },
        { "open end on a step moves one step", { 74, false, 140, true }, "74.000001",
            "140.000000" },
        { "open ends between steps", { Fraction(15, 4), false, Fraction(187, 4), false },
            "3.750001", "46.749999" },
        { "one step inside", { 1 + micro / 2, false, 1 + 3 * micro / 2, false }, "1.000001",
            "1.000001" },
        { "closed start on the only step", { 1, true, 1 + micro, false }, "1.000000", "1.000000" },
        { "open ends one step apart", { 1, false, 1 + micro, false }, std::nullopt, std::nullopt },
        { "narrower than a step", { 1 + micro / 10, false, 1 + 9 * micro / 10, false },
            std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PrintedRange> printed = PrintedFreeRange(c.range);
        // ASSERT stops the case before printed is dereferenced when its presence is not as
        // expected.
        ASSERT_EQ(printed.has_value(), c.from.has_value());
        if (printed) {
            EXPECT_EQ(printed->from, c.from);
            EXPECT_EQ(printed->to, c.to);
        }
    }
}

} // namespace
} // namespace analysis
