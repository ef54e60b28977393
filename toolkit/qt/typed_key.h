// Which key presses count as typed characters for an edit field's KeyPress filter.
#pragma once

#include "toolkit/controls.h"

#include <QKeyEvent>
#include <optional>
#include <string>

namespace toolkit {

// The characters a key press types: the printable text the field would insert, whatever modifier
// is held (Alt, Super, AltGr, Shift), backspace as character 8 and Enter as 13. Nothing for the
// chords with which the field edits, moves or uses the clipboard (select-all, undo, copy, paste,
// delete, the arrows, Home, End and the like), which it handles itself.
std::optional<std::u32string> TypedCharacters(const QKeyEvent& event);

} // namespace toolkit
