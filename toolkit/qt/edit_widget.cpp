#include "toolkit/qt/edit_widget.h"

#include "toolkit/qt/qt_values.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <optional>
#include <string>

namespace toolkit {

namespace {

// The system font's text height on the layout's screen of 96 pixels per inch.
constexpr int SystemTextHeight = 16;

// The height of a field fitted to its font, as the classic desktop fits it: the font's text
// height, a quarter of it (at most of the system font's) as room around the text, and four pixels
// of border.
int FittedHeight(const QFont& font)
{
    const int text = QFontMetrics(font).height();
    return text + std::min(text, SystemTextHeight) / 4 + 4;
}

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

bool IsEditingChord(const QKeyEvent& event)
{
    return std::any_of(std::begin(EditingChords), std::end(EditingChords),
        [&event](QKeySequence::StandardKey chord) { return event.matches(chord); });
}

// The characters a key press types: the printable text the field would insert, whatever modifier
// is held (Alt, Super, AltGr, Shift), backspace as character 8 and Enter as 13. Nothing for the
// chords with which the field edits, moves or uses the clipboard (select-all, undo, copy, paste,
// delete, the arrows, Home, End and the like), which it handles itself.
std::optional<std::u32string> TypedCharacters(const QKeyEvent& event)
{
    if (IsEditingChord(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace deletes a word; no character is typed.
        if (event.modifiers() & Qt::ControlModifier)
            return std::nullopt;
        return std::u32string(1, BackspaceKey);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::u32string(1, EnterKey);
    default:
        break;
    }
    const std::u32string text = event.text().toStdU32String();
    const bool printable
        = std::all_of(text.begin(), text.end(), [](char32_t c) { return QChar::isPrint(c); });
    if (text.empty() || !printable)
        return std::nullopt;
    return text;
}

} // namespace

EditWidget::EditWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent)
{
    ApplyTextFieldLook(*this, row.font);
    setFrame(true);
    // Counted in UTF-16 units, which are characters everywhere but outside the Basic Multilingual
    // Plane; there the field holds fewer characters than it could read.
    setMaxLength(ReadLimit);
    setText(ToQString(row.caption));
    // The stored height gives way to the one fitted to the font, so fields of one font match.
    setGeometry(row.left, row.top, row.width, FittedHeight(font()));
    // textChanged comes for typing, deletion, paste and setText alike, and before setText returns.
    connect(this, &QLineEdit::textChanged, this, [this] { events.RaiseChange(); });
}

void EditWidget::SetText(std::string_view text)
{
    const QString newText = ToQString(text);
    if (newText == QLineEdit::text())
        return;
    setText(newText);
    // A text wider than the field shows its start, as a value's leading digits say the most; one
    // that fits keeps the cursor at its end. The line edit leaves 2 pixels each side of its text.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    if (fontMetrics().horizontalAdvance(newText) > area.marginsRemoved(textMargins()).width() - 4)
        setCursorPosition(0);
}

std::string EditWidget::Text() const
{
    const std::u32string characters = text().toStdU32String();
    return ToUtf8(QString::fromStdU32String(characters.substr(0, ReadLimit)));
}

std::u32string EditWidget::Filtered(const std::u32string& typed)
{
    std::u32string kept;
    for (char32_t character : typed) {
        events.keyPress(character);
        if (character != 0)
            kept.push_back(character);
    }
    return kept;
}

void EditWidget::InsertTyped(const std::u32string& characters)
{
    for (char32_t character : characters) {
        if (character == BackspaceKey)
            backspace();
        else if (QChar::isPrint(character))
            insert(QString::fromUcs4(&character, 1));
    }
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<std::u32string> typed = TypedCharacters(*event);
    if (!typed || !events.keyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::u32string kept = Filtered(*typed);
    if (kept == *typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    InsertTyped(kept);
    event->accept();
}

// Input methods deliver typed text as a commit string instead of key presses; it passes the same
// filter.
void EditWidget::inputMethodEvent(QInputMethodEvent* event)
{
    const std::u32string typed = event->commitString().toStdU32String();
    if (typed.empty() || !events.keyPress) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const std::u32string kept = Filtered(typed);
    if (kept == typed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString commit;
    for (char32_t character : kept) {
        if (QChar::isPrint(character))
            commit += QString::fromUcs4(&character, 1);
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

} // namespace toolkit
