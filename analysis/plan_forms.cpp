#include "analysis/plan_forms.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <initializer_list>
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

bool IsWanted(MixerProduct product, const std::vector<MixerProduct>& wanted)
{
    return std::ranges::any_of(wanted, [&](MixerProduct w) { return ListedPair(w) == product; });
}

// A quantity of a question as read, with the refusal where it is not one.
struct Quantity {
    bool valid;
    PlanRefusal refusal;
};

// The refusal of the first quantity that is not one, the order before all.
std::optional<PlanRefusal> FirstInvalid(int order, std::initializer_list<Quantity> quantities)
{
    if (order < 1 || order > HighestOrder)
        return PlanRefusal::InvalidOrder;
    for (const Quantity& quantity : quantities) {
        if (!quantity.valid)
            return quantity.refusal;
    }
    return std::nullopt;
}

// A product's rating on the question's terms: its rejection and whether it counts.
struct Rated {
    std::optional<double> rejectionDb;
    bool counts;
};

// How a question's levels rate its products, the signal being m's input (first) or n's. Each pair
// of harmonics up to the order is rated once, in turn, before the products: these are about twice
// as many, and rating each on its own took a third of the planner's time.
class Ratings {
public:
    // Without levels: every product counts, none has a rejection.
    Ratings() = default;

    Ratings(const PlanLevels& levels, bool signalFirst, double aboveReference, int order)
        : signalFirst_(signalFirst)
        , harmonics_(order + 1)
    {
        byHarmonics_.resize(static_cast<std::size_t>(harmonics_ * harmonics_));
        for (int signal = 0; signal < harmonics_; ++signal) {
            for (int lo = 0; signal + lo < harmonics_; ++lo) {
                Rated& rated = byHarmonics_[static_cast<std::size_t>(signal * harmonics_ + lo)];
                rated.rejectionDb = ProductRejection(levels.table, signal, lo, aboveReference);
                rated.counts
                    = !levels.thresholdDb || CountsAgainst(rated.rejectionDb, *levels.thresholdDb);
            }
        }
    }

    Rated Of(MixerProduct product) const
    {
        if (byHarmonics_.empty())
            return { std::nullopt, true };
        const int signal = std::abs(signalFirst_ ? product.m : product.n);
        const int lo = std::abs(signalFirst_ ? product.n : product.m);
        assert(signal + lo < harmonics_);
        return byHarmonics_[static_cast<std::size_t>(signal * harmonics_ + lo)];
    }

private:
    bool signalFirst_ = true;
    int harmonics_ = 0; // the order plus 1
    // By the signal's harmonic, then the LO's, those of an order up to the question's; empty: no
    // levels.
    std::vector<Rated> byHarmonics_;
};

// The ratings up to the order, or the refusal of a signal level that the table cannot refer to.
std::variant<Ratings, PlanRefusal> RatingsOf(
    const std::optional<PlanLevels>& levels, bool signalFirst, int order)
{
    if (!levels)
        return Ratings {};
    double aboveReference = 0;
    if (levels->signalLevelDbm) {
        if (!levels->table.referenceDbm)
            return PlanRefusal::SignalLevelWithoutReference;
        aboveReference = *levels->signalLevelDbm - *levels->table.referenceDbm;
    }
    return Ratings { *levels, signalFirst, aboveReference, order };
}

