/*
 * Converts between text and exact fractions for the planner. Reading turns ScanNumber's digits and
 * exponent into a count of 10^-9 MHz steps, checked for digit count and range before it becomes a
 * fraction; ranges and products are read on top of that. Writing scales a fraction to whole units
 * of 10^-6 or 10^-10, rounds it with Floor, Ceiling or Nearest, and prints the integer with a
 * decimal point placed by ScaledText.
 */
#include "analysis/exact_numbers.h"

#include "analysis/numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace analysis {

namespace {

using Integer = Fraction::Integer;

// Sixteen digits stay below 2^63, so the step count built digit by digit cannot overflow before it
// is compared with HighestSteps.
constexpr int HighestDigits = 16; // 10^15 steps of 10^-9 MHz, at most 16 digits
constexpr std::int64_t HighestSteps = PlanHighestMhz * PlanStepsPerMhz;
constexpr std::int64_t MicrosPerMhz = 1'000'000;
constexpr int Decimals = 6;

// Writes digits from the lowest up and reverses them; for a negative value each remainder is
// negated instead of the value, so the most negative Integer prints too.
std::string IntegerText(Integer value)
{
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    std::string text;
    while (value != 0) {
        const Integer digit = value % 10;
        text += static_cast<char>('0' + (negative ? -digit : digit));
        value /= 10;
    }
    if (negative)
        text += '-';
    std::ranges::reverse(text);
    return text;
}

// count * 10^-decimals with that many decimals.
std::string ScaledText(Integer count, int decimals)
{
    const std::size_t places = static_cast<std::size_t>(decimals);
    const bool negative = count < 0;
    const std::string digits = IntegerText(negative ? -count : count);
    std::string text = negative ? "-" : "";
    // Example: count 1500000 with six decimals gives "1.500000"; count 5 gives "0.000005", with
    // zeros padded before the digits.
    if (digits.size() <= places)
        text += "0." + std::string(places - digits.size(), '0') + digits;
    else
        text += digits.substr(0, digits.size() - places) + "."
            + digits.substr(digits.size() - places);
    return text;
}

// count * 10^-6 with six decimals.
std::string MicrosText(Integer count)
{
    return ScaledText(count, Decimals);
}

// The whole number nearest the value, a tie to the even one.
Integer Nearest(const Fraction& value)
{
    // Example: 5/2 has floor 2 and remainder exactly 1/2, and 2 is even, so the result is 2; 7/2
    // rounds up to 4.
    Integer count = Floor(value);
    const Fraction beyond = value - Fraction(count, 1);
    if (beyond > Fraction(1, 2) || (beyond == Fraction(1, 2) && count % 2 != 0))
        ++count;
    return count;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string kept(text);
    std::erase(kept, ' ');
    return kept;
}

std::optional<int> WholeNumber(std::string_view text)
{
    // std::from_chars takes no leading plus, so one is dropped, while "+-3" keeps it and fails.
    // The whole text must be consumed, so "3x" and empty text give nothing.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<Interval> ReadRange(std::string_view text, bool pointAllowed)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        if (!pointAllowed)
            return std::nullopt;
        const std::optional<Fraction> point = ReadExactFrequency(text);
        if (!point)
            return std::nullopt;
        return Interval { *point, *point };
    }
    const std::optional<Fraction> low = ReadExactFrequency(text.substr(0, colon));
    const std::optional<Fraction> high = ReadExactFrequency(text.substr(colon + 1));
    // Both ends must read and A must lie strictly below B, so "5:5" is refused as a range although
    // it is accepted as the point 5.
    if (!low || !high || !(*low < *high))
        return std::nullopt;
    return Interval { *low, *high };
}

} // namespace

std::optional<Fraction> ReadExactFrequency(std::string_view text)
{
    std::string withPoint(text);
    std::ranges::replace(withPoint, ',', '.');
    const std::optional<DecimalNumber> number = ScanNumber(withPoint);
    if (!number)
        return std::nullopt;
    // The value is digits * 10^(exponent - digits), zero where there are no digits ("-0" too).
    if (number->digits.empty())
        return Fraction();
    if (number->negative)
        return std::nullopt;
    const std::string_view digits(number->digits);
    // Trailing zeros are cut before counting, so "1.5000000000" has two significant digits and
    // passes the shift check despite its ten decimals.
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    // In steps of 10^-PlanDecimals: the significant digits times 10^shift.
    const std::int64_t shift
        = number->exponent - static_cast<std::int64_t>(significant) + PlanDecimals;
    // A negative shift means a nonzero digit lies beyond the ninth decimal. Example: "1.5" has
    // digits 15 and exponent 1, so shift is 1 - 2 + 9 = 8 and the step count is 15 * 10^8.
    if (shift < 0 || static_cast<std::int64_t>(significant) + shift > HighestDigits)
        return std::nullopt;
    std::int64_t steps = 0;
    for (char digit : digits.substr(0, significant))
        steps = steps * 10 + (digit - '0');
    for (std::int64_t i = 0; i < shift; ++i)
        steps *= 10;
    if (steps > HighestSteps)
        return std::nullopt;
    return Fraction(steps, PlanStepsPerMhz);
}

