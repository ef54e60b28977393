// How a fuzz target reports a broken property: the property, the input in readable form, and an
// abort, which libFuzzer records as a finding with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// The text with every byte outside printable ASCII written as \xNN, quotes around it.
inline std::string Readable(std::string_view text)
{
    std::string readable = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\' && c != '"') {
            readable += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            readable += escaped;
        }
    }
    return readable + "\"";
}

[[noreturn]] inline void Violated(std::string_view property, const std::string& details)
{
    std::fprintf(stderr, "\nProperty violated: %.*s\n%s\n", static_cast<int>(property.size()),
        property.data(), details.c_str());
    std::abort();
}

} // namespace fuzz
