#include "toolkit/qt/label_widget.h"

#include "toolkit/qt/qt_values.h"

#include <QEvent>
#include <QPainter>

namespace toolkit {

LabelWidget::LabelWidget(const ControlSpec& spec, QWidget* parent)
    : WidgetControl(parent)
    , color_(ToQColor(spec.color))
    , fontColor_(ToQColor(spec.font.color))
    , metrics_(QFont()) // renewed from the font set below
{
    setTextFormat(Qt::PlainText);
    setFont(ToQFont(spec.font));
    setText(ToQString(spec.caption));
    setGeometry(spec.left, spec.top, spec.width, spec.height);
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
