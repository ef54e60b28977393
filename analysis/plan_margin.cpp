#include "analysis/plan_margin.h"

#include "analysis/mixer_products.h"
#include "analysis/proposed_value.h"

#include <algorithm>
#include <cassert>
#include <tuple>

namespace analysis {

namespace {

using Integer = Fraction::Integer;

auto ProductKey(const ForbiddingProduct& p)
{
    return std::tuple(p.order, p.m, p.n, p.image);
}

} // namespace

std::optional<Margin> MarginAt(const PlanForms& forms, const Fraction& x)
{
    // In half steps times the denominator d of x in half steps, all whole numbers: the values are
    // below 26 * 2*10^15 * d, far inside 128 bits for the values a plan proposes.
    const Fraction at = x * Fraction(PlanHalfStepsPerMhz, 1);
    const Integer p = at.Numerator();
    const Integer d = at.Denominator();
    assert(d < (Integer { 1 } << 64));
    const Integer channelLow = forms.channelSlope * p + forms.channel.low * d;
    const Integer channelHigh = forms.channelSlope * p + forms.channel.high * d;
    std::optional<Integer> nearestGap;
    ForbiddingProduct nearest {};
    for (const ProductBranch& branch : forms.branches) {
        const Integer moved = branch.slope * p;
        const Integer high = moved + branch.offset.high * d;
        if (high < 0)
            continue; // the other sign of the product is the value
        const Integer low = std::max<Integer>(moved + branch.offset.low * d, 0);
        const Integer gap = std::max<Integer>({ low - channelHigh, channelLow - high, 0 });
        const ForbiddingProduct product { branch.product.m, branch.product.n,
            ProductOrder(branch.product.m, branch.product.n), branch.image };
        if (!nearestGap || gap < *nearestGap
            || (gap == *nearestGap && ProductKey(product) < ProductKey(nearest))) {
            nearestGap = gap;
            nearest = product;
        }
    }
    if (!nearestGap)
        return std::nullopt;
    return Margin { Fraction(*nearestGap, d * PlanHalfStepsPerMhz), nearest };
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
