#include "toolkit/qt/memo_widget.h"

#include "toolkit/qt/qt_values.h"

#include <QMouseEvent>
#include <QStringList>

namespace toolkit {

QString MemoText(std::span<const MemoLine> lines)
{
    QStringList text;
    for (const MemoLine& line : lines) {
        text.append(QString(line.leadingBlanks, u' ') + ToQString(line.text)
            + QString(line.trailingBlanks, u' '));
    }
    return text.join(u'\n');
}

MemoWidget::MemoWidget(const ControlSpec& spec, QWidget* parent)
    : WidgetControl(parent)
{
    ApplyTextFieldLook(*this, spec.font);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of going into the text.
    setTabChangesFocus(true);
    setReadOnly(spec.readOnly);
    setPlainText(MemoText(spec.lines));
    setGeometry(spec.left, spec.top, spec.width, spec.height);
    // Connected after the stored text is in, so that only the user's edits raise Change.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { events.RaiseChange(); });
}

void MemoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint()))
        events.RaiseClick();
}

} // namespace toolkit
