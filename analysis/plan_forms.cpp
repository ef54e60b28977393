#include "analysis/plan_forms.h"

#include <algorithm>
#include <optional>

namespace analysis {

namespace {

// One of the planner's frequencies in half steps, or nothing where it is not one.
std::optional<std::int64_t> Scaled(const Fraction& value)
{
    if (value < 0 || value > PlanHighestMhz || PlanStepsPerMhz % value.Denominator() != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(
        value.Numerator() * (PlanHalfStepsPerMhz / value.Denominator()));
}

std::optional<HalfStepRange> Scaled(const Interval& interval, bool mustBeRange)
{
    const std::optional<std::int64_t> low = Scaled(interval.low);
    const std::optional<std::int64_t> high = Scaled(interval.high);
    if (!low || !high || *low > *high || (mustBeRange && *low == *high))
        return std::nullopt;
    return HalfStepRange { *low, *high };
}

// The smallest and largest of multiple * v over v in range.
HalfStepRange Extremes(std::int64_t multiple, HalfStepRange range)
{
    const std::int64_t a = multiple * range.low;
    const std::int64_t b = multiple * range.high;
    return { std::min(a, b), std::max(a, b) };
}

HalfStepRange Negated(HalfStepRange range)
{
    return { -range.high, -range.low };
}

bool IsWanted(ProductPair pair, const std::vector<ProductPair>& wanted)
{
    return std::ranges::any_of(wanted, [&](ProductPair w) { return ListedPair(w) == pair; });
}

} // namespace

std::variant<PlanForms, PlanRefusal> ConverterForms(const ConverterQuestion& question)
{
    const bool searchF1 = question.searched == SearchedInput::F1;
    const std::optional<HalfStepRange> f1 = Scaled(question.f1, searchF1);
    const std::optional<HalfStepRange> f2 = Scaled(question.f2, !searchF1);
    const std::optional<HalfStepRange> channel = Scaled(question.channel, false);
    const std::optional<std::int64_t> guard = Scaled(question.guard);
    if (question.order < 1 || question.order > PlanHighestOrder)
        return PlanRefusal::InvalidOrder;
    if (!f1)
        return PlanRefusal::InvalidF1;
    if (!f2)
        return PlanRefusal::InvalidF2;
    if (!channel)
        return PlanRefusal::InvalidChannel;
    if (!guard)
        return PlanRefusal::InvalidGuard;
    if (f1->high >= f2->low)
        return PlanRefusal::F1NotBelowF2;

    const HalfStepRange other = searchF1 ? *f2 : *f1;
    PlanForms forms { .searched = searchF1 ? *f1 : *f2,
        .channelSlope = 0,
        .channel = { std::max<std::int64_t>(0, channel->low - *guard), channel->high + *guard },
        .branches = {} };
    for (const ProductPair pair : ProductPairsUpToOrder(question.order)) {
        if (IsWanted(pair, question.wanted))
            continue;
        // The value is slope * x plus a term of the other input.
        const int slope = searchF1 ? pair.m : pair.n;
        const HalfStepRange rest = Extremes(searchF1 ? pair.n : pair.m, other);
        forms.branches.push_back({ pair, slope, rest, false });
        forms.branches.push_back({ pair, -slope, Negated(rest), false });
    }
    return forms;
}

std::variant<PlanForms, PlanRefusal> ReceiverIfForms(const ReceiverIfQuestion& question)
{
    const std::optional<HalfStepRange> band = Scaled(question.band, true);
    const std::optional<HalfStepRange> ifRange = Scaled(question.ifRange, true);
    const std::optional<std::int64_t> bandwidth = Scaled(question.bandwidth);
    const std::optional<std::int64_t> guard = Scaled(question.guard);
    if (question.order < 1 || question.order > PlanHighestOrder)
        return PlanRefusal::InvalidOrder;
    if (!band)
        return PlanRefusal::InvalidBand;
    if (!ifRange)
        return PlanRefusal::InvalidIfRange;
    if (!bandwidth)
        return PlanRefusal::InvalidBandwidth;
    if (!guard)
        return PlanRefusal::InvalidGuard;
    if (*bandwidth > band->high - band->low)
        return PlanRefusal::BandwidthWiderThanBand;
    // h; W is a whole number of steps, so an even number of half steps.
    const std::int64_t halfWidth = *bandwidth / 2 + *guard;
    if (ifRange->low <= halfWidth)
        return PlanRefusal::IfReachesZero;
    const HalfStepRange tuned { band->low + *bandwidth / 2, band->high - *bandwidth / 2 };
    const bool highLo = question.lo == LoSide::High;
    if (!highLo && tuned.low - ifRange->high <= 0)
        return PlanRefusal::LowLoNotAboveZero;

    const int side = highLo ? 1 : -1;
    PlanForms forms { .searched = *ifRange,
        .channelSlope = 1,
        .channel = { -halfWidth, halfWidth },
        .branches = {} };
    for (const ProductPair pair : ProductPairsUpToOrder(question.order)) {
        // m*s + n*LO = side*n*x + v, with LO = t + side*x and v = m*s + n*t over signal and tuning.
        const HalfStepRange mS = Extremes(pair.m, *band);
        const HalfStepRange nT = Extremes(pair.n, tuned);
        const HalfStepRange v { mS.low + nT.low, mS.high + nT.high };
        // For the difference product s - LO the wanted branch is LO - s = x for a high LO, and
        // s - LO = x for a low one; the other branch is the image.
        const bool difference = pair == ProductPair { 1, -1 };
        if (!(difference && !highLo))
            forms.branches.push_back({ pair, side * pair.n, v, difference });
        if (!(difference && highLo))
            forms.branches.push_back({ pair, -side * pair.n, Negated(v), difference });
    }
    return forms;
}

} // namespace analysis
