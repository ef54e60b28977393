// The value the planner proposes in a free range, a round number a user would type, and the pair
// of inputs F1 and F2 that a value picked in a plan makes, exactly. How they are shown or handed
// on is left to the callers.
#pragma once

#include "analysis/fraction.h"
#include "analysis/frequency_plan.h"

namespace analysis {

// The coarsest round value inside the range, its open ends excluded: of the multiples of the
// first step among 1 MHz, 0.1 MHz, ... 10^-9 MHz that has any in the range, the one nearest the
// range's middle, the lower one where two are as near. The exact middle where no step has one.
Fraction ProposedValue(const FreeRange& range);

// As ProposedValue, the multiple nearest `near` (a value in the range) in place of the middle: a
// value picked on a chart, rounded as coarsely as its free range allows.
Fraction RoundValueNear(const FreeRange& range, const Fraction& near);

// The main window's inputs for a picked value of the searched one. A converter's other input is
// its value or its range's middle. A receiver's pair is the signal at the middle t of the band and
// the LO at t + IF (high) or t - IF (low), the lower of the two as F1.
struct PickedInputs {
    Fraction f1;
    Fraction f2;
};
PickedInputs PickedInputsOf(const PlanQuestion& question, const Fraction& searched);

// Whether the value lies in the range, its open ends excluded.
bool Holds(const FreeRange& range, const Fraction& value);

} // namespace analysis
