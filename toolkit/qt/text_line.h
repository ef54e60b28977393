// One line of text in the toolkit's own controls (labels, panels, the drawing surface), shaped
// once and drawn as Qt's drawText draws it.
//
// Its font is a size of a face whose font engine is already loaded: each new font engine that Qt
// builds through the desktop's font configuration costs as much as the whole start-up work of a
// control, while a new size of a loaded face is a copy of that engine with its rendering settings
// (no antialiasing, full hinting).
#pragma once

#include <QRawFont>
#include <QString>
#include <QTextLayout>

class QFont;
class QPainter;

namespace toolkit {

// The font the toolkit draws its own texts in, for a font made by ToQFont.
QRawFont TextFont(const QFont& font);

// Metrics of a text font, as QFontMetrics gives them for the same font.
int TextAscent(const QRawFont& font);
int TextHeight(const QRawFont& font);

class TextLine {
public:
    TextLine(const QString& text, const QRawFont& font);
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    // The horizontal advance of the whole text, trailing blanks included.
    int Width() const;
    // Draws the text with its baseline starting at (x, baseline) in the painter's pen colour.
    void Draw(QPainter& painter, int x, int baseline) const;

private:
    QTextLayout layout_;
};

} // namespace toolkit
