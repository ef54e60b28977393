// A stored window layout as plain data: the window's own properties and one row for each
// control. The program keeps its layout as constant tables of these; the toolkit builds the
// window from them.
#pragma once

#include "toolkit/color.h"
#include "toolkit/font.h"

#include <span>
#include <string_view>
#include <utility>

namespace toolkit {

enum class ControlKind { PaintBox, Label, Button, Edit, Memo, Panel };

enum class Bevel { None, Raised, Lowered };

// One line of a memo's text: leading blanks, the text, trailing blanks.
struct MemoLine {
    int leadingBlanks = 0;
    std::string_view text;
    int trailingBlanks = 0;
};

// A window's rows stand in stored order, which is the order of creation and stacking.
struct ControlSpec {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent; // empty: the window itself; otherwise a panel's name
    int left = 0; // relative to the parent
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption; // caption of labels, buttons, panels; text of edits
    Font font;
    Color color = clSilver; // background
    Bevel outerBevel = Bevel::Raised; // panels only
    Bevel innerBevel = Bevel::None; // panels only
    bool readOnly = false; // memos only
    int tabOrder = -1; // within the parent; -1: no tab stop
    std::span<const MemoLine> lines; // memos only
    std::string_view accessibleName; // what a screen reader reads; empty: the caption or text
};

// The window icon as a small indexed picture: one character a pixel, looked up in a palette.
struct IconSpec {
    int size = 32;
    std::span<const std::string_view> rows;
    std::span<const std::pair<char, Color>> palette; // characters not listed are transparent
};

struct WindowSpec {
    int clientWidth = 640;
    int clientHeight = 465;
    std::string_view caption;
    Color color = clSilver;
    Font font;
    std::string_view activeControl;
};

} // namespace toolkit
