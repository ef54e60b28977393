// A multi-line text box holding the stored lines: wrapped at its width, without scroll bars. It
// raises Click on a mouse click into its text area and Change when the user edits its text.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/qt/widget_control.h"

#include <QPlainTextEdit>

namespace toolkit {

// The stored lines as one text: each line's blanks and text, the lines joined by line breaks.
QString MemoText(std::span<const MemoLine> lines);

class MemoWidget : public WidgetControl<QPlainTextEdit, Control> {
public:
    MemoWidget(const ControlSpec& spec, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace toolkit
