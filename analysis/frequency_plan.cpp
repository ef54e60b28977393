#include "analysis/frequency_plan.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace analysis {

namespace {

// The solver counts in half steps, 0.5*10^-9 MHz, so that W/2 is a whole number too.
constexpr std::int64_t Scale = 2 * PlanStepsPerMhz;
constexpr std::int64_t HighestScaled = PlanHighestMhz * Scale;

// For each product the condition is linear in the searched value x: c*x lies from lo to hi,
// where c is a multiple of x (at most the order plus 1 in size) and lo, hi are a product's
// extremes over the other inputs' box, widened by a channel end, the guard or W/2. So each end of
// x is k / c with |k| within this bound, and comparing two ends, k1*c2 against k2*c1, stays far
// inside the 128 bits it is done in.
constexpr int HighestCoefficient = PlanHighestOrder + 1;
constexpr std::int64_t HighestK = PlanHighestOrder * HighestScaled + 3 * HighestScaled;
static_assert(HighestK < (std::int64_t { 1 } << 62) / HighestCoefficient);

// The total free width is summed over one denominator, Scale times this multiple of every
// coefficient, and made a fraction once.
constexpr std::int64_t CommonMultiple = []() {
    std::int64_t multiple = 1;
    for (std::int64_t c = 2; c <= HighestCoefficient; ++c)
        multiple = std::lcm(multiple, c);
    return multiple;
}();
// Each term and each partial sum lies within the searched range's width.
static_assert(__int128 { HighestScaled } * CommonMultiple < Fraction::Bound);

// x = k / c half steps, c > 0.
struct End {
    std::int64_t k;
    std::int64_t c;
};

bool Below(End a, End b)
{
    return __int128 { a.k } * b.c < __int128 { b.k } * a.c;
}

// A closed stretch of x forbidden by one product (the pair's index in the order's pair list).
struct Stretch {
    End from;
    End to;
    int pair;
    bool image;
};

// One of the planner's frequencies in half steps, or nothing where it is not one.
std::optional<std::int64_t> Scaled(const Fraction& value)
{
    if (value < 0 || value > PlanHighestMhz || PlanStepsPerMhz % value.Denominator() != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(value.Numerator() * (Scale / value.Denominator()));
}

struct ScaledInterval {
    std::int64_t low;
    std::int64_t high;
};

std::optional<ScaledInterval> Scaled(const Interval& interval, bool mustBeRange)
{
    const std::optional<std::int64_t> low = Scaled(interval.low);
    const std::optional<std::int64_t> high = Scaled(interval.high);
    if (!low || !high || *low > *high || (mustBeRange && *low == *high))
        return std::nullopt;
    return ScaledInterval { *low, *high };
}

// The smallest and largest of multiple * v over v from range.low to range.high.
ScaledInterval Extremes(std::int64_t multiple, ScaledInterval range)
{
    const std::int64_t a = multiple * range.low;
    const std::int64_t b = multiple * range.high;
    return { std::min(a, b), std::max(a, b) };
}

// Collects, for each product, the stretches of the searched range where it forbids x.
class Stretches {
public:
    explicit Stretches(ScaledInterval searched)
        : searched_(searched)
    {
    }

    // The x in the searched range with coefficient * x from lo to hi.
    void Add(std::int64_t coefficient, std::int64_t lo, std::int64_t hi, int pair, bool image)
    {
        assert(std::abs(coefficient) <= HighestCoefficient && std::abs(lo) <= HighestK
            && std::abs(hi) <= HighestK);
        End from { searched_.low, 1 };
        End to { searched_.high, 1 };
        if (coefficient == 0) {
            if (lo > 0 || hi < 0)
                return;
        } else {
            if (coefficient < 0)
                std::tie(coefficient, lo, hi) = std::tuple(-coefficient, -hi, -lo);
            if (Below(from, End { lo, coefficient }))
                from = { lo, coefficient };
            if (Below(End { hi, coefficient }, to))
                to = { hi, coefficient };
            if (Below(to, from))
                return;
        }
        stretches_.push_back({ from, to, pair, image });
    }

    std::vector<Stretch> Sorted()
    {
        std::ranges::sort(
            stretches_, [](const Stretch& a, const Stretch& b) { return Below(a.from, b.from); });
        return std::move(stretches_);
    }

private:
    ScaledInterval searched_;
    std::vector<Stretch> stretches_;
};

Fraction InMhz(End end)
{
    return Fraction(end.k, __int128 { end.c } * Scale);
}

std::vector<ForbiddingProduct> ProductsOf(
    const std::vector<Stretch>& merged, const std::vector<ProductPair>& pairs)
{
    std::vector<ForbiddingProduct> products;
    products.reserve(merged.size());
    for (const Stretch& stretch : merged) {
        const auto [m, n] = pairs[static_cast<std::size_t>(stretch.pair)];
        products.push_back({ m, n, ProductOrder(m, n), stretch.image });
    }
    const auto key
        = [](const ForbiddingProduct& p) { return std::tuple(p.order, p.m, p.n, p.image); };
    std::ranges::sort(products, {}, key);
    // std::unique rather than the ranges form, whose subrange clang 14 cannot build with
    // libstdc++ 12.
    products.erase(std::unique(products.begin(), products.end()), products.end());
    return products;
}

// Merges the stretches that overlap or touch into forbidden ranges, and the rest of the searched
// range into free ranges.
Plan Merged(
    ScaledInterval searched, std::vector<Stretch> stretches, const std::vector<ProductPair>& pairs)
{
    Plan plan;
    std::vector<std::pair<End, End>> forbiddenEnds;
    std::vector<Stretch> merged;
    for (std::size_t i = 0; i < stretches.size();) {
        const End from = stretches[i].from;
        End to = stretches[i].to;
        merged.clear();
        for (; i < stretches.size() && !Below(to, stretches[i].from); ++i) {
            if (Below(to, stretches[i].to))
                to = stretches[i].to;
            merged.push_back(stretches[i]);
        }
        forbiddenEnds.emplace_back(from, to);
        plan.forbidden.push_back({ InMhz(from), InMhz(to), ProductsOf(merged, pairs) });
    }

    // The gaps, each end made a fraction once, the total width summed in integers first.
    End cursor { searched.low, 1 };
    Fraction cursorMhz = InMhz(cursor);
    bool cursorIncluded = true;
    __int128 width = 0; // in units of 1 / (Scale * CommonMultiple) MHz
    const auto addFree = [&](End to, const Fraction& toMhz, bool toIncluded) {
        plan.free.push_back({ cursorMhz, cursorIncluded, toMhz, toIncluded });
        width += __int128 { to.k } * (CommonMultiple / to.c)
            - __int128 { cursor.k } * (CommonMultiple / cursor.c);
    };
    for (std::size_t i = 0; i < forbiddenEnds.size(); ++i) {
        const auto [from, to] = forbiddenEnds[i];
        if (Below(cursor, from))
            addFree(from, plan.forbidden[i].from, false);
        cursor = to;
        cursorMhz = plan.forbidden[i].to;
        cursorIncluded = false;
    }
    const End high { searched.high, 1 };
    if (Below(cursor, high))
        addFree(high, InMhz(high), true);
    plan.freeWidth = Fraction(width, __int128 { Scale } * CommonMultiple);
    return plan;
}

bool IsWanted(ProductPair pair, const std::vector<ProductPair>& wanted)
{
    return std::ranges::any_of(wanted, [&](ProductPair w) { return ListedPair(w) == pair; });
}

} // namespace

std::variant<Plan, PlanRefusal> PlanConverter(const ConverterQuestion& question)
{
    const bool searchF1 = question.searched == SearchedInput::F1;
    const std::optional<ScaledInterval> f1 = Scaled(question.f1, searchF1);
    const std::optional<ScaledInterval> f2 = Scaled(question.f2, !searchF1);
    const std::optional<ScaledInterval> channel = Scaled(question.channel, false);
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

    const ScaledInterval searched = searchF1 ? *f1 : *f2;
    const ScaledInterval other = searchF1 ? *f2 : *f1;
    // |value| from low to high: value from low to high, or from -high to -low.
    const std::int64_t low = std::max<std::int64_t>(0, channel->low - *guard);
    const std::int64_t high = channel->high + *guard;

    const std::vector<ProductPair> pairs = ProductPairsUpToOrder(question.order);
    Stretches stretches(searched);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (IsWanted(pairs[i], question.wanted))
            continue;
        const auto [m, n] = pairs[i];
        const std::int64_t coefficient = searchF1 ? m : n;
        // The value is coefficient * x plus a term of the other input, which ranges over `rest`:
        // some value lies in a range exactly when coefficient * x lies between the range's ends
        // less the ends of `rest`.
        const ScaledInterval rest = Extremes(searchF1 ? n : m, other);
        const int index = static_cast<int>(i);
        stretches.Add(coefficient, low - rest.high, high - rest.low, index, false);
        stretches.Add(coefficient, -high - rest.high, -low - rest.low, index, false);
    }
    return Merged(searched, stretches.Sorted(), pairs);
}

