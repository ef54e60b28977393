/*
 * Builds the Tab order by recursion from the top-level controls, whose parent name is empty. For
 * each parent, its children that have a tab stop or are panels are stable-sorted by tab order. A
 * panel is replaced by its own children, and the resulting widgets are linked pairwise with
 * setTabOrder.
 */
#include "toolkit/qt/tab_chain.h"

#include <algorithm>
#include <limits>

namespace toolkit {

namespace {

// A control without a tab stop has no place in the order; a panel without one still holds
// controls that have, so it goes last.
int SortKey(const ControlSpec& control)
{
    // Tab orders 2, 0 and a panel with -1 come out as 0, 2 and then the panel's controls.
    return control.tabOrder >= 0 ? control.tabOrder : std::numeric_limits<int>::max();
}

void AppendChildren(std::span<const ControlSpec> controls, std::string_view parent,
    const WidgetLookup& widget, std::vector<QWidget*>& chain)
{
    std::vector<const ControlSpec*> children;
    for (const ControlSpec& control : controls) {
        const bool inChain = control.tabOrder >= 0 || control.kind == ControlKind::Panel;
        if (control.parent == parent && inChain)
            children.push_back(&control);
    }
    // A stable sort keeps the stored order among equal keys, such as two panels without a tab
    // stop.
    std::stable_sort(children.begin(), children.end(),
        [](const ControlSpec* a, const ControlSpec* b) { return SortKey(*a) < SortKey(*b); });
    for (const ControlSpec* child : children) {
        if (child->kind == ControlKind::Panel)
            AppendChildren(controls, child->name, widget, chain);
        else
            chain.push_back(widget(child->name));
    }
}

} // namespace

std::vector<QWidget*> FocusChain(std::span<const ControlSpec> controls, const WidgetLookup& widget)
{
    std::vector<QWidget*> chain;
    AppendChildren(controls, {}, widget, chain);
    return chain;
}

void ApplyFocusChain(const std::vector<QWidget*>& chain)
{
    // Starts at the second widget, so an empty chain or a one-widget chain sets nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace toolkit
