// The spur chart of a planner's question in doubles: every product that is not wanted as its trace
// over the searched value x, the wanted ones and where they reach the channel, the channel, the
// exact plan with its levels, and what lies at a point. Painting it is left to the plan window
// (plan_window/spur_chart_painter.h).
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/plan_forms.h"
#include "analysis/plan_margin.h"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace analysis {

// The values one sign of a product takes at x: from slope * x + offset.low to slope * x +
// offset.high, in MHz. A line where the ends are equal (every input but the searched one a
// point), a strip otherwise. Only the part at or above 0 is drawn: the other sign is a trace of
// its own.
struct SpurTrace {
    ForbiddingProduct product; // with its rejection where the question has levels
    double slope;
    MhzRange offset;
    bool counts = true; // forbids where it reaches the channel: see PlanLevels
    friend bool operator==(const SpurTrace&, const SpurTrace&) = default;
};

// Where a converter's wanted product carries the other input into the channel, as values of the
// searched input: some of the other input (reach) and all of it (whole, within reach; empty where
// no value does, as when the channel is narrower than the other input's spread).
struct WantedReach {
    MixerProduct product; // as the plan writes it
    std::vector<MhzRange> reach;
    std::vector<MhzRange> whole;
};

struct SpurChart {
    SearchedInput search;
    LoSide lo; // the receiver's, for writing its image
    MhzRange searched; // the x of the chart
    // The channel at x, from channelSlope * x + channel.low to channelSlope * x + channel.high:
    // level for a converter, along the diagonal for a receiver's passband.
    double channelSlope;
    MhzRange channel;
    std::vector<SpurTrace> traces;
    Plan plan;
    PlanForms forms;
    // A converter's wanted products within the order, each sign a trace (not image, no rejection),
    // and where each reaches the channel. The receiver's wanted response is its passband.
    std::vector<SpurTrace> wanted;
    std::vector<WantedReach> wantedReach;
    // Whether a spur table rates the products (each trace's rejection where it knows it), and the
    // threshold at or above which a product does not count (SpurTrace::counts).
    bool rated = false;
    std::optional<double> thresholdDb;
};

// The chart of a question, or the planner's refusal of it.
std::variant<SpurChart, PlanRefusal> SpurChartOf(const PlanQuestion& question);

MhzRange TraceAt(const SpurTrace& trace, double x);
MhzRange ChannelAt(const SpurChart& chart, double x);

// A product drawn near a point, with its values at the point's x (at or above 0).
struct SpurHit {
    ForbiddingProduct product;
    std::size_t trace; // its index in the chart's traces
    MhzRange at;
    double frequency; // the value nearest the point's y
};

// The products whose drawn traces pass within tolerance.y of (x, y) somewhere from
// x - tolerance.x to x + tolerance.x, each once, by order, then m, n.
struct Tolerance {
    double x;
    double y;
};
std::vector<SpurHit> SpurHits(const SpurChart& chart, double x, double y, Tolerance tolerance);
// The same for the wanted products, their index in the chart's wanted traces.
std::vector<SpurHit> WantedHits(const SpurChart& chart, double x, double y, Tolerance tolerance);

// The free range that holds x, if one does.
const FreeRange* FreeRangeAt(const SpurChart& chart, double x);

// The margin (plan_margin.h) at x taken to the planner's steps of 10^-9 MHz.
std::optional<Margin> MarginNear(const SpurChart& chart, double x);

} // namespace analysis
