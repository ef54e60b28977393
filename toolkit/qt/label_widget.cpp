#include "toolkit/qt/label_widget.h"

#include "toolkit/qt/qt_values.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {

LabelWidget::LabelWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent)
    , color_(ToQColor(row.color))
    , fontColor_(ToQColor(row.font.color))
    , metrics_(QFont()) // renewed from the font set below
{
    setTextFormat(Qt::PlainText);
    setFont(ToQFont(row.font));
    setText(ToQString(row.caption));
    setGeometry(row.left, row.top, row.width, row.height);
}

void LabelWidget::SetCaption(std::string_view caption)
{
    const QString text = ToQString(caption);
    if (text == QLabel::text())
        return;
    // QLabel tells accessibility clients about the new text itself.
    setText(text);
    FitToCaption();
}

std::string LabelWidget::Caption() const
{
    return ToUtf8(text());
}

void LabelWidget::FitToCaption()
{
    resize(metrics_.horizontalAdvance(text()), metrics_.height());
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        metrics_ = QFontMetrics(font());
    QLabel::changeEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    // The painter starts out with the label's font.
    painter.setPen(fontColor_);
    painter.drawText(0, metrics_.ascent(), text());
}

} // namespace toolkit
