// Which key presses count as typed characters for an edit field's KeyPress filter.
#pragma once

#include <QKeyEvent>
#include <optional>
#include <string>

namespace toolkit {

inline constexpr char32_t kBackspaceCharacter = 8;
inline constexpr char32_t kEnterCharacter = 13;

// The characters a key press types: printable text without Ctrl, Alt or Meta, backspace as
// character 8 and Enter as 13. Nothing for editing, navigation and shortcut keys, which the field
// handles itself.
std::optional<std::u32string> TypedCharacters(const QKeyEvent& event);

} // namespace toolkit
