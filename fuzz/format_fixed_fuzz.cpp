// FormatFixed on arbitrary doubles, widths and decimal counts. The text must be exactly what the
// rounding rule gives when it is worked out on the double's exact decimal expansion (printed by
// the C library): the value taken to 18 significant digits, then rounded at the last decimal by
// the next digit alone. Where the exact value lies on a half of the 18th digit, either neighbour
// is accepted, since "to nearest" does not say which. The text, read back by ParseNumber, gives
// the double nearest to the printed decimal number.
#include "analysis/numbers.h"
#include "fuzz/property_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t SignificantDigits = 18;

// A non-negative decimal number: digits, and how many of them stand before the point.
struct Decimal {
    std::string digits;
    std::ptrdiff_t integerDigits = 0;
};

// The magnitude's exact decimal expansion; a double has at most 1074 decimals.
Decimal ExactExpansion(double magnitude)
{
    std::vector<char> text(1500);
    const int length = std::snprintf(text.data(), text.size(), "%.1100f", magnitude);
    std::string printed(text.data(), static_cast<std::size_t>(length));
    const std::size_t point = printed.find('.');
    printed.erase(point, 1);
    return { printed, static_cast<std::ptrdiff_t>(point) };
}

void AddOneInLastPlace(std::string& digits)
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

// The exact value taken to 18 significant digits, to nearest: one result, or both neighbours on
// an exact half. Each keeps the position of the point.
std::vector<Decimal> EighteenDigitRoundings(const Decimal& exact)
{
    const std::size_t first = exact.digits.find_first_not_of('0');
    Decimal down { exact.digits.substr(0, first + SignificantDigits), exact.integerDigits };
    const std::string rest = exact.digits.substr(first + SignificantDigits);
    Decimal up = down;
    AddOneInLastPlace(up.digits);
    if (up.digits.size() > down.digits.size())
        ++up.integerDigits;

    const bool restIsHalf
        = !rest.empty() && rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    if (restIsHalf)
        return { down, up };
    if (!rest.empty() && rest[0] >= '5')
        return { up };
    return { down };
}

// The number rounded at `decimals` decimals by the next digit alone, 5 or more rounding up, as
// the text FormatFixed writes without sign: "0" below one, no point for no decimals.
std::string RoundedText(const Decimal& number, int decimals)
{
    const std::ptrdiff_t kept = number.integerDigits + decimals;
    std::string digits = number.digits;
    if (kept < 0) {
        digits.clear();
    } else if (static_cast<std::size_t>(kept) < digits.size()) {
        const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
        digits.resize(static_cast<std::size_t>(kept));
        if (up)
            AddOneInLastPlace(digits);
    } else {
        digits.append(static_cast<std::size_t>(kept) - digits.size(), '0');
    }
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() < fraction + 1)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - fraction);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    return decimals > 0 ? integer + "." + digits.substr(digits.size() - fraction) : integer;
}

// " d.ddddddddddddddddE+dddd" from 18 significant digits; the sign place is "-" or a blank.
std::string ExponentText(bool negative, const Decimal& rounded)
{
    const std::size_t first = rounded.digits.find_first_not_of('0');
    const std::string digits = rounded.digits.substr(first, SignificantDigits);
    const std::ptrdiff_t exponent = rounded.integerDigits - static_cast<std::ptrdiff_t>(first) - 1;
    char exponentText[8];
    std::snprintf(exponentText, sizeof exponentText, "%04d", static_cast<int>(exponent));
    return std::string(negative ? "-" : " ") + digits[0] + "." + digits.substr(1) + "E+"
        + exponentText;
}

std::vector<std::string> AllowedTexts(double value, int decimals)
{
    if (std::isnan(value))
        return { "NaN" };
    if (std::isinf(value))
        return { value < 0 ? "-Inf" : "Inf" };
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return { RoundedText({ "0", 1 }, decimals) };

    std::vector<std::string> texts;
    for (const Decimal& rounded : EighteenDigitRoundings(ExactExpansion(magnitude))) {
        if (magnitude >= 1e36)
            texts.push_back(ExponentText(negative, rounded));
        else
            texts.push_back((negative ? "-" : "") + RoundedText(rounded, decimals));
    }
    return texts;
}

std::string PaddedTo(const std::string& text, int width)
{
    const auto wanted = static_cast<std::size_t>(std::max(width, 0));
    return std::string(wanted > text.size() ? wanted - text.size() : 0, ' ') + text;
}

// The input is three bytes for the width, the decimals and the kind of value, then eight bytes
// (little-endian) for the value: raw bits, which reach every double, or a 64-bit integer scaled
// down by a power of ten, which gives decimal fractions like 0.35 or 2.675 next to a half.
struct Arguments {
    double value = 0;
    int width = 0;
    int decimals = 0;
};

Arguments Decode(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[11] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    std::uint64_t bits = 0;
    for (int i = 10; i >= 3; --i)
        bits = bits << 8 | bytes[i];

    Arguments arguments;
    arguments.width = bytes[0] % 43 - 2;
    arguments.decimals = bytes[1] % 26;
    if (bytes[2] % 2 == 0) {
        static_assert(sizeof arguments.value == sizeof bits);
        std::memcpy(&arguments.value, &bits, sizeof bits);
    } else {
        const std::string decimal = std::to_string(static_cast<std::int64_t>(bits)) + "e-"
            + std::to_string(bytes[2] / 2 % 41);
        arguments.value = std::strtod(decimal.c_str(), nullptr);
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Arguments arguments = Decode(data, size);
    const double value = arguments.value;
    const int width = arguments.width;
    const int decimals = arguments.decimals;

    const std::string text = analysis::FormatFixed(value, width, decimals);
    char call[96];
    std::snprintf(call, sizeof call, "FormatFixed(%.17g, %d, %d) = ", value, width, decimals);
    const std::string details = call + fuzz::Readable(text);

    const std::vector<std::string> allowed = AllowedTexts(value, decimals);
    const auto match = std::find_if(allowed.begin(), allowed.end(),
        [&](const std::string& unpadded) { return PaddedTo(unpadded, width) == text; });
    if (match == allowed.end())
        fuzz::Violated("FormatFixed pads to the width, never cuts, and rounds as documented",
            details + ", expected " + fuzz::Readable(PaddedTo(allowed.front(), width)));

    if (std::isfinite(value)) {
        const double reread = analysis::ParseNumber(text);
        const double printed = std::strtod(match->c_str(), nullptr);
        if (reread != printed)
            fuzz::Violated("ParseNumber reads FormatFixed's text back as the printed number",
                details + " read back as " + std::to_string(reread));
    }
    return 0;
}
