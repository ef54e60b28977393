#include "toolkit/qt/stacking.h"

namespace toolkit {

void StackInStoredOrder(std::span<const BuiltControl> controlsInStoredOrder)
{
    // Raising each in turn leaves the last raised on top among its siblings.
    for (const BuiltControl& control : controlsInStoredOrder) {
        if (!IsWindowed(control.kind))
            control.widget->raise();
    }
    for (const BuiltControl& control : controlsInStoredOrder) {
        if (IsWindowed(control.kind))
            control.widget->raise();
    }
}

} // namespace toolkit
