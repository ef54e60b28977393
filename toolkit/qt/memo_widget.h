// A multi-line text box holding the stored lines: wrapped at its width, without scroll bars. It
// raises Click on a mouse click into its text area and Change when the user edits its text.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/qt/widget_control.h"
#include "toolkit/window_spec.h"

#include <QFont>
#include <QPlainTextEdit>

namespace toolkit {

// The stored lines as one text: each line's blanks and text, the lines joined by line breaks.
QString MemoText(std::span<const MemoLine> lines);

// The memos start hidden, so their font and lines go in when a memo is first shown: laying out
// text nobody sees would only slow the start.
class MemoWidget : public WidgetControl<QPlainTextEdit, Control> {
public:
    MemoWidget(const ControlSpec& row, QWidget* parent);

    // The memo's text, the stored lines put in first if the memo has not been shown yet.
    QString Text();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FillOnce();

    QFont font_;
    QColor textColor_;
    QString storedText_;
    bool filled_ = false;
};

} // namespace toolkit
