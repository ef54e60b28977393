// Creates one control of the stored layout as a Qt widget, visible, named by its stored name.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/qt/control_events.h"
#include "toolkit/surface.h"
#include "toolkit/window_spec.h"

#include <QWidget>

namespace toolkit {

// One created control through each of its faces; the faces it does not have are null.
struct BuiltControl {
    ControlKind kind = ControlKind::Label;
    QWidget* widget = nullptr;
    Control* control = nullptr;
    ControlEvents* events = nullptr;
    Label* label = nullptr;
    Edit* edit = nullptr;
    Surface* surface = nullptr;
};

// Buttons, panels, edit fields and memos: the controls that lie above labels and the surface.
constexpr bool IsWindowed(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::Panel || kind == ControlKind::Edit
        || kind == ControlKind::Memo;
}

BuiltControl CreateControl(const ControlSpec& row, QWidget* parent);

} // namespace toolkit
