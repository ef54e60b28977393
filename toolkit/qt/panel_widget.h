// A panel: an outer and an inner bevel of one pixel each, the rest filled with its colour, and
// its caption centred on one line inside the bevels. It takes no focus.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/qt/widget_control.h"
#include "toolkit/window_spec.h"

#include <QWidget>

namespace toolkit {

class PanelWidget : public WidgetControl<QWidget, Control> {
public:
    PanelWidget(const ControlSpec& row, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor color_;
    QColor fontColor_;
    Bevel outerBevel_;
    Bevel innerBevel_;
};

} // namespace toolkit
