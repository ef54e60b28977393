// Stacks the window's controls: labels and the drawing surface in stored order, each over the
// earlier ones, and all windowed controls above them, again in stored order among themselves.
// Showing or hiding a control later never changes this.
#pragma once

#include "toolkit/qt/control_factory.h"

#include <span>

namespace toolkit {

// The controls must have been created in stored order, which already stacks them so among
// themselves.
void StackInStoredOrder(std::span<const BuiltControl> controlsInStoredOrder);

} // namespace toolkit
