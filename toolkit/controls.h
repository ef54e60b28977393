// The operations the program calls on the window's controls. Nothing here knows the widget
// toolkit: the Qt binding implements these interfaces, and tests implement them on plain memory.
#pragma once

#include "toolkit/color.h"

#include <string>
#include <string_view>

namespace toolkit {

// Setting a property to the value it already has does nothing, not even a repaint.
class Control {
public:
    virtual ~Control() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Visible() const = 0;
    // Moves the control sideways; Top, Width and Height stay.
    virtual void SetLeft(int left) = 0;
    virtual int Left() const = 0;
};

// A static text that sizes itself to its caption and is opaque.
class Label : public Control {
public:
    virtual void SetCaption(std::string_view caption) = 0;
    virtual std::string Caption() const = 0;
};

// The characters a KeyPress handler sees for the Backspace and Enter keys.
inline constexpr char32_t BackspaceKey = 8;
inline constexpr char32_t EnterKey = 13;

// A single-line edit field. Setting a different text runs its change event before returning.
// The field holds at most ReadLimit characters: a longer text, pasted or set, is cut to them, so
// that what the field shows is what it reads.
class Edit : public Control {
public:
    static constexpr int ReadLimit = 255;
    virtual void SetText(std::string_view text) = 0;
    // At most the first ReadLimit characters (not bytes) of the field's text.
    virtual std::string Text() const = 0;
};

// The one message the program shows: modal, captioned with the executable's file name, one
// "&OK" button. Returns when the user has closed it.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

class Surface;

// Finds the window's controls by their stored names. A name that is not in the layout is a
// programming error.
class ControlDirectory {
public:
    virtual ~ControlDirectory() = default;
    virtual Control& ControlNamed(std::string_view name) = 0;
    virtual Label& LabelNamed(std::string_view name) = 0;
    virtual Surface& SurfaceNamed(std::string_view name) = 0;
};

} // namespace toolkit
