// The keyboard focus chain of the window: within each parent the controls by their stored tab
// order, a panel's controls taking the panel's place. Qt skips hidden controls and those that
// take no focus.
#pragma once

#include "toolkit/window_spec.h"

#include <QWidget>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace toolkit {

using WidgetLookup = std::function<QWidget*(std::string_view name)>;

// The controls in the order Tab visits them, panels left out.
std::vector<QWidget*> FocusChain(std::span<const ControlSpec> controls, const WidgetLookup& widget);

void ApplyFocusChain(const std::vector<QWidget*>& chain);

} // namespace toolkit