std::variant<PlanForms, PlanRefusal> Forms(const ConverterQuestion& question)
{
    assert(question.searched != SearchedInput::If);
    const bool searchF1 = question.searched == SearchedInput::F1;
    const std::optional<HalfStepRange> f1 = Scaled(question.f1, searchF1);
    const std::optional<HalfStepRange> f2 = Scaled(question.f2, !searchF1);
    const std::optional<HalfStepRange> channel = Scaled(question.channel, false);
    const std::optional<std::int64_t> guard = Scaled(question.guard);
    if (const auto refusal = FirstInvalid(question.order,
            { { f1.has_value(), PlanRefusal::InvalidF1 },
                { f2.has_value(), PlanRefusal::InvalidF2 },
                { channel.has_value(), PlanRefusal::InvalidChannel },
                { guard.has_value(), PlanRefusal::InvalidGuard } }))
        return *refusal;
    // The signal is the input not searched unless the levels name one.
    SearchedInput signal = searchF1 ? SearchedInput::F2 : SearchedInput::F1;
    if (question.levels && question.levels->signal)
        signal = *question.levels->signal;
    if (signal == SearchedInput::If)
        return PlanRefusal::InvalidSignal;
    const std::variant<Ratings, PlanRefusal> ratings
        = RatingsOf(question.levels, signal == SearchedInput::F1, question.order);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&ratings))
        return *refusal;
    if (f1->high >= f2->low)
        return PlanRefusal::F1NotBelowF2;

    const HalfStepRange other = searchF1 ? *f2 : *f1;
    PlanForms forms { .searched = searchF1 ? *f1 : *f2,
        .channelSlope = 0,
        .channel = { std::max<std::int64_t>(0, channel->low - *guard), channel->high + *guard },
        .branches = {} };
    const std::vector<MixerProduct> products = MixerProductsUpToOrder(question.order);
    forms.branches.reserve(2 * products.size());
    for (const MixerProduct product : products) {
        if (IsWanted(product, question.wanted))
            continue;
        // The value is slope * x plus a term of the other input.
        const int slope = searchF1 ? product.m : product.n;
        const HalfStepRange rest = Extremes(searchF1 ? product.n : product.m, other);
        const Rated rated = std::get<Ratings>(ratings).Of(product);
        forms.branches.push_back({ product, slope, rest, false, rated.rejectionDb, rated.counts });
        forms.branches.push_back(
            { product, -slope, Negated(rest), false, rated.rejectionDb, rated.counts });
    }
    return forms;
}

std::variant<PlanForms, PlanRefusal> Forms(const ReceiverIfQuestion& question)
{
    const std::optional<HalfStepRange> band = Scaled(question.band, true);
    const std::optional<HalfStepRange> ifRange = Scaled(question.ifRange, true);
    const std::optional<std::int64_t> bandwidth = Scaled(question.bandwidth);
    const std::optional<std::int64_t> guard = Scaled(question.guard);
    if (const auto refusal = FirstInvalid(question.order,
            { { band.has_value(), PlanRefusal::InvalidBand },
                { ifRange.has_value(), PlanRefusal::InvalidIfRange },
                { bandwidth.has_value(), PlanRefusal::InvalidBandwidth },
                { guard.has_value(), PlanRefusal::InvalidGuard } }))
        return *refusal;
    // The signal is the received one, whatever the levels name.
    const std::variant<Ratings, PlanRefusal> ratings
        = RatingsOf(question.levels, true, question.order);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&ratings))
        return *refusal;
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
    const std::vector<MixerProduct> products = MixerProductsUpToOrder(question.order);
    forms.branches.reserve(2 * products.size());
    for (const MixerProduct product : products) {
        // m*s + n*LO = side*n*x + v, with LO = t + side*x and v = m*s + n*t over signal and tuning.
        const HalfStepRange mS = Extremes(product.m, *band);
        const HalfStepRange nT = Extremes(product.n, tuned);
        const HalfStepRange v { mS.low + nT.low, mS.high + nT.high };
        // For the difference product s - LO the wanted branch is LO - s = x for a high LO, and
        // s - LO = x for a low one; the other branch is the image.
        const bool difference = product == MixerProduct { 1, -1 };
        const Rated rated = std::get<Ratings>(ratings).Of(product);
        if (!(difference && !highLo))
            forms.branches.push_back(
                { product, side * product.n, v, difference, rated.rejectionDb, rated.counts });
        if (!(difference && highLo))
            forms.branches.push_back({ product, -side * product.n, Negated(v), difference,
                rated.rejectionDb, rated.counts });
    }
    return forms;
}

} // namespace

std::variant<PlanForms, PlanRefusal> FormsOf(const PlanQuestion& question)
{
    return std::visit([](const auto& asked) { return Forms(asked); }, question);
}

} // namespace analysis
