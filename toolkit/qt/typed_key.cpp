/*
 * Decides which key presses an edit field's KeyPress filter sees as typed characters. The field's
 * own editing chords are ruled out first. Backspace and Enter then become the toolkit's key codes.
 * Any other press counts only when its text is non-empty and every character in it is printable.
 */
#include "toolkit/qt/typed_key.h"

#include <QKeySequence>
#include <algorithm>

namespace toolkit {

namespace {

// The standard chords a single-line edit acts on itself; every other key press with printable
// text inserts that text.
constexpr QKeySequence::StandardKey EditingChords[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::MoveToNextChar,
    QKeySequence::SelectNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteCompleteLine,
};

// Matches against the platform's bindings for each standard key, so the same list covers whatever
// keys the desktop assigns.
bool IsEditingChord(const QKeyEvent& event)
{
    return std::any_of(std::begin(EditingChords), std::end(EditingChords),
        [&event](QKeySequence::StandardKey chord) { return event.matches(chord); });
}

} // namespace

std::optional<std::u32string> TypedCharacters(const QKeyEvent& event)
{
    // Checked before the switch, so a binding that uses Backspace or Enter is left to the field.
    if (IsEditingChord(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace deletes a word; no character is typed.
        if (event.modifiers() & Qt::ControlModifier)
            return std::nullopt;
        // Only Control is tested, so Shift+Backspace or Alt+Backspace still yields BackspaceKey.
        return std::u32string(1, BackspaceKey);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::u32string(1, EnterKey);
    default:
        break;
    }
    // A key without text, such as F5 or a lone Shift, gives an empty string; Tab gives "\t", which
    // is not printable. Both return nothing.
    const std::u32string text = event.text().toStdU32String();
    const bool printable
        = std::all_of(text.begin(), text.end(), [](char32_t c) { return QChar::isPrint(c); });
    if (text.empty() || !printable)
        return std::nullopt;
    // Text of several characters, such as from an input method, is returned whole.
    return text;
}

} // namespace toolkit
