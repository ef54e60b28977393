#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/text_line.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace toolkit {
namespace {

struct TextCase {
    int pixelSize;
    bool bold;
    const char* text;
};

// The window's sizes of both faces, with blanks at either end, digits, umlauts and kerning pairs.
constexpr TextCase Cases[] = {
    { 9, false, "- 60" },
    { 9, false, " [ MHz ]  " },
    { 9, true, "LIM3OT" },
    { 11, false, "12.000" },
    { 11, true, "AVATar Wo" },
    { 13, false, " in MHz :" },
    { 13, true, "Spektrumanalyse an Hf-Mischer-Schaltungen" },
    { 21, true, "F1 >" },
    { 21, false, "Grüße, Ähre" },
};

QImage Canvas(qreal ratio)
{
    QImage image(QSize(320, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The toolkit's text is drawn from a size derived from an already loaded font of the face; it must
// be pixel for pixel and metric for metric what Qt draws from the font itself.
TEST(ToolkitTextLine, MatchesQtsTextDrawingAndMetricsOfTheSameFont)
{
    for (const TextCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.pixelSize << (c.bold ? " bold " : " ") << c.text);
        const QFont font = ToQFont("Arial", c.pixelSize, c.bold);
        const QFontMetrics metrics(font);
        const QRawFont textFont = TextFont(font);
        const QString text = QString::fromUtf8(c.text);
        const TextLine line(text, textFont);
        EXPECT_EQ(line.Width(), metrics.horizontalAdvance(text));
        EXPECT_EQ(TextAscent(textFont), metrics.ascent());
        EXPECT_EQ(TextHeight(textFont), metrics.height());

        for (const qreal ratio : { 1.0, 2.0 }) {
            QImage expected = Canvas(ratio);
            QImage drawn = Canvas(ratio);
            {
                QPainter painter(&expected);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(3, 5 + metrics.ascent(), text);
            }
            {
                QPainter painter(&drawn);
                painter.setPen(Qt::black);
                line.Draw(painter, 3, 5 + TextAscent(textFont));
            }
            EXPECT_EQ(drawn, expected) << "at device pixel ratio " << ratio;
        }
    }
}

} // namespace
} // namespace toolkit
