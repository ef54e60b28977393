/*
 * Checks window::FilterInputKey case by case: digits, the point and backspace come back unchanged,
 * a comma comes back as a point, and every other key comes back as 0, including exponent letters,
 * signs, the characters either side of the digits and non-ASCII digits.
 */
#include "window/key_filter.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    char32_t typed;
    char32_t inserted; // 0: the field ignores the key
};

constexpr KeyCase KeyCases[] = {
    { "digit zero", U'0', U'0' },
    { "digit nine", U'9', U'9' },
    { "point", U'.', U'.' },
    { "comma becomes point", U',', U'.' },
    { "backspace", 8, 8 },
    { "letter", U'a', 0 },
    { "exponent letter", U'e', 0 },
    { "capital exponent letter", U'E', 0 },
    { "blank", U' ', 0 },
    { "plus", U'+', 0 },
    { "minus", U'-', 0 },
    { "enter", U'\r', 0 },
    { "tab", U'\t', 0 },
    { "null stays cancelled", 0, 0 },
    { "character next to the digits", U'/', 0 },
    { "character after the digits", U':', 0 },
    { "umlaut", U'ä', 0 },
    { "arabic-indic digit", U'\u0663', 0 },
};

TEST(KeyFilter, InsertsOnlyDigitsPointsAndBackspace)
{
    // A failure carries the case name, since one test walks the whole table.
    for (const KeyCase& c : KeyCases)
        EXPECT_EQ(window::FilterInputKey(c.typed), c.inserted) << c.name;
}

} // namespace
