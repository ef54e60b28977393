// The program's icon picture as the packaging renders it.
#pragma once

#include "toolkit/layout.h"

namespace packaging {

const toolkit::IconSpec& ProgramIcon();

} // namespace packaging
