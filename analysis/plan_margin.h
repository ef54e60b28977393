// How far a free value of a plan keeps the unwanted products from the channel, exactly, from the
// question's forms (plan_forms.h): its margin, and each free range's proposed value
// (proposed_value.h) with the margin there. Writing them is left to the callers.
#pragma once

#include "analysis/fraction.h"
#include "analysis/frequency_plan.h"
#include "analysis/plan_forms.h"

#include <optional>
#include <vector>

namespace analysis {

// The distance in MHz from the channel at x (the guard or the receiver's passband included) to
// the nearest value at or above 0 of a product that is not wanted, over every value of the
// inputs that are not searched, and that product; of products as near, the first by order, m,
// n. Nothing where no product is left.
struct Margin {
    Fraction mhz;
    ForbiddingProduct nearest;
};
std::optional<Margin> MarginAt(const PlanForms& forms, const Fraction& x);

// A free range's proposed value and the margin there.
struct Proposal {
    Fraction value;
    std::optional<Margin> margin;
};
// By the plan's free ranges, in their order.
std::vector<Proposal> ProposalsOf(const PlanForms& forms, const Plan& plan);

} // namespace analysis
