// One look of the standard controls on every desktop, whatever style the desktop prefers.
#pragma once

namespace toolkit {

// Call once the application object exists.
void ApplyDesktopStyle();

} // namespace toolkit
