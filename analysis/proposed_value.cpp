/*
 * Finds round decimal values inside free ranges and turns a value picked for the searched input
 * into the F1 and F2 pair. RoundValueNear tries steps 1, 1/10, 1/100 and so on, and for the first
 * step with a multiple in the range takes the one NearestMultiple finds. ProposedValue uses the
 * same rounding around the range's exact middle. PickedInputsOf takes the other input from a
 * range's or band's middle. All of the arithmetic is exact, in Fraction.
 */
#include "analysis/proposed_value.h"

#include <optional>
#include <variant>

namespace analysis {

namespace {

// The multiple of `step` in the range nearest `middle`, the lower on a tie; nothing where the
// range holds none.
std::optional<Fraction> NearestMultiple(
    const FreeRange& range, const Fraction& step, const Fraction& middle)
{
    // The first multiple at or above from. An open end that falls on a multiple moves it one step
    // up: from 3, open, with step 1 gives 4.
    Fraction::Integer first = Ceiling(range.from / step);
    if (!range.fromIncluded && Fraction(first, 1) * step == range.from)
        ++first;
    Fraction::Integer last = Floor(range.to / step);
    if (!range.toIncluded && Fraction(last, 1) * step == range.to)
        --last;
    // No multiple lies in the range, as for (3.2, 3.8) with step 1: first 4, last 3.
    if (first > last)
        return std::nullopt;
    const Fraction::Integer below = Floor(middle / step);
    Fraction::Integer nearest = below;
    // Compares the distances to the multiples below and above. The strict > keeps the lower one on
    // a tie: middle 2.5 with step 1 gives 2.
    if (middle - Fraction(below, 1) * step > Fraction(below + 1, 1) * step - middle)
        nearest = below + 1;
    // Clamping keeps a `near` that lies outside the reachable multiples on the range's first or
    // last one.
    if (nearest < first)
        nearest = first;
    if (nearest > last)
        nearest = last;
    return Fraction(nearest, 1) * step;
}

Fraction Middle(const Fraction& low, const Fraction& high)
{
    return (low + high) / 2;
}

} // namespace

bool Holds(const FreeRange& range, const Fraction& value)
{
    const bool afterFrom = range.fromIncluded ? value >= range.from : value > range.from;
    const bool beforeTo = range.toIncluded ? value <= range.to : value < range.to;
    return afterFrom && beforeTo;
}

Fraction ProposedValue(const FreeRange& range)
{
    return RoundValueNear(range, Middle(range.from, range.to));
}

Fraction RoundValueNear(const FreeRange& range, const Fraction& near)
{
    Fraction::Integer perStep = 1;
    // perStep grows tenfold each pass, so the coarsest step is tried first.
    for (int decimals = 0; decimals <= PlanDecimals; ++decimals, perStep *= 10) {
        if (const auto value = NearestMultiple(range, Fraction(1, perStep), near))
            return *value;
    }
    // The range is narrower than the finest step, so `near` is returned unrounded.
    return near;
}

PickedInputs PickedInputsOf(const PlanQuestion& question, const Fraction& searched)
{
    if (const auto* converter = std::get_if<ConverterQuestion>(&question)) {
        if (converter->searched == SearchedInput::F1)
            return { searched, Middle(converter->f2.low, converter->f2.high) };
        return { Middle(converter->f1.low, converter->f1.high), searched };
    }
    const auto& receiver = std::get<ReceiverIfQuestion>(question);
    const Fraction tuned = Middle(receiver.band.low, receiver.band.high);
    // Example: tuned 100 and IF 10.7 give (100, 110.7) on the high side and (89.3, 100) on the low
    // side.
    if (receiver.lo == LoSide::High)
        return { tuned, tuned + searched };
    return { tuned - searched, tuned };
}

} // namespace analysis
