#include "toolkit/qt/typed_key.h"

#include <algorithm>

namespace toolkit {

std::optional<std::u32string> TypedCharacters(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers commandModifiers
        = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event.modifiers() & commandModifiers)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return std::u32string(1, kBackspaceCharacter);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::u32string(1, kEnterCharacter);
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

} // namespace toolkit
