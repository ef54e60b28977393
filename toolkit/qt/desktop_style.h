// One look of the standard controls on every desktop, whatever style the desktop prefers: the
// classic style, whose sunken edit frames and plain bevelled buttons are the look the layout was
// made for, and which paints less than the others.
#pragma once

namespace toolkit {

// Call once the application object exists.
void ApplyDesktopStyle();

} // namespace toolkit
