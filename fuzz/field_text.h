// What an input field hands to its change handler: the text as characters (code points), of
// which at most the first 255 are read. Bytes that are not UTF-8 become U+FFFD, one each, as the
// field shows them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

inline constexpr std::size_t FieldReadLimit = 255;

inline void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code point from the front of bytes, or U+FFFD for one byte that starts no valid sequence.
inline char32_t TakeCodePoint(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xC2 && lead < 0xE0      ? 2
        : lead >= 0xE0 && lead < 0xF0      ? 3
        : lead >= 0xF0 && lead < 0xF5      ? 4
                                           : 0;
    static constexpr char32_t minimum[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (length > 0 && length <= bytes.size()) {
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t i = 1; i < length && valid; ++i) {
            const auto next = static_cast<unsigned char>(bytes[i]);
            valid = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        if (valid && c >= minimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            bytes.remove_prefix(length);
            return c;
        }
    }
    bytes.remove_prefix(1);
    return 0xFFFD;
}

inline std::string FieldText(std::string_view bytes)
{
    std::string text;
    for (std::size_t characters = 0; !bytes.empty() && characters < FieldReadLimit; ++characters)
        AppendUtf8(text, TakeCodePoint(bytes));
    return text;
}

} // namespace fuzz
