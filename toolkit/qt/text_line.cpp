#include "toolkit/qt/text_line.h"

#include <QApplication>
#include <QFont>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QTextLine>
#include <QTextOption>
#include <map>
#include <tuple>

namespace toolkit {

namespace {

using FaceKey = std::tuple<QString, int>; // family, weight
using SizeKey = std::tuple<QString, int, int>; // family, weight, pixel size

// Lives as long as the application, so that the font engines go before Qt's font machinery.
struct TextFonts : QObject {
    using QObject::QObject;
    std::map<FaceKey, QRawFont> faces;
    std::map<SizeKey, QRawFont> sizes;
};

TextFonts& Loaded()
{
    static QPointer<TextFonts> fonts;
    if (!fonts)
        fonts = new TextFonts(QCoreApplication::instance());
    return *fonts;
}

// The first font of a face is loaded at the application font's size, which the Qt widgets (buttons,
// edit fields) load anyway; every other size is derived from it.
QRawFont LoadedFace(const QFont& font)
{
    std::map<FaceKey, QRawFont>& faces = Loaded().faces;
    const FaceKey key { font.family(), font.weight() };
    const auto found = faces.find(key);
    if (found != faces.end())
        return found->second;
    QFont loaded(font);
    const int applicationSize = QApplication::font().pixelSize();
    if (applicationSize > 0)
        loaded.setPixelSize(applicationSize);
    return faces.emplace(key, QRawFont::fromFont(loaded)).first->second;
}

} // namespace

QRawFont TextFont(const QFont& font)
{
    std::map<SizeKey, QRawFont>& sizes = Loaded().sizes;
    const SizeKey key { font.family(), font.weight(), font.pixelSize() };
    const auto found = sizes.find(key);
    if (found != sizes.end())
        return found->second;
    QRawFont sized = LoadedFace(font);
    if (sized.isValid() && sized.pixelSize() != font.pixelSize())
        sized.setPixelSize(font.pixelSize());
    if (!sized.isValid())
        sized = QRawFont::fromFont(font);
    return sizes.emplace(key, sized).first->second;
}

int TextAscent(const QRawFont& font)
{
    return qRound(font.ascent());
}

int TextHeight(const QRawFont& font)
{
    return qRound(font.ascent() + font.descent());
}

TextLine::TextLine(const QString& text, const QRawFont& font)
    : layout_(text)
{
    layout_.setRawFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout_.setTextOption(option);
    // The shaped glyphs are kept for drawing.
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
}

int TextLine::Width() const
{
    return qRound(layout_.lineAt(0).horizontalAdvance());
}

void TextLine::Draw(QPainter& painter, int x, int baseline) const
{
    const QTextLine line = layout_.lineAt(0);
    layout_.draw(&painter, QPointF(x, baseline - line.ascent()));
}

} // namespace toolkit
