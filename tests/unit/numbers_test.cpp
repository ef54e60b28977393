/*
 * Pins down three number routines with tables of named rows: FormatFixed(value, width, decimals),
 * ParseNumber(text) and RoundHalfEven(x). RowName passes each row's name to gtest as the
 * parameter's name, so a failing row is named in the output. One further test feeds FormatFixed's
 * text back through both ParseNumber and std::stod to check that they agree on every form the
 * formatter writes.
 */
#include "analysis/numbers.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace analysis {
namespace {

// gtest accepts a parameter name only if it is unique and made of letters, digits and underscores,
// which every row name here keeps.
template <typename Row> std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct FormatRow {
    const char* name;
    double value;
    // Minimum length of the text: shorter text gets leading blanks, longer text is never cut, so
    // width 300 and "31.0" give 296 blanks first.
    int width;
    // Digits after the point; with 0 no point is written.
    int decimals;
    std::string expected;
};

class FormatFixedTest : public testing::TestWithParam<FormatRow> { };

// At 1e36 and the larger values shown, the rows expect exponent form: a blank or minus, 18
// significant digits, then E with a sign and four digits. That is 26 characters in all, so width
// 28 adds two blanks. The decimals no longer change the digits.
TEST_P(FormatFixedTest, GivesText)
{
    const FormatRow& row = GetParam();
    EXPECT_EQ(FormatFixed(row.value, row.width, row.decimals), row.expected);
}

// Rounding works on the exact binary value: first to 18 significant digits, then to the decimals,
// half away from zero. So 0.125 and -2.5 give 0.13 and -3, while 2.675, stored just below, gives
// 2.67. Digits past the 18th print as zeros. A negative value that rounds to zero keeps its minus,
// but -0.0 itself prints without one, and infinities and NaN print as Inf and NaN, padded but not
// cut.
INSTANTIATE_TEST_SUITE_P(Numbers, FormatFixedTest,
    testing::Values(FormatRow { "AxisCaption", 31, 3, 1, "31.0" },
        FormatRow { "AxisCaptionPadded", 1, 3, 1, "1.0" },
        FormatRow { "TableValue", 0.3, 5, 3, "0.300" },
        FormatRow { "LongTextNotCut", 4000001, 3, 1, "4000001.0" },
        FormatRow { "RightAligned", 1.5, 8, 3, "   1.500" },
        FormatRow { "WidthZero", 12, 0, 1, "12.0" }, FormatRow { "WidthOne", 7, 1, 0, "7" },
        FormatRow { "WidthHuge", 31, 300, 1, std::string(296, ' ') + "31.0" },
        FormatRow { "ZeroWithDecimals", 0, 5, 3, "0.000" },
        FormatRow { "BelowOneHasLeadingZero", 0.75, 0, 2, "0.75" },
        FormatRow { "DecimalsZeroHasNoPoint", 12.4, 0, 0, "12" },
        FormatRow { "HalfUpOneDecimal", 0.25, 0, 1, "0.3" },
        FormatRow { "HalfUpTwoDecimals", 0.125, 0, 2, "0.13" },
        FormatRow { "HalfUpNoDecimals", 2.5, 0, 0, "3" },
        FormatRow { "HalfAwayFromZeroNegative", -2.5, 0, 0, "-3" },
        FormatRow { "JustBelowHalf035", 0.35, 0, 1, "0.3" },
        FormatRow { "JustBelowHalf2675", 2.675, 0, 2, "2.67" },
        FormatRow { "JustBelowHalf1005", 1.005, 0, 2, "1.00" },
        FormatRow { "JustAboveHalf045", 0.45, 0, 1, "0.5" },
        FormatRow { "FiveDecimalsUp", 1.000005, 0, 5, "1.00001" },
        FormatRow { "FiveDecimalsDown", 1.0000005, 0, 5, "1.00000" },
        FormatRow { "CarryIntoIntegerPart", 999.96, 3, 1, "1000.0" },
        FormatRow { "CarryFromBelowOne", 0.9996, 5, 3, "1.000" },
        FormatRow { "RoundsUpFromNothing", 0.0005, 0, 3, "0.001" },
        FormatRow { "TinyBecomesZero", 2.5e-5, 0, 4, "0.0000" },
        FormatRow { "Subnormal", 5e-324, 0, 3, "0.000" },
        // The 18-digit step rounds ...68|49... to ...69 before the last decimal is chosen.
        FormatRow { "EighteenDigitsFirst", 0.5575838394249837, 0, 17, "0.55758383942498369" },
        FormatRow { "DigitsBeyondEighteenAreZero", 0.1, 0, 20, "0.10000000000000000600" },
        FormatRow { "LargeIntegerEighteenDigits", 123456789012345678901234567890.0, 0, 0,
            "123456789012345678000000000000" },
        FormatRow { "NegativeRoundingToZero", -0.04, 0, 1, "-0.0" },
        FormatRow { "NegativeRoundingToZeroNoDecimals", -0.4, 3, 0, " -0" },
        FormatRow { "NegativeTableValue", -2, 5, 3, "-2.000" },
        FormatRow { "NegativeZeroHasNoSign", -0.0, 3, 1, "0.0" },
        FormatRow { "JustBelowExponentForm", std::nextafter(1e36, 0.0), 0, 0,
            "999999999999999895000000000000000000" },
        // The double nearest 10^36 is 1000000000000000042420637374017961984.
        FormatRow { "ExponentForm", 1e36, 3, 1, " 1.00000000000000004E+0036" },
        FormatRow { "ExponentFormNegative", -1e36, 0, 3, "-1.00000000000000004E+0036" },
        FormatRow { "ExponentForm1e300", 1e300, 0, 1, " 1.00000000000000005E+0300" },
        FormatRow { "ExponentFormLargest", std::numeric_limits<double>::max(), 0, 1,
            " 1.79769313486231571E+0308" },
        FormatRow { "ExponentFormRightAligned", 1e36, 28, 1, "   1.00000000000000004E+0036" },
        FormatRow { "Infinity", Infinity, 5, 1, "  Inf" },
        FormatRow { "NegativeInfinity", -Infinity, 3, 1, "-Inf" },
        FormatRow { "NotANumber", std::numeric_limits<double>::quiet_NaN(), 5, 3, "  NaN" }),
    RowName<FormatRow>);

// Rows expecting 0 include every text ParseNumber does not accept; the result alone cannot tell
// those from a real zero.
struct ParseRow {
    const char* name;
    std::string text;
    double expected;
};

class ParseNumberTest : public testing::TestWithParam<ParseRow> { };

// 1E4294967298 in the rows is 2^32 + 2, so an exponent kept in 32 bits that wrapped would read it
// as 1E2; the row expects rejection instead.
TEST_P(ParseNumberTest, GivesValue)
{
    const ParseRow& row = GetParam();
    // EXPECT_EQ compares doubles exactly, so each row checks the correctly rounded double, not a
    // nearby one.
    EXPECT_EQ(ParseNumber(row.text), row.expected);
}

// Builds the long runs of zeros that the exponent limit and length rows need.
std::string Zeros(std::size_t count)
{
    return std::string(count, '0');
}

// Accepted form, as the rows show: leading blanks but no trailing ones or tabs, one optional sign,
// digits with at most one point and at least one digit. Then optionally E or e, an optional sign,
// and decimal digits or a $ followed by hex digits. The written exponent must lie within 4998
// either way whatever the value, and leading zeros in it do not count. Overflow gives 0. Results
// are correctly rounded with ties to even, and a nonzero digit 2000 places out still breaks a tie.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseNumberTest,
    testing::Values(ParseRow { "Plain", "12.5", 12.5 },
        ParseRow { "LeadingBlanks", "   12.5", 12.5 }, ParseRow { "TrailingBlank", "12.5 ", 0 },
        ParseRow { "Comma", "1,5", 0 }, ParseRow { "SecondPoint", "1.2.3", 0 },
        ParseRow { "LeadingZeros", "007.50", 7.5 }, ParseRow { "Negative", "-3", -3 },
        ParseRow { "ExplicitPlus", "+4", 4 }, ParseRow { "Empty", "", 0 },
        ParseRow { "BlanksOnly", "   ", 0 }, ParseRow { "PointAlone", ".", 0 },
        ParseRow { "SignAndPoint", "-.", 0 }, ParseRow { "SignAlone", "-", 0 },
        ParseRow { "DoubleSign", "--1", 0 }, ParseRow { "TrailingPoint", "5.", 5 },
        ParseRow { "LeadingPoint", ".5", 0.5 }, ParseRow { "PlusLeadingPoint", "+.5", 0.5 },
        ParseRow { "Tab", "\t5", 0 }, ParseRow { "TrailingTab", "5\t", 0 },
        ParseRow { "Letter", "5a", 0 }, ParseRow { "InnerBlank", "1 2", 0 },
        ParseRow { "NonAscii", "1\xC3\xA4", 0 },
        ParseRow { "InvalidUtf8",
            "\xFF"
            "1",
            0 },
        ParseRow { "Exponent", "1E3", 1000 }, ParseRow { "ExponentLowerCase", "12e-1", 1.2 },
        ParseRow { "ExponentPlus", "2.5E+2", 250 }, ParseRow { "ExponentMissing", "1e", 0 },
        ParseRow { "ExponentSignOnly", "1e+", 0 }, ParseRow { "ExponentTwoSigns", "1E+-2", 0 },
        ParseRow { "ExponentFraction", "1e5.0", 0 },
        ParseRow { "ExponentWithoutMantissa", "E5", 0 },
        ParseRow { "ExponentAfterPoint", ".E1", 0 }, ParseRow { "HexExponent", "1E$1F", 1e31 },
        ParseRow { "HexExponentSixteen", "1E$10", 1e16 },
        ParseRow { "HexExponentNegative", "1e-$A", 1e-10 },
        ParseRow { "HexExponentLowerCase", "1E$a", 1e10 },
        ParseRow { "HexExponentEmpty", "1E$", 0 }, ParseRow { "HexExponentBadDigit", "1E$G", 0 },
        ParseRow { "HexSignAfterDollar", "1E$-1", 0 },
        ParseRow { "ExponentLimitPositive", "0." + Zeros(4997) + "1E4998", 1 },
        ParseRow { "ExponentLimitNegative", "1" + Zeros(4998) + "E-4998", 1 },
        ParseRow { "ExponentBeyondLimitPositive", "0." + Zeros(4998) + "1E4999", 0 },
        ParseRow { "ExponentBeyondLimitNegative", "1" + Zeros(4999) + "E-4999", 0 },
        ParseRow { "HexExponentBeyondLimit", "1E$1387", 0 },
        ParseRow { "ExponentManyLeadingZeros", "1E" + Zeros(3000) + "2", 100 },
        ParseRow { "ExponentHugeDoesNotWrap", "1E4294967298", 0 },
        ParseRow { "Overflow", "1E400", 0 }, ParseRow { "OverflowJustAboveLargest", "1.8E308", 0 },
        ParseRow { "Largest", "1.7976931348623157E308", std::numeric_limits<double>::max() },
        ParseRow { "Underflow", "1E-400", 0 },
        ParseRow { "SmallestSubnormal", "4.9E-324", std::numeric_limits<double>::denorm_min() },
        ParseRow { "CorrectlyRounded", "0.1", 0.1 },
        ParseRow { "TieToEven", "9007199254740993", 9007199254740992.0 },
        ParseRow { "JustAboveTie", "9007199254740993.000000000000001", 9007199254740994.0 },
        // A nonzero digit far beyond any digit a double needs still breaks the tie.
        ParseRow {
            "FarDigitBreaksTie", "9007199254740993." + Zeros(2000) + "1", 9007199254740994.0 },
        ParseRow { "ThousandDigits", "0." + std::string(1000, '3'), 1.0 / 3.0 },
        ParseRow { "LongZerosThenExponent", "1" + Zeros(5000) + "E-4990", 1e10 },
        ParseRow { "TenThousandCharacters", "0." + Zeros(5000) + std::string(4991, '1') + "E4998",
            1.0 / 900.0 },
        ParseRow { "TenThousandDigitsOverflow", std::string(10000, '9'), 0 },
        ParseRow { "TenThousandCharactersInvalidAtEnd", Zeros(9999) + ",", 0 }),
    RowName<ParseRow>);