std::variant<Plan, PlanRefusal> PlanReceiverIf(const ReceiverIfQuestion& question)
{
    const std::optional<ScaledInterval> band = Scaled(question.band, true);
    const std::optional<ScaledInterval> ifRange = Scaled(question.ifRange, true);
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
    const ScaledInterval tuned { band->low + *bandwidth / 2, band->high - *bandwidth / 2 };
    const bool highLo = question.lo == LoSide::High;
    if (!highLo && tuned.low - ifRange->high <= 0)
        return PlanRefusal::LowLoNotAboveZero;

    const std::int64_t side = highLo ? 1 : -1;
    const std::vector<ProductPair> pairs = ProductPairsUpToOrder(question.order);
    Stretches stretches(*ifRange);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto [m, n] = pairs[i];
        // m*s + n*LO = v + side*n*x with v = m*s + n*t ranging over `v`. It lies from x - h to
        // x + h when (1 - side*n)*x lies from the least v - h to the greatest v + h; its negative
        // does when (1 + side*n)*x lies from -(greatest v) - h to -(least v) + h.
        const ScaledInterval mS = Extremes(m, *band);
        const ScaledInterval nT = Extremes(n, tuned);
        const ScaledInterval v { mS.low + nT.low, mS.high + nT.high };
        const int index = static_cast<int>(i);
        // For the difference product s - LO the wanted branch is LO - s = x for a high LO, and
        // s - LO = x for a low one; the other branch is the image.
        const bool difference = m == 1 && n == -1;
        const bool positiveWanted = difference && !highLo;
        const bool negativeWanted = difference && highLo;
        if (!positiveWanted)
            stretches.Add(1 - side * n, v.low - halfWidth, v.high + halfWidth, index, difference);
        if (!negativeWanted)
            stretches.Add(1 + side * n, -v.high - halfWidth, -v.low + halfWidth, index, difference);
    }
    return Merged(*ifRange, stretches.Sorted(), pairs);
}

} // namespace analysis
