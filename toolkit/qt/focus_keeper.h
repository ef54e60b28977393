// Gives the keyboard focus back to the control that held it, once a dialog or menu that took it
// has closed.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace toolkit {

class FocusKeeper {
public:
    FocusKeeper()
        : focused_(QApplication::focusWidget())
    {
    }
    ~FocusKeeper()
    {
        if (!focused_)
            return;
        focused_->window()->activateWindow();
        focused_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> focused_;
};

} // namespace toolkit
