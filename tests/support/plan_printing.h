// How test failures print the planner's values: fractions as "p/q", ranges with their ends.
#pragma once

#include "analysis/exact_numbers.h"
#include "analysis/fraction.h"
#include "analysis/frequency_plan.h"
#include "analysis/mixer_products.h"

#include <ostream>

namespace analysis {

// Googletest finds these PrintTo overloads by argument-dependent lookup in namespace analysis, so
// a failed expectation prints a Fraction as FractionText gives it and not as raw bytes.
inline void PrintTo(const Fraction& value, std::ostream* out)
{
    *out << FractionText(value);
}

inline void PrintTo(const Interval& interval, std::ostream* out)
{
    *out << "[" << FractionText(interval.low) << ", " << FractionText(interval.high) << "]";
}

// A square bracket marks an included end and a parenthesis an excluded one, as in [100, 316/3).
inline void PrintTo(const FreeRange& range, std::ostream* out)
{
    *out << (range.fromIncluded ? "[" : "(") << FractionText(range.from) << ", "
         << FractionText(range.to) << (range.toIncluded ? "]" : ")");
}

// The " image" suffix keeps an image product apart in failure messages from the plain product with
// the same m and n.
inline void PrintTo(const ForbiddingProduct& product, std::ostream* out)
{
    *out << "(" << product.m << ", " << product.n << ")" << (product.image ? " image" : "");
}

inline void PrintTo(const MixerProduct& pair, std::ostream* out)
{
    *out << "(" << pair.m << ", " << pair.n << ")";
}

} // namespace analysis
