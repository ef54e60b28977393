// A push button that raises Click; its caption and font come from the layout.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/layout.h"
#include "toolkit/qt/widget_control.h"

#include <QPushButton>

namespace toolkit {

class ButtonWidget : public WidgetControl<QPushButton, Control> {
public:
    ButtonWidget(const ControlSpec& row, QWidget* parent);
};

} // namespace toolkit
