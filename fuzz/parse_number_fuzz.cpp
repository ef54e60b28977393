// ParseNumber on arbitrary text: the result is always a finite double, 0 for text that is not a
// number, and otherwise the correctly rounded value, compared with the C library's strtod on the
// same number written in its own syntax.
#include "analysis/numbers.h"
#include "fuzz/property_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr long MaxTextExponent = 4998;

std::optional<int> DigitValue(char c, int base)
{
    static constexpr std::string_view digits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t value = digits.substr(0, static_cast<std::size_t>(base)).find(lower);
    if (value == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(value);
}

// The number as strtod reads it ("-12.5e-3"), or nothing when the text is not a number. Written
// from the number syntax alone, without looking at how the program reads it.
std::optional<std::string> InStrtodSyntax(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    std::string number;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        number += text[i++];

    bool hasDigit = false;
    bool hasPoint = false;
    for (; i < n; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            hasDigit = true;
        } else if (text[i] == '.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
        number += text[i];
    }
    if (!hasDigit && !hasPoint)
        return std::nullopt;

    long exponent = 0;
    if (i < n) {
        if (text[i] != 'E' && text[i] != 'e')
            return std::nullopt;
        ++i;
        const bool negative = i < n && text[i] == '-';
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        int base = 10;
        if (i < n && text[i] == '$') {
            base = 16;
            ++i;
        }
        if (i == n)
            return std::nullopt;
        for (; i < n; ++i) {
            const std::optional<int> digit = DigitValue(text[i], base);
            if (!digit)
                return std::nullopt;
            exponent = std::min(exponent * base + *digit, MaxTextExponent + 1);
        }
        if (exponent > MaxTextExponent)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (!hasDigit)
        return "0"; // "." and "+." alone
    return number + "e" + std::to_string(exponent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double parsed = analysis::ParseNumber(text);
    if (!std::isfinite(parsed))
        fuzz::Violated("ParseNumber gives a finite number", fuzz::Readable(text));

    double expected = 0;
    if (const std::optional<std::string> number = InStrtodSyntax(text)) {
        char* end = nullptr;
        expected = std::strtod(number->c_str(), &end);
        if (end != number->c_str() + number->size())
            fuzz::Violated("the reference reads its own syntax", *number);
        // A number beyond the double range reads as 0, like any text that gives no number.
        if (std::isinf(expected))
            expected = 0;
    }
    if (parsed != expected) {
        char values[80];
        std::snprintf(values, sizeof values, " gave %.17g, expected %.17g", parsed, expected);
        fuzz::Violated("ParseNumber reads the correctly rounded value, or 0 for no number",
            fuzz::Readable(text) + values);
    }
    return 0;
}
