// A single-line edit field. Every change of its text raises Change, also a change made by SetText
// and before the window is shown; a text set wider than the field shows its start. Each typed
// character passes the KeyPress filter before the field sees it; editing, navigation and clipboard
// keys never do, so pasted text arrives unfiltered.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/qt/widget_control.h"
#include "toolkit/window_spec.h"

#include <QLineEdit>
#include <string>

namespace toolkit {

class EditWidget : public WidgetControl<QLineEdit, Edit> {
public:
    EditWidget(const ControlSpec& row, QWidget* parent);

    void SetText(std::string_view text) override;
    std::string Text() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The characters after the KeyPress handler has seen each; a cancelled one is left out.
    std::u32string Filtered(const std::u32string& typed);
    void InsertTyped(const std::u32string& characters);
};

} // namespace toolkit
