/*
 * Paints the caption itself from a shaped text line that is cached until the caption or font
 * changes. A changed caption resizes the label to the line's width and the font's text height.
 * Painting fills the whole label with its colour, then draws the line on the font's baseline.
 */
#include "toolkit/qt/label_widget.h"

#include "toolkit/qt/qt_values.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {

LabelWidget::LabelWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent)
    , color_(ToQColor(row.color))
    , fontColor_(ToQColor(row.font.color))
{
    // Setting the font below raises a font change, which changeEvent answers by filling textFont_.
    setTextFormat(Qt::PlainText);
    setFont(ToQFont(row.font));
    setText(ToQString(row.caption));
    setGeometry(row.left, row.top, row.width, row.height);
}

void LabelWidget::SetCaption(std::string_view caption)
{
    const QString text = ToQString(caption);
    // An unchanged caption returns here, so the size from the spec stays.
    if (text == QLabel::text())
        return;
    // QLabel tells accessibility clients about the new text itself.
    setText(text);
    line_.reset();
    FitToCaption();
}

std::string LabelWidget::Caption() const
{
    return ToUtf8(text());
}

void LabelWidget::FitToCaption()
{
    resize(Line().Width(), TextHeight(textFont_));
}

const TextLine& LabelWidget::Line()
{
    if (!line_)
        line_ = std::make_unique<TextLine>(text(), textFont_);
    return *line_;
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The cached line was shaped with the old font, so it is dropped and rebuilt on next use.
        textFont_ = TextFont(font());
        line_.reset();
    }
    QLabel::changeEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(fontColor_);
    Line().Draw(painter, 0, TextAscent(textFont_));
}

} // namespace toolkit
