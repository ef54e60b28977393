// The events a control raises towards the window's handlers. A widget calls those it supports;
// an empty function means that no handler is bound.
#pragma once

#include <functional>

namespace toolkit {

struct ControlEvents {
    std::function<void()> click;
    std::function<void()> change;
    // The typed character, which the handler may replace or cancel by setting it to 0.
    std::function<void(char32_t& key)> keyPress;

    void RaiseClick() const
    {
        if (click)
            click();
    }
    void RaiseChange() const
    {
        if (change)
            change();
    }
};

} // namespace toolkit
