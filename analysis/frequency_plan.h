// The exact frequency planner: which values of a searched frequency keep every unwanted mixer
// product out of a channel, for a converter or a receiver's IF. The products as lines in the
// searched value are plan_forms.h's, text is left to exact_numbers.h.
#pragma once

#include "analysis/fraction.h"
#include "analysis/mixer_products.h"
#include "analysis/spur_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analysis {

// The planner takes frequencies from 0 to 10^6 MHz in steps of 10^-9 MHz (9 decimals), as the
// exact reader gives them, and orders from 1 to HighestOrder.
inline constexpr int PlanDecimals = 9;
inline constexpr std::int64_t PlanStepsPerMhz = [] {
    std::int64_t steps = 1;
    for (int i = 0; i < PlanDecimals; ++i)
        steps *= 10;
    return steps;
}();
inline constexpr std::int64_t PlanHighestMhz = 1'000'000;

// The closed range from low to high; a point where the two are equal.
struct Interval {
    Fraction low;
    Fraction high;
    friend bool operator==(const Interval&, const Interval&) = default;
};

// What a question searches: a converter's F1 or F2, or a receiver's IF.
enum class SearchedInput { F1, F2, If };

// The levels a question is judged by: a mixer's spur table rates each product, and only the
// products that count forbid. Without levels every product counts.
struct PlanLevels {
    SpurTable table {};
    // The file the table was read from, as the user named it, for asking the question again;
    // empty where the table comes from no file.
    std::string tableFile {};
    // A converter's signal, F1 or F2: its harmonic picks the table's row, the other input's the
    // column. Absent: the input that is not searched. A receiver's signal is always the received
    // one, m's input, and the LO n's: there this is ignored, so a caller may keep one set of
    // levels for both questions.
    std::optional<SearchedInput> signal {};
    // The signal's level in dBm, which needs the table's reference level; absent: the reference.
    std::optional<double> signalLevelDbm {};
    // A product counts when its rejection lies below this, or is unknown; absent: every product.
    std::optional<double> thresholdDb {};
};

// A converter: F1 and F2 are each a point or a range, all of F1 below all of F2; the searched one
// is a range. A value of it is forbidden when, for some value of the other input, a product
// |m*F1 + n*F2| up to the order that is not wanted lies in the channel, widened by the guard on
// both sides but never below 0.
struct ConverterQuestion {
    Interval f1 {};
    Interval f2 {};
    SearchedInput searched = SearchedInput::F1; // F1 or F2
    Interval channel {};
    Fraction guard {};
    int order = 5;
    // Left out of the check; (m, n) and (-m, -n) are the same product, and a pair beyond the order
    // changes nothing.
    std::vector<MixerProduct> wanted {};
    std::optional<PlanLevels> levels {};
};

enum class LoSide {
    High, // LO = t + IF
    Low, // LO = t - IF
};

// A receiver covering a band, its IF searched over a range. The tuned channel of width W is
// centred on any t from band.low + W/2 to band.high - W/2, a signal s lies anywhere in the band,
// and the LO sits on the chosen side of t. An IF x is forbidden when, for some s and t, a product
// |m*s + n*LO| up to the order lies from x - h to x + h, h = W/2 + guard. The wanted response, the
// branch of the difference product that carries s = t onto x, is left out; its other branch, the
// image, counts.
struct ReceiverIfQuestion {
    Interval band {};
    Interval ifRange {};
    Fraction bandwidth {}; // W
    Fraction guard {};
    int order = 5;
    LoSide lo = LoSide::High;
    std::optional<PlanLevels> levels {};
};

// A product reaching the channel over a range of values, its pair written as the product list
// writes it (m > 0, or m = 0 and n > 0): m multiplies F1 or the signal, n F2 or the LO.
struct ForbiddingProduct {
    int m;
    int n;
    int order;
    bool image; // the receiver's image: the difference product's branch that is not the wanted one
    // Its rejection in dB by the question's spur table, where the question has levels and the
    // table knows it (ProductRejection).
    std::optional<double> rejectionDb {};
    friend bool operator==(const ForbiddingProduct&, const ForbiddingProduct&) = default;
};

