#include "toolkit/qt/qt_values.h"

#include <QFontDatabase>
#include <QPalette>
#include <algorithm>

namespace toolkit {

QColor ToQColor(Color color)
{
    return QColor(color.red, color.green, color.blue);
}

QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

namespace {

// Liberation Sans is metric-compatible with Arial and stands in for it where Arial is not
// installed, as the desktop's font configuration substitutes it. Naming it directly spares Qt a
// search through the fallbacks of the missing family before the first font loads.
constexpr std::string_view Arial = "Arial";
constexpr std::string_view ArialStandIn = "Liberation Sans";

QString InstalledFamily(std::string_view family)
{
    if (family != Arial)
        return ToQString(family);
    // The list of families, unlike hasFamily, asks the font configuration for no alias.
    static const bool useStandIn = [] {
        const QStringList installed = QFontDatabase::families();
        return !installed.contains(ToQString(Arial)) && installed.contains(ToQString(ArialStandIn));
    }();
    return ToQString(useStandIn ? ArialStandIn : Arial);
}

} // namespace

QFont ToQFont(std::string_view family, int pixelSize, bool bold)
{
    QFont font(InstalledFamily(family));
    // Qt refuses sizes below one pixel; the smallest font is the nearest it can give.
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void ApplyTextFieldLook(QWidget& field, const Font& font)
{
    ApplyTextFieldLook(field, ToQFont(font), ToQColor(font.color));
}

void ApplyTextFieldLook(QWidget& field, const QFont& font, const QColor& textColor)
{
    field.setFont(font);
    QPalette colours = field.palette();
    colours.setColor(QPalette::Base, ToQColor(clWindow));
    colours.setColor(QPalette::Text, textColor);
    field.setPalette(colours);
}

} // namespace toolkit
