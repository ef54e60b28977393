// Conversions between the toolkit's plain values and Qt's: colours, UTF-8 text and fonts.
#pragma once

#include "toolkit/font.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

namespace toolkit {

QColor ToQColor(Color color);
QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);

// Fonts are rendered without antialiasing and fully hinted, so that every pixel of the window is
// the same on every machine.
QFont ToQFont(std::string_view family, int pixelSize, bool bold);
template <class Name> QFont ToQFont(const BasicFont<Name>& font)
{
    return ToQFont(font.name, font.pixelSize, font.bold);
}

// The look of edit fields and memos: the row's font on the window background colour.
void ApplyTextFieldLook(QWidget& field, const Font& font);
void ApplyTextFieldLook(QWidget& field, const QFont& font, const QColor& textColor);

} // namespace toolkit