// Forbidden values that overlap or touch, as one closed range, with every product that forbids
// some value in it (one that counts and reaches the channel there), by order, then m, then n.
struct ForbiddenRange {
    Fraction from;
    Fraction to;
    std::vector<ForbiddingProduct> products;
};

// Free values from `from` to `to`, each end included or not; never empty.
struct FreeRange {
    Fraction from;
    bool fromIncluded;
    Fraction to;
    bool toIncluded;
    friend bool operator==(const FreeRange&, const FreeRange&) = default;
};

// A piece of the searched range over which the same products reach the channel: counting or not,
// wanted ones left out, by order, then m, then n. Empty where none does.
struct PlanSegment {
    Fraction from;
    bool fromIncluded;
    Fraction to;
    bool toIncluded;
    std::vector<ForbiddingProduct> products;
    friend bool operator==(const PlanSegment&, const PlanSegment&) = default;
};

// The searched range split into free and forbidden ranges, each list ascending; forbidden is where
// a product that counts reaches the channel. The segments cover the searched range, ascending,
// each as large as it can be, with or without levels; neighbouring ones differ in their products.
struct Plan {
    std::vector<FreeRange> free;
    std::vector<ForbiddenRange> forbidden;
    Fraction freeWidth; // the sum of to - from over the free ranges
    std::vector<PlanSegment> segments;
};

// Why a question is refused, named after the quantity at fault.
enum class PlanRefusal {
    F1NotBelowF2, // some F1 is not below some F2: the window's refusal
    BandwidthWiderThanBand, // W is wider than the band
    IfReachesZero, // the IF range's low end is at or below h = W/2 + guard
    LowLoNotAboveZero, // a low LO lies at or below 0 for some t and IF
    // Quantities that the exact reader would not give: a frequency outside 0 to 10^6 MHz or not
    // in steps of 10^-9 MHz, a range whose ends are reversed, a point where a range is searched,
    // an order outside 1 to HighestOrder.
    InvalidF1,
    InvalidF2,
    InvalidChannel,
    InvalidGuard,
    InvalidBand,
    InvalidIfRange,
    InvalidBandwidth,
    InvalidOrder,
    // Levels that cannot be applied: a signal level where the table has no reference level, a
    // converter's signal that is the IF. Checked after the quantities, before the first four.
    SignalLevelWithoutReference,
    InvalidSignal,
};

// A question of the planner: a converter's or a receiver's. Each is answered through the same
// entry points: its forms (plan_forms.h), its plan (PlanOf) and its chart (spur_chart.h).
using PlanQuestion = std::variant<ConverterQuestion, ReceiverIfQuestion>;

// What a question searches, over which range, and the side of the LO, which decides how a
// receiver's image is written (high for a converter).
struct Searched {
    SearchedInput input;
    Interval range;
    LoSide lo;
};
Searched SearchedOf(const PlanQuestion& question);

std::variant<Plan, PlanRefusal> PlanOf(const PlanQuestion& question);

// The words of a caller, in its own language, for the searched value and for the two inputs of the
// products (m multiplies the first): "F1", "f1", "f2"; "IF", "rf", "lo".
struct PlanNames {
    std::string_view searched;
    std::string_view first;
    std::string_view second;
};
// A caller's names for each searched input, by SearchedInput: F1, F2, IF.
using PlanNaming = std::array<PlanNames, 3>;

inline const PlanNames& NamesOf(const PlanNaming& naming, SearchedInput input)
{
    return naming[static_cast<std::size_t>(input)];
}

// A forbidding product in ProductNotation with the inputs' names, the way round that is positive
// (PositivePair): "f2 - f1"; the receiver's image "rf - lo" for a high LO, "lo - rf" for a low one.
std::string PlanProductNotation(
    const ForbiddingProduct& product, const PlanNames& names, LoSide lo = LoSide::High);

} // namespace analysis
