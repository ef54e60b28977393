#include "analysis/plan_margin.h"

#include "analysis/mixer_products.h"
#include "analysis/proposed_value.h"

#include <algorithm>
#include <tuple>

namespace analysis {

namespace {

Fraction HalfSteps(std::int64_t count)
{
    return Fraction(count, 1);
}

auto ProductKey(const ForbiddingProduct& p)
{
    return std::tuple(p.order, p.m, p.n, p.image);
}

} // namespace

std::optional<Margin> MarginAt(const PlanForms& forms, const Fraction& x)
{
    const Fraction at = x * HalfSteps(PlanHalfStepsPerMhz);
    const Fraction channelLow = Fraction(forms.channelSlope, 1) * at + HalfSteps(forms.channel.low);
    const Fraction channelHigh
        = Fraction(forms.channelSlope, 1) * at + HalfSteps(forms.channel.high);
    std::optional<Margin> nearest;
    for (const ProductBranch& branch : forms.branches) {
        const Fraction moved = Fraction(branch.slope, 1) * at;
        const Fraction high = moved + HalfSteps(branch.offset.high);
        if (high < 0)
            continue; // the other sign of the product is the value
        const Fraction low = std::max(moved + HalfSteps(branch.offset.low), Fraction(0));
        const Fraction gap
            = std::max({ low - channelHigh, channelLow - high, Fraction(0) }) / PlanHalfStepsPerMhz;
        const ForbiddingProduct product { branch.product.m, branch.product.n,
            ProductOrder(branch.product.m, branch.product.n), branch.image };
        if (!nearest || gap < nearest->mhz
            || (gap == nearest->mhz && ProductKey(product) < ProductKey(nearest->nearest)))
            nearest = Margin { gap, product };
    }
    return nearest;
}

std::vector<Proposal> ProposalsOf(const PlanForms& forms, const Plan& plan)
{
    std::vector<Proposal> proposals;
    proposals.reserve(plan.free.size());
    for (const FreeRange& range : plan.free) {
        const Fraction value = ProposedValue(range);
        proposals.push_back({ value, MarginAt(forms, value) });
    }
    return proposals;
}

} // namespace analysis
