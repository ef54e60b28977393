// The value the planner proposes in a free range: a round number a user would type, exactly. How
// it is shown or handed on is left to the callers.
#pragma once

#include "analysis/fraction.h"
#include "analysis/frequency_plan.h"

namespace analysis {

// The coarsest round value inside the range, its open ends excluded: of the multiples of the
// first step among 1 MHz, 0.1 MHz, ... 10^-9 MHz that has any in the range, the one nearest the
// range's middle, the lower one where two are as near. The exact middle where no step has one.
Fraction ProposedValue(const FreeRange& range);

// Whether the value lies in the range, its open ends excluded.
bool Holds(const FreeRange& range, const Fraction& value);

} // namespace analysis