// Covers fixed and exponent form at three decimals; the exponent form starts with a blank and
// writes E+0036, which ParseNumber must read the way std::stod does.
TEST(ParseNumber, ReadsBackWhatFormatFixedWrites)
{
    for (double value : { 0.0, 1.0, 31.0, 0.3, 12.345, 4000001.0, 1e36, 1e300, -7.25 })
        EXPECT_EQ(ParseNumber(FormatFixed(value, 0, 3)), std::stod(FormatFixed(value, 0, 3)))
            << value;
}

struct RoundRow {
    const char* name;
    double x;
    std::int32_t expected;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundRow> { };

TEST_P(RoundHalfEvenTest, GivesInteger)
{
    EXPECT_EQ(RoundHalfEven(GetParam().x), GetParam().expected);
}

// Ties go to the even integer for both signs, a value one step off a tie rounds normally, values
// beyond the int32 range and infinities clamp to its ends, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Numbers, RoundHalfEvenTest,
    testing::Values(RoundRow { "HalfToZero", 0.5, 0 }, RoundRow { "OneAndHalfUp", 1.5, 2 },
        RoundRow { "TwoAndHalfDown", 2.5, 2 }, RoundRow { "NegativeHalf", -0.5, 0 },
        RoundRow { "NegativeOneAndHalf", -1.5, -2 }, RoundRow { "NegativeTwoAndHalf", -2.5, -2 },
        RoundRow { "JustBelowHalf", std::nextafter(2.5, 0.0), 2 },
        RoundRow { "JustAboveHalf", std::nextafter(2.5, 3.0), 3 },
        RoundRow { "Third", 183.33333333333334, 183 },
        RoundRow { "Largest", 2147483647.0, std::numeric_limits<std::int32_t>::max() },
        RoundRow { "Smallest", -2147483648.0, std::numeric_limits<std::int32_t>::min() },
        RoundRow { "AboveRangeSaturates", 2147483648.0, std::numeric_limits<std::int32_t>::max() },
        RoundRow { "BelowRangeSaturates", -1e300, std::numeric_limits<std::int32_t>::min() },
        RoundRow { "InfinitySaturates", HUGE_VAL, std::numeric_limits<std::int32_t>::max() },
        RoundRow {
            "NegativeInfinitySaturates", -HUGE_VAL, std::numeric_limits<std::int32_t>::min() },
        RoundRow { "NotANumberGivesZero", std::nan(""), 0 }),
    RowName<RoundRow>);

} // namespace
} // namespace analysis
