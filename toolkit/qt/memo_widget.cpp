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

MemoWidget::MemoWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent)
    , font_(ToQFont(row.font))
    , textColor_(ToQColor(row.font.color))
    , storedText_(MemoText(row.lines))
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of going into the text.
    setTabChangesFocus(true);
    setReadOnly(row.readOnly);
    setGeometry(row.left, row.top, row.width, row.height);
}

QString MemoWidget::Text()
{
    FillOnce();
    return toPlainText();
}

void MemoWidget::FillOnce()
{
    if (filled_)
        return;
    filled_ = true;
    ApplyTextFieldLook(*this, font_, textColor_);
    // Puts the cursor before the first character, so that the memo shows its text from the top.
    setPlainText(storedText_);
    storedText_.clear();
    // Connected after the stored text is in, so that only the user's edits raise Change.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { events.RaiseChange(); });
}

void MemoWidget::showEvent(QShowEvent* event)
{
    FillOnce();
    QPlainTextEdit::showEvent(event);
}

void MemoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint()))
        events.RaiseClick();
}

} // namespace toolkit
