/*
 * Implements exact rational arithmetic on 128-bit integers. Every result of the operators passes
 * through the two-argument constructor, which moves the sign into the numerator and divides by the
 * gcd, so results stay in lowest terms with a positive denominator. Values within 64 bits take
 * std::gcd and direct cross products. Larger ones take a Euclid loop and a continued-fraction
 * comparison, while Product and Sum assert that no operand nears Bound.
 */
#include "analysis/fraction.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

namespace analysis {

namespace {

using Integer = Fraction::Integer;
using Unsigned = unsigned __int128;

constexpr Integer Narrow = std::numeric_limits<std::int64_t>::max();

// Taken in unsigned 128 bits, so the most negative Integer has a magnitude too.
Unsigned Magnitude(Integer value)
{
    return value < 0 ? -static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
}

bool Fits64(Unsigned value)
{
    return value <= static_cast<Unsigned>(Narrow);
}

Unsigned Gcd(Unsigned a, Unsigned b)
{
    if (Fits64(a) && Fits64(b))
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// a*b, asserted to stay below the bound.
Integer Product(Integer a, Integer b)
{
    // Checking against Bound divided by |a| tests |a*b| < Bound without forming a product that
    // could overflow.
    assert(a == 0 || Magnitude(b) < static_cast<Unsigned>(Fraction::Bound) / Magnitude(a));
    return a * b;
}

Integer Sum(Integer a, Integer b)
{
    assert(Magnitude(a) < static_cast<Unsigned>(Fraction::Bound)
        && Magnitude(b) < static_cast<Unsigned>(Fraction::Bound));
    return a + b;
}

// a/b <=> c/d for b, d > 0, by their continued fractions, so that no product is formed.
std::strong_ordering CompareRatios(Unsigned a, Unsigned b, Unsigned c, Unsigned d)
{
    bool reversed = false;
    for (;;) {
        const Unsigned p = a / b;
        const Unsigned q = c / d;
        if (p != q)
            return reversed ? q <=> p : p <=> q;
        a %= b;
        c %= d;
        if (a == 0 || c == 0) {
            const std::strong_ordering order = (a != 0) <=> (c != 0);
            return reversed ? 0 <=> order : order;
        }
        // Both remainders lie in (0, 1): a/b < c/d exactly when b/a > d/c.
        std::swap(a, b);
        std::swap(c, d);
        reversed = !reversed;
    }
}

} // namespace

Fraction::Fraction(Integer numerator, Integer denominator)
{
    assert(denominator != 0);
    assert(Magnitude(numerator) < static_cast<Unsigned>(Bound)
        && Magnitude(denominator) < static_cast<Unsigned>(Bound));
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // std::gcd of signed values is non-negative, so a negative numerator keeps its sign; a zero
    // numerator gives gcd d and becomes 0/1.
    if (Fits64(Magnitude(numerator)) && Fits64(Magnitude(denominator))) {
        // The planner's values take this way: 64-bit division is several times faster.
        const auto n = static_cast<std::int64_t>(numerator);
        const auto d = static_cast<std::int64_t>(denominator);
        const std::int64_t divisor = std::gcd(n, d);
        numerator_ = n / divisor;
        denominator_ = d / divisor;
        return;
    }
    const auto divisor = static_cast<Integer>(Gcd(Magnitude(numerator), Magnitude(denominator)));
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b)
{
    // Each factor lies below 2^63, so each cross product stays below 2^126 and fits.
    if (Fits64(Magnitude(a.numerator_)) && Fits64(Magnitude(b.numerator_))
        && Fits64(Magnitude(a.denominator_)) && Fits64(Magnitude(b.denominator_)))
        return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
    const bool aNegative = a.numerator_ < 0;
    const bool bNegative = b.numerator_ < 0;
    // Differing signs decide without magnitudes; a zero numerator counts as not negative.
    if (aNegative != bNegative)
        return bNegative <=> aNegative;
    const std::strong_ordering magnitudes = CompareRatios(Magnitude(a.numerator_),
        Magnitude(a.denominator_), Magnitude(b.numerator_), Magnitude(b.denominator_));
    return aNegative ? 0 <=> magnitudes : magnitudes;
}

Fraction Fraction::operator-() const
{
    Fraction negated = *this;
    negated.numerator_ = -numerator_;
    return negated;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    // Over the least common multiple of the denominators, so that sums of many ends stay small.
    const auto divisor = static_cast<Integer>(Gcd(Magnitude(a.denominator_), b.denominator_));
    return Fraction(Sum(Product(a.numerator_, b.denominator_ / divisor),
                        Product(b.numerator_, a.denominator_ / divisor)),
        Product(a.denominator_ / divisor, b.denominator_));
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    return a + -b;
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    // Cancelled crosswise first, so that the products stay as small as the result.
    const auto first = static_cast<Integer>(Gcd(Magnitude(a.numerator_), b.denominator_));
    const auto second = static_cast<Integer>(Gcd(Magnitude(b.numerator_), a.denominator_));
    return Fraction(Product(a.numerator_ / first, b.numerator_ / second),
        Product(a.denominator_ / second, b.denominator_ / first));
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    assert(b.numerator_ != 0);
    // Dividing by b is multiplying by its reciprocal; the constructor moves a negative sign back
    // to the numerator.
    return a * Fraction(b.denominator_, b.numerator_);
}

Fraction::Integer Floor(const Fraction& value)
{
    const Integer quotient = value.Numerator() / value.Denominator();
    // Division truncates towards zero, so a negative non-integer needs one less: -7/2 gives
    // quotient -3, and -6 > -7, so -4.
    return quotient * value.Denominator() > value.Numerator() ? quotient - 1 : quotient;
}

Fraction::Integer Ceiling(const Fraction& value)
{
    return -Floor(-value);
}

double ToDouble(const Fraction& value)
{
    // Divided in long double, then narrowed, so the result is the long double quotient's nearest
    // double.
    return static_cast<double>(static_cast<long double>(value.Numerator())
        / static_cast<long double>(value.Denominator()));
}

} // namespace analysis
