// The planner's answer as text: the free and the forbidden ranges of the searched frequency, with
// the products that forbid them, as aligned columns, CSV or JSON. The questions are the
// invocation's, already read and checked as far as reading can check them.
#pragma once

#include "analysis/frequency_plan.h"
#include "command_line/command_line.h"

#include <string>
#include <variant>

namespace command_line {

// The converter's plan (--plan) or the receiver's (--plan-if), or the planner's refusal.
std::variant<std::string, analysis::PlanRefusal> PlanReport(const Invocation& invocation);

} // namespace command_line
