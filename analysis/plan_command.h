// A planner's question written as the command line that asks it again, for the title of a chart
// file: "quirnax --plan 100:130 144:146 --band 28:30 --order 5 --wanted "f2 - f1" --search f1".
// Reading a command line is the command line's own; this only writes one.
#pragma once

#include "analysis/frequency_plan.h"

#include <string>

namespace analysis {

// The options in the order the usage lists them; a guard of 0, and --search where only one input
// is a range, are left out as the defaults they are. Levels end it: --spurs with the table's file,
// FILE where it comes from none.
std::string PlanCommandLine(const PlanQuestion& question);

} // namespace analysis
