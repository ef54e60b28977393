#include "toolkit/qt/stacking.h"

namespace toolkit {

void StackInStoredOrder(std::span<const BuiltControl> controlsInStoredOrder)
{
    // Created in stored order, the controls already lie each over the earlier ones; raising the
    // windowed ones in turn lifts them above the rest, the last raised on top.
    for (const BuiltControl& control : controlsInStoredOrder) {
        if (IsWindowed(control.kind))
            control.widget->raise();
    }
}

} // namespace toolkit
