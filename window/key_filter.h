// The keystroke filter of the two input fields: only digits, the decimal point and backspace
// reach a field, and a typed comma becomes the point. Text that arrives otherwise than by typed
// characters, such as a paste, is not filtered.
#pragma once

#include "toolkit/controls.h"

namespace window {

// The character the field inserts for the typed key, or 0 when it ignores the key.
constexpr char32_t FilterInputKey(char32_t key)
{
    if (key == U',')
        key = U'.';
    const bool accepted
        = key == U'.' || (key >= U'0' && key <= U'9') || key == toolkit::BackspaceKey;
    return accepted ? key : 0;
}

} // namespace window
