// A Qt widget that is also one of the toolkit's controls: visibility and sideways position map
// onto the widget, and setting a value it already has does nothing.
#pragma once

#include "toolkit/qt/control_events.h"

#include <QWidget>
#include <utility>

namespace toolkit {

template <class Widget, class Interface> class WidgetControl : public Widget, public Interface {
public:
    template <class... InterfaceArguments>
    explicit WidgetControl(QWidget* parent, InterfaceArguments&&... arguments)
        : Widget(parent)
        , Interface(std::forward<InterfaceArguments>(arguments)...)
    {
    }

    // The control's own flag, not whether it is on screen: a control keeps it while its window
    // is still hidden.
    bool Visible() const override { return !Widget::isHidden(); }
    void SetVisible(bool visible) override
    {
        if (visible != Visible())
            Widget::setVisible(visible);
    }

    int Left() const override { return Widget::x(); }
    void SetLeft(int left) override
    {
        if (left != Left())
            Widget::move(left, Widget::y());
    }

    ControlEvents events;
};

} // namespace toolkit
