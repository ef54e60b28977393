#include "analysis/numbers.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace analysis {

namespace {

constexpr int SignificantDigits = 18;

// From here on FormatFixed writes the exponent form.
constexpr double ExponentFormFrom = 1e36;

// The largest exponent magnitude a text may carry.
constexpr int MaxTextExponent = 4998;

// More significant digits than a double can ever need to decide its rounding; digits beyond
// are folded into one sticky digit.
constexpr std::size_t KeptMantissaDigits = 800;

// A decimal exponent beyond this (for a mantissa 0.d...) overflows or underflows a double
// whatever the digits are.
constexpr std::int64_t DecimalExponentLimit = 400;

std::string RightAligned(std::string text, int width)
{
    const auto wanted = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() < wanted)
        text.insert(0, wanted - text.size(), ' ');
    return text;
}

// The magnitude's 18 significant digits, correctly rounded, and the decimal exponent of the
// first digit: magnitude ~ d0.d1d2... * 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits EighteenDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
        std::chars_format::scientific, SignificantDigits - 1);
    assert(result.ec == std::errc {});
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    const auto e = text.find('e');
    DecimalDigits decimal;
    decimal.digits.reserve(SignificantDigits);
    for (char c : text.substr(0, e)) {
        if (c != '.')
            decimal.digits.push_back(c);
    }
    const std::string_view exponentText = text.substr(e + 1);
    const bool negativeExponent = exponentText.front() == '-';
    std::from_chars(
        exponentText.data() + 1, exponentText.data() + exponentText.size(), decimal.exponent);
    if (negativeExponent)
        decimal.exponent = -decimal.exponent;
    return decimal;
}

// " 1.00000000000000000E+0036": sign place, one digit, 17 decimals, four exponent digits.
std::string ExponentForm(bool negative, double magnitude)
{
    const DecimalDigits decimal = EighteenDigits(magnitude);
    std::string text(1, negative ? '-' : ' ');
    text += decimal.digits.front();
    text += '.';
    text.append(decimal.digits, 1, std::string::npos);
    text += 'E';
    text += decimal.exponent < 0 ? '-' : '+';
    const std::string exponentDigits = std::to_string(std::abs(decimal.exponent));
    text.append(4 - std::min<std::size_t>(exponentDigits.size(), 4), '0');
    text += exponentDigits;
    return text;
}

