// The names that the planning window and the command line give the searched value and the
// products' inputs, in one table, so that the two write a product alike in their own languages.
// Header only: the command line links no window.
#pragma once

#include "analysis/frequency_plan.h"

namespace plan_window {

// By SearchedInput: F1, F2, IF.
inline constexpr analysis::PlanNaming WindowNames { { { "F1", "f1", "f2" }, { "F2", "f1", "f2" },
    { "ZF", "HF", "LO" } } };
inline constexpr analysis::PlanNaming CommandLineNames { { { "F1", "f1", "f2" },
    { "F2", "f1", "f2" }, { "IF", "rf", "lo" } } };

} // namespace plan_window
