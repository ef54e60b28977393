// An exact rational number in lowest terms, for the frequency planner. Nothing here rounds but the
// conversion to a double for drawing; how a fraction is read from text or written as text is left
// to exact_numbers.h.
#pragma once

#include <compare>
#include <concepts>

namespace analysis {

class Fraction {
public:
    using Integer = __int128;

    // Numerators and denominators of every fraction stay below this magnitude, which arithmetic
    // asserts. A 64-bit numerator is not enough for the planner: the total free width sums ends
    // whose denominators are 2*10^9 times coefficients up to 26, and their least common multiple
    // reaches 2*10^9 * lcm(1..26), above 2^65.
    static constexpr Integer Bound = Integer { 1 } << 120;

    constexpr Fraction() = default;
    template <std::integral Whole>
    constexpr Fraction(Whole whole)
        : numerator_(whole)
    {
    }
    // numerator / denominator in lowest terms with a positive denominator; the denominator must
    // not be 0.
    Fraction(Integer numerator, Integer denominator);

    Integer Numerator() const { return numerator_; }
    Integer Denominator() const { return denominator_; }

    friend bool operator==(const Fraction&, const Fraction&) = default;
    // Exact for every pair of fractions: products that would pass 128 bits are avoided.
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

    Fraction operator-() const;
    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    // b must not be 0.
    friend Fraction operator/(const Fraction& a, const Fraction& b);

private:
    Integer numerator_ = 0;
    Integer denominator_ = 1;
};

// The largest integer not above the fraction, and the smallest not below it.
Fraction::Integer Floor(const Fraction& value);
Fraction::Integer Ceiling(const Fraction& value);

// The value as a double, for drawing and for JSON's numbers: the nearest long double's nearest
// double.
double ToDouble(const Fraction& value);

} // namespace analysis