// Adds one unit in the last place of a string of decimal digits, growing it on a carry out.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string FixedForm(bool negative, double magnitude, int decimals)
{
    // The magnitude times 10^decimals as an integer digit string, rounded by the first digit
    // that falls away.
    std::string scaled;
    if (magnitude != 0) {
        const DecimalDigits decimal = EighteenDigits(magnitude);
        const std::int64_t kept = std::int64_t { decimal.exponent } + decimals + 1;
        if (kept >= SignificantDigits) {
            scaled = decimal.digits;
            scaled.append(static_cast<std::size_t>(kept - SignificantDigits), '0');
        } else if (kept >= 0) {
            scaled = decimal.digits.substr(0, static_cast<std::size_t>(kept));
            if (decimal.digits[static_cast<std::size_t>(kept)] >= '5')
                IncrementDigits(scaled);
        }
    }

    const auto fractionLength = static_cast<std::size_t>(decimals);
    if (scaled.size() < fractionLength + 1)
        scaled.insert(0, fractionLength + 1 - scaled.size(), '0');
    const std::size_t integerLength = scaled.size() - fractionLength;
    const std::size_t firstNonZero = std::min(scaled.find_first_not_of('0'), integerLength - 1);

    std::string text;
    if (negative)
        text += '-';
    text.append(scaled, firstNonZero, integerLength - firstNonZero);
    if (decimals > 0) {
        text += '.';
        text.append(scaled, integerLength, fractionLength);
    }
    return text;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<int> HexDigitValue(char c)
{
    if (IsDecimalDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// Reads the exponent after "E": optional sign, then decimal digits or "$" and hex digits.
// Consumes the whole rest of the text; no value where it is malformed or beyond the limit.
std::optional<int> ParseExponent(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;

    int value = 0;
    bool tooLarge = false;
    for (char c : text) {
        const std::optional<int> digit = base == 16
            ? HexDigitValue(c)
            : (IsDecimalDigit(c) ? std::optional<int>(c - '0') : std::nullopt);
        if (!digit)
            return std::nullopt;
        // Once past the limit the value only grows; stop accumulating so it cannot overflow.
        if (!tooLarge) {
            value = value * base + *digit;
            tooLarge = value > MaxTextExponent;
        }
    }
    if (tooLarge)
        return std::nullopt;
    return negative ? -value : value;
}

// Rounds sign, the mantissa's digits and the decimal exponent to a double; no value where the
// result lies beyond the double range. The digits carry no leading zeros and at least one digit;
// the value is 0.digits * 10^exponent.
std::optional<double> DecimalToDouble(bool negative, std::string_view digits, std::int64_t exponent)
{
    if (exponent > DecimalExponentLimit)
        return std::nullopt;
    if (exponent < -DecimalExponentLimit)
        return negative ? -0.0 : 0.0;

    std::string normalised;
    normalised.reserve(KeptMantissaDigits + 16);
    if (negative)
        normalised += '-';
    normalised += "0.";
    if (digits.size() > KeptMantissaDigits) {
        normalised.append(digits.substr(0, KeptMantissaDigits));
        const bool droppedNonZero
            = digits.substr(KeptMantissaDigits).find_first_not_of('0') != std::string_view::npos;
        if (droppedNonZero)
            normalised += '1';
    } else {
        normalised.append(digits);
    }
    normalised += 'e';
    normalised += std::to_string(exponent);

    double value = 0;
    const auto result
        = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return exponent < 0 ? std::optional<double>(negative ? -0.0 : 0.0) : std::nullopt;
    assert(result.ec == std::errc {} && result.ptr == normalised.data() + normalised.size());
    return value;
}

std::optional<DecimalNumber> ScanWellFormed(std::string_view text)
{
    DecimalNumber number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const std::size_t integerEnd = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view integerDigits = text.substr(0, integerEnd);
    text.remove_prefix(integerEnd);

    bool hasPoint = false;
    std::string_view fractionDigits;
    if (!text.empty() && text.front() == '.') {
        hasPoint = true;
        text.remove_prefix(1);
        const std::size_t fractionEnd = std::min(text.find_first_not_of("0123456789"), text.size());
        fractionDigits = text.substr(0, fractionEnd);
        text.remove_prefix(fractionEnd);
    }
    if (integerDigits.empty() && fractionDigits.empty() && !hasPoint)
        return std::nullopt;

    int exponent = 0;
    if (!text.empty()) {
        if (text.front() != 'E' && text.front() != 'e')
            return std::nullopt;
        const std::optional<int> parsed = ParseExponent(text.substr(1));
        if (!parsed)
            return std::nullopt;
        exponent = *parsed;
    }

    // All mantissa digits in one string without leading zeros; the decimal exponent counts
    // separately, so thousands of digits cannot overflow anything.
    number.digits.reserve(integerDigits.size() + fractionDigits.size());
    number.digits.append(integerDigits);
    number.digits.append(fractionDigits);
    const std::size_t firstNonZero = number.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        number.digits.clear();
        return number;
    }
    number.digits.erase(0, firstNonZero);
    const auto pointPosition
        = static_cast<std::int64_t>(integerDigits.size()) - static_cast<std::int64_t>(firstNonZero);
    number.exponent = pointPosition + exponent;
    return number;
}

} // namespace

std::string FormatFixed(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return RightAligned(NonFiniteText(value), width);

    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    if (magnitude >= ExponentFormFrom)
        return RightAligned(ExponentForm(negative, magnitude), width);
    return RightAligned(FixedForm(negative, magnitude, std::max(decimals, 0)), width);
}

double ParseNumber(std::string_view text)
{
    return ReadNumber(text).value_or(0.0);
}

std::optional<DecimalNumber> ScanNumber(std::string_view text)
{
    const std::size_t firstNonBlank = std::min(text.find_first_not_of(' '), text.size());
    return ScanWellFormed(text.substr(firstNonBlank));
}

std::optional<double> ReadNumber(std::string_view text)
{
    const std::optional<DecimalNumber> number = ScanNumber(text);
    if (!number)
        return std::nullopt;
    if (number->digits.empty())
        return number->negative ? -0.0 : 0.0;
    return DecimalToDouble(number->negative, number->digits, number->exponent);
}

std::int32_t RoundHalfEven(double x)
{
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(x))
        return 0;
    // nearbyint rounds ties to even under the default rounding mode, which nothing here changes.
    // Beyond the 32-bit range the result saturates: converting such a double is undefined.
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(x), Lowest, Highest));
}

} // namespace analysis
