// The planner's questions as straight lines in the searched value x, exactly: each product that is
// not wanted as its value for either sign, and the channel. Which x they forbid is left to the
// solver (frequency_plan.cpp), how they look to the spur chart (spur_chart.h).
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/mixer_products.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace analysis {

// The planner counts in half steps, 0.5*10^-9 MHz, so that W/2 is a whole number too.
inline constexpr std::int64_t PlanHalfStepsPerMhz = 2 * PlanStepsPerMhz;

// From low to high, both in half steps.
struct HalfStepRange {
    std::int64_t low;
    std::int64_t high;
};

// One sign of a product: its value is slope * x plus an offset that ranges from offset.low to
// offset.high over the inputs that are not searched (the converter's other input; the receiver's
// signal and tuned frequency). Each product gives two branches, v and -v, of which the channel
// can only meet the one at or above 0; the receiver's wanted branch is left out.
struct ProductBranch {
    MixerProduct product; // as the product list writes it
    int slope; // |slope| <= order
    HalfStepRange offset; // each end within order * 10^6 MHz
    bool image; // the receiver's image
    // The product's rating by the question's levels: its rejection where known, and whether it
    // counts (forbids); without levels every product counts.
    std::optional<double> rejectionDb {};
    bool counts = true;
};

// The channel is, at x, the values from channelSlope * x + channel.low to channelSlope * x +
// channel.high: the converter's band widened by the guard (slope 0, never below 0), the receiver's
// passband from x - h to x + h (slope 1). A branch meets it exactly when
// (slope - channelSlope) * x lies from channel.low - offset.high to channel.high - offset.low.
struct PlanForms {
    HalfStepRange searched;
    int channelSlope;
    HalfStepRange channel;
    // By product as MixerProductsUpToOrder lists them, the branches of a product one after the
    // other.
    std::vector<ProductBranch> branches;
};

// The forms of a question, each product rated by its levels, or the planner's refusal of it.
std::variant<PlanForms, PlanRefusal> FormsOf(const PlanQuestion& question);

} // namespace analysis
