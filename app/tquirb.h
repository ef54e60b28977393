// The main window: its controls from the stored layout, its handlers, and the inputs F1 and F2.
#pragma once

#include "toolkit/form.h"

class Tquirb : public toolkit::Form {
public:
    Tquirb();
};