std::optional<Interval> ReadExactRange(std::string_view text)
{
    return ReadRange(text, false);
}

std::optional<Interval> ReadExactRangeOrPoint(std::string_view text)
{
    return ReadRange(text, true);
}

std::optional<MixerProduct> ReadProduct(std::string_view text, int order)
{
    if (order < 1 || order > HighestOrder)
        return std::nullopt;
    std::string written = WithoutBlanks(text);
    // "F2 - F1" as "f2 - f1", in ASCII whatever the locale.
    std::ranges::transform(written, written.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // With a comma the text is read as the two multiples directly; each must lie within plus or
    // minus the order, and their product order from 1 to the order.
    if (const std::size_t comma = written.find(','); comma != std::string::npos) {
        const std::optional<int> m = WholeNumber(std::string_view(written).substr(0, comma));
        const std::optional<int> n = WholeNumber(std::string_view(written).substr(comma + 1));
        const auto withinOrder
            = [&](int multiple) { return multiple >= -order && multiple <= order; };
        if (!m || !n || !withinOrder(*m) || !withinOrder(*n))
            return std::nullopt;
        const int productOrder = ProductOrder(*m, *n);
        if (productOrder < 1 || productOrder > order)
            return std::nullopt;
        return ListedPair({ *m, *n });
    }
    // Otherwise the text, without blanks, is matched against each listed pair's notation and its
    // negation's, so a product written either way round returns the listed pair.
    for (const MixerProduct pair : MixerProductsUpToOrder(order)) {
        if (written == WithoutBlanks(ProductNotation(pair.m, pair.n))
            || written == WithoutBlanks(ProductNotation(-pair.m, -pair.n)))
            return pair;
    }
    return std::nullopt;
}

std::string FractionText(const Fraction& value)
{
    std::string text = IntegerText(value.Numerator());
    if (value.Denominator() != 1)
        text += "/" + IntegerText(value.Denominator());
    return text;
}

std::string SixDecimals(const Fraction& value, Rounding rounding)
{
    // Example: 316/3 MHz is 105333333 1/3 units of 10^-6: Down and Nearest give "105.333333", and
    // Up gives "105.333334".
    const Fraction micros = value * MicrosPerMhz;
    Integer count = 0;
    switch (rounding) {
    case Rounding::Down:
        count = Floor(micros);
        break;
    case Rounding::Up:
        count = Ceiling(micros);
        break;
    case Rounding::Nearest:
        count = Nearest(micros);
        break;
    }
    return MicrosText(count);
}

std::string DecimalText(const Fraction& value)
{
    constexpr int Places = PlanDecimals + 1;
    Integer perMhz = 1;
    for (int i = 0; i < Places; ++i)
        perMhz *= 10;
    std::string text = ScaledText(Nearest(value * Fraction(perMhz, 1)), Places);
    // ScaledText always writes a point, so only decimals are trimmed, and a bare point goes with
    // them: 103 prints "103".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<PrintedRange> PrintedFreeRange(const FreeRange& range)
{
    const Fraction from = range.from * MicrosPerMhz;
    const Fraction to = range.to * MicrosPerMhz;
    // An excluded end moves to the next multiple strictly inside: 100.5 MHz excluded gives
    // 100500001 units, "100.500001", and included gives "100.500000".
    const Integer first = range.fromIncluded ? Ceiling(from) : Floor(from) + 1;
    const Integer last = range.toIncluded ? Floor(to) : Ceiling(to) - 1;
    if (first > last)
        return std::nullopt;
    return PrintedRange { MicrosText(first), MicrosText(last) };
}

PrintedRange PrintedEnds(const FreeRange& range)
{
    if (auto printed = PrintedFreeRange(range))
        return *printed;
    return { FractionText(range.from), FractionText(range.to) };
}

PrintedRange PrintedEnds(const ForbiddenRange& range)
{
    // From is rounded down and to is rounded up, so the printed range covers the exact one.
    return { SixDecimals(range.from, Rounding::Down), SixDecimals(range.to, Rounding::Up) };
}

} // namespace analysis
