#include "toolkit/qt/control_factory.h"

#include "toolkit/qt/button_widget.h"
#include "toolkit/qt/edit_widget.h"
#include "toolkit/qt/label_widget.h"
#include "toolkit/qt/memo_widget.h"
#include "toolkit/qt/panel_widget.h"
#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/surface_widget.h"

#include <string>
#include <type_traits>

namespace toolkit {

namespace {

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

BuiltControl CreateWidget(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::PaintBox:
        return Built(spec.kind, new SurfaceWidget(spec, parent));
    case ControlKind::Label:
        return Built(spec.kind, new LabelWidget(spec, parent));
    case ControlKind::Button:
        return Built(spec.kind, new ButtonWidget(spec, parent));
    case ControlKind::Edit:
        return Built(spec.kind, new EditWidget(spec, parent));
    case ControlKind::Memo:
        return Built(spec.kind, new MemoWidget(spec, parent));
    case ControlKind::Panel:
        return Built(spec.kind, new PanelWidget(spec, parent));
    }
    qFatal("Unknown control kind of %s", std::string(spec.name).c_str());
}

Qt::FocusPolicy FocusPolicyOf(const ControlSpec& spec)
{
    if (!IsWindowed(spec.kind) || spec.kind == ControlKind::Panel)
        return Qt::NoFocus;
    return spec.tabOrder >= 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

// Labels and buttons name themselves by their caption, edits and memos report their text; a
// stored accessible name goes first, and a panel's caption names it.
QString AccessibleNameOf(const ControlSpec& spec)
{
    if (!spec.accessibleName.empty())
        return ToQString(spec.accessibleName);
    if (spec.kind == ControlKind::Panel)
        return ToQString(spec.caption);
    return {};
}

} // namespace

BuiltControl CreateControl(const ControlSpec& spec, QWidget* parent)
{
    const BuiltControl built = CreateWidget(spec, parent);
    built.widget->setObjectName(ToQString(spec.name));
    built.widget->setFocusPolicy(FocusPolicyOf(spec));
    const QString accessibleName = AccessibleNameOf(spec);
    if (!accessibleName.isEmpty())
        built.widget->setAccessibleName(accessibleName);
    built.widget->setVisible(true);
    return built;
}

} // namespace toolkit
