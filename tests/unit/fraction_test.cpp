/*
 * Checks the exact rational type Fraction: construction into lowest terms with a positive
 * denominator, three-way and less-than comparison, the four operations, and Floor and Ceiling. The
 * table tests loop over cases under SCOPED_TRACE so a failure names its case. Many values go well
 * past 64 bits, up to 3·2^100, so the wide arithmetic is exercised and not only small numbers.
 */
#include "analysis/fraction.h"
#include "tests/support/plan_printing.h"

#include <compare>
#include <gtest/gtest.h>

namespace analysis {
namespace {

using Integer = Fraction::Integer;

// Shifting an Integer one rather than an int one keeps the shift in Integer's width, so TwoTo(100)
// is 2^100 and not an overflowing int shift.
constexpr Integer TwoTo(int power)
{
    return Integer { 1 } << power;
}

constexpr Integer ThreeTo(int power)
{
    // Repeated multiplication from 1, so ThreeTo(0) is 1; ThreeTo(60) is about 2^95, past 64 bits,
    // and odd, so it shares no factor with any power of two.
    Integer value = 1;
    for (int i = 0; i < power; ++i)
        value *= 3;
    return value;
}

TEST(Fraction, KeepsLowestTermsWithAPositiveDenominator)
{
    struct Case {
        const char* name;
        Integer numerator;
        Integer denominator;
        Integer lowestNumerator;
        Integer lowestDenominator;
    };
    // Traced: 6/-4 moves the sign up and divides out 2, giving -3/2; -10/-15 gives 2/3; 0/-7
    // becomes 0/1; 3·2^100 / 2^101 divides out 2^100, giving 3/2.
    const Case cases[] = {
        { "negative denominator", 6, -4, -3, 2 },
        { "both negative", -10, -15, 2, 3 },
        { "zero", 0, -7, 0, 1 },
        { "beyond 64 bits", 3 * TwoTo(100), TwoTo(101), 3, 2 },
        { "prime to each other beyond 64 bits", TwoTo(90), ThreeTo(60), TwoTo(90), ThreeTo(60) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fraction value(c.numerator, c.denominator);
        EXPECT_TRUE(value.Numerator() == c.lowestNumerator);
        EXPECT_TRUE(value.Denominator() == c.lowestDenominator);
    }
}

TEST(Fraction, ComparesExactlyWhereCrossProductsPass64Or128Bits)
{
    // Worked out by hand: (2^62 - 1)/2^62 - (2^62 - 2)/(2^62 - 1) = 1/(2^62 (2^62 - 1)) > 0, and
    // (2^62 + 1)/2^60 = 4 + 2^-60 > 7/2. Each cross product lies between 2^63 and 2^125.
    const Fraction nearOne(TwoTo(62) - 1, TwoTo(62));
    const Fraction belowIt(TwoTo(62) - 2, TwoTo(62) - 1);
    const Fraction overFour(TwoTo(62) + 1, TwoTo(60));
    // (2^100 + 1)/2^100 - (2^100 + 2)/(2^100 + 1) = 1/(2^100 (2^100 + 1)): the cross products
    // have some 200 bits.
    const Fraction a(TwoTo(100) + 1, TwoTo(100));
    const Fraction b(TwoTo(100) + 2, TwoTo(100) + 1);
    struct Case {
        const char* name;
        Fraction left;
        Fraction right;
        std::strong_ordering expected;
    };
    // A plain integer such as 1 or 3 converts to a Fraction on the right, so these rows also
    // compare against whole numbers.
    const Case cases[] = {
        { "small", Fraction(1, 3), Fraction(1, 2), std::strong_ordering::less },
        { "signs", Fraction(-1, 2), Fraction(1, 3), std::strong_ordering::less },
        { "negatives", Fraction(-1, 2), Fraction(-2, 3), std::strong_ordering::greater },
        { "equal", Fraction(7, 7), 1, std::strong_ordering::equal },
        { "wide", a, b, std::strong_ordering::greater },
        { "wide negated", -a, -b, std::strong_ordering::less },
        { "wide equal", a, Fraction(3 * (TwoTo(100) + 1), 3 * TwoTo(100)),
            std::strong_ordering::equal },
        { "wide against whole", Fraction(3 * TwoTo(100) + 1, TwoTo(100)), 3,
            std::strong_ordering::greater },
        { "just below one", nearOne, belowIt, std::strong_ordering::greater },
        { "just below one, negated", -nearOne, -belowIt, std::strong_ordering::less },
        { "against a small fraction", overFour, Fraction(7, 2), std::strong_ordering::greater },
        { "against a negative one", -overFour, Fraction(-7, 2), std::strong_ordering::less },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left <=> c.right, c.expected);
        // Swapping the operands must flip the order: 0 <=> less is greater, and 0 <=> equal stays
        // equal.
        EXPECT_EQ(c.right <=> c.left, 0 <=> c.expected);
        // The less-than operator must agree with the three-way result.
        EXPECT_EQ(c.left < c.right, c.expected < 0);
    }
}

TEST(Fraction, ArithmeticIsExactAndReduced)
{
    // 1/6 + 1/4 = 2/12 + 3/12 = 5/12; 2/3 · 9/4 = 18/12 = 3/2; dividing by -4/9 gives 18/-12,
    // which must come back as -3/2.
    EXPECT_EQ(Fraction(1, 6) + Fraction(1, 4), Fraction(5, 12));
    EXPECT_EQ(Fraction(1, 6) - Fraction(1, 4), Fraction(-1, 12));
    EXPECT_EQ(Fraction(2, 3) * Fraction(9, 4), Fraction(3, 2));
    EXPECT_EQ(Fraction(2, 3) / Fraction(-4, 9), Fraction(-3, 2));
    EXPECT_EQ(Fraction(1, 3) - Fraction(1, 3), 0);
    // Denominators prime to each other, their product beyond 64 bits.
    const Fraction sum = Fraction(1, TwoTo(60)) + Fraction(1, ThreeTo(37));
    // 3^37 + 2^60 is odd and leaves 1 when divided by 3, so it shares no factor with 2^60·3^37,
    // about 2^119, and nothing may be cancelled.
    EXPECT_TRUE(sum.Numerator() == ThreeTo(37) + TwoTo(60));
    EXPECT_TRUE(sum.Denominator() == TwoTo(60) * ThreeTo(37));
}

TEST(Fraction, FloorAndCeiling)
{
    struct Case {
        Fraction value;
        Integer floor;
        Integer ceiling;
    };
    // Floor rounds toward minus infinity, so -7/2 gives -4 and its ceiling -3; (2^100 + 1)/2 =
    // 2^99 + 1/2 gives 2^99 and 2^99 + 1; whole values give themselves.
    const Case cases[] = { { Fraction(7, 2), 3, 4 }, { Fraction(-7, 2), -4, -3 }, { -4, -4, -4 },
        { 0, 0, 0 }, { Fraction(TwoTo(100) + 1, 2), TwoTo(99), TwoTo(99) + 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(FractionText(c.value));
        EXPECT_TRUE(Floor(c.value) == c.floor);
        EXPECT_TRUE(Ceiling(c.value) == c.ceiling);
    }
}

} // namespace
} // namespace analysis
