// One stored layout row written as a chain that names each property:
// Row("ende", ControlKind::Button, {514, 10, 65, 19}).Caption("Ende").Tab(7).
// The program's layout and the tests write their rows with it.
#pragma once

#include "toolkit/window_spec.h"

#include <span>
#include <string_view>

namespace toolkit {

class Row {
    // Defined before its users, so that clang can evaluate them in constant expressions.
    template <class Value> constexpr Row With(Value ControlSpec::*member, Value value) const
    {
        Row row = *this;
        row.spec_.*member = value;
        return row;
    }

public:
    struct Rect {
        int left, top, width, height; // left and top from the parent's top-left corner
    };

    constexpr Row(std::string_view name, ControlKind kind, Rect rect)
    {
        spec_.name = name;
        spec_.kind = kind;
        spec_.left = rect.left;
        spec_.top = rect.top;
        spec_.width = rect.width;
        spec_.height = rect.height;
    }

    constexpr Row Caption(std::string_view caption) const
    {
        return With(&ControlSpec::caption, caption);
    }
    constexpr Row In(std::string_view parent) const { return With(&ControlSpec::parent, parent); }
    constexpr Row Color(toolkit::Color color) const { return With(&ControlSpec::color, color); }
    constexpr Row Font(toolkit::Font font) const { return With(&ControlSpec::font, font); }
    constexpr Row Tab(int order) const { return With(&ControlSpec::tabOrder, order); }
    constexpr Row ReadOnly() const { return With(&ControlSpec::readOnly, true); }
    constexpr Row Lines(std::span<const MemoLine> lines) const
    {
        return With(&ControlSpec::lines, lines);
    }
    constexpr Row Bevels(Bevel outer, Bevel inner) const
    {
        return With(&ControlSpec::outerBevel, outer).With(&ControlSpec::innerBevel, inner);
    }
    constexpr Row Accessible(std::string_view name) const
    {
        return With(&ControlSpec::accessibleName, name);
    }

    constexpr operator ControlSpec() const { return spec_; }

private:
    ControlSpec spec_;
};

} // namespace toolkit
