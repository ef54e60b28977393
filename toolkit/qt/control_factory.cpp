#include "toolkit/qt/control_factory.h"

#include "toolkit/qt/edit_widget.h"
#include "toolkit/qt/label_widget.h"
#include "toolkit/qt/memo_widget.h"
#include "toolkit/qt/panel_widget.h"
#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/surface_widget.h"
#include "toolkit/qt/widget_control.h"

#include <QPushButton>
#include <string>
#include <type_traits>

namespace toolkit {

namespace {

// A push button that raises Click; its caption and font come from the layout.
class ButtonWidget : public WidgetControl<QPushButton, Control> {
public:
    ButtonWidget(const ControlSpec& row, QWidget* parent)
        : WidgetControl(parent)
    {
        setText(ToQString(row.caption));
        setFont(ToQFont(row.font));
        // Styles that honour the palette show the stored caption colour, such as a yellow one.
        QPalette colours = palette();
        colours.setColor(QPalette::ButtonText, ToQColor(row.font.color));
        setPalette(colours);
        // Enter clicks the focused button, as Space does.
        setAutoDefault(true);
        setGeometry(row.left, row.top, row.width, row.height);
        connect(this, &QPushButton::clicked, this, [this] { events.RaiseClick(); });
    }
};

template <class Widget> BuiltControl Built(ControlKind kind, Widget* widget)
{
    BuiltControl built { kind, widget, widget, &widget->events };
    if constexpr (std::is_base_of_v<Label, Widget>)
        built.label = widget;
    if constexpr (std::is_base_of_v<Edit, Widget>)
        built.edit = widget;
    if constexpr (std::is_base_of_v<Surface, Widget>)
        built.surface = widget;
    return built;
}

BuiltControl CreateWidget(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::PaintBox:
        return Built(row.kind, new SurfaceWidget(row, parent));
    case ControlKind::Label:
        return Built(row.kind, new LabelWidget(row, parent));
    case ControlKind::Button:
        return Built(row.kind, new ButtonWidget(row, parent));
    case ControlKind::Edit:
        return Built(row.kind, new EditWidget(row, parent));
    case ControlKind::Memo:
        return Built(row.kind, new MemoWidget(row, parent));
    case ControlKind::Panel:
        return Built(row.kind, new PanelWidget(row, parent));
    }
    qFatal("Unknown control kind of %s", std::string(row.name).c_str());
}

Qt::FocusPolicy FocusPolicyOf(const ControlSpec& row)
{
    if (!IsWindowed(row.kind) || row.kind == ControlKind::Panel)
        return Qt::NoFocus;
    return row.tabOrder >= 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

// Labels and buttons name themselves by their caption, edits and memos report their text; a
// stored accessible name goes first, and a panel's caption names it.
QString AccessibleNameOf(const ControlSpec& row)
{
    if (!row.accessibleName.empty())
        return ToQString(row.accessibleName);
    if (row.kind == ControlKind::Panel)
        return ToQString(row.caption);
    return {};
}

} // namespace

BuiltControl CreateControl(const ControlSpec& row, QWidget* parent)
{
    const BuiltControl built = CreateWidget(row, parent);
    built.widget->setObjectName(ToQString(row.name));
    built.widget->setFocusPolicy(FocusPolicyOf(row));
    const QString accessibleName = AccessibleNameOf(row);
    if (!accessibleName.isEmpty())
        built.widget->setAccessibleName(accessibleName);
    built.widget->setVisible(true);
    return built;
}

} // namespace toolkit
