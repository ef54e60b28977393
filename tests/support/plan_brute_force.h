// The planner's questions answered one searched value at a time, written apart from the solver,
// and a check of a whole plan against those answers; for the unit tests and the plan fuzzer.
#pragma once

#include "analysis/fraction.h"
#include "analysis/frequency_plan.h"

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace support {

// For a fixed x a product's value over the box of the other inputs lies between its values at
// the box's corners; that range is compared with the channel at x. Where the question has levels,
// each product is rated by the spur table, and only those that count forbid.
class PlanBruteForce {
public:
    explicit PlanBruteForce(analysis::ConverterQuestion question);
    explicit PlanBruteForce(analysis::ReceiverIfQuestion question);

    const analysis::Interval& Searched() const { return searched_; }

    // Every product that may reach the channel: the pairs up to the order, each once (m > 0, or
    // m = 0 and n > 0), without the converter's wanted ones, each with its rejection where the
    // question has levels; the receiver's difference product is its image.
    const std::vector<analysis::ForbiddingProduct>& AllProducts() const { return all_; }

    // Those of AllProducts() that count, and so may forbid values.
    const std::vector<analysis::ForbiddingProduct>& Products() const { return products_; }

    // Whether the product reaches the channel at x, counting or not.
    bool Reaches(const analysis::ForbiddingProduct& product, const analysis::Fraction& x) const;

    // The products that forbid x, in the order of Products(); none where x is free.
    std::vector<analysis::ForbiddingProduct> ForbiddingAt(const analysis::Fraction& x) const;

    // The values of x where a value at a corner of the box meets an end of the channel. Between
    // two neighbouring ones whether the product forbids x does not change.
    std::vector<analysis::Fraction> Breakpoints(const analysis::ForbiddingProduct& product) const;

private:
    std::variant<analysis::ConverterQuestion, analysis::ReceiverIfQuestion> question_;
    analysis::Interval searched_;
    std::vector<analysis::ForbiddingProduct> all_;
    std::vector<analysis::ForbiddingProduct> products_;
};

// What is wrong with the plan by the brute force's answers, one sentence each; empty where
// nothing is. It checks that the ranges split the searched range in order, that the free width
// is their sum, and then exactly, from each product's breakpoints: no free value is forbidden,
// every value of a forbidden range is, and a range lists exactly the products that forbid some
// value in it. Further, the ends, the midpoint and points just inside the ends of up to sixteen
// free ranges are checked directly against every product. Last the segments: they split the
// searched range in order, neighbours list different products, and each lists exactly the
// products that reach the channel there, each reaching all of it, with their rejections.
std::vector<std::string> PlanProblems(const PlanBruteForce& bruteForce, const analysis::Plan& plan);

// The same check for a sample, at a bounded cost for the fuzzer: the order of the ranges and the
// free width; then exactly, for each product given, its forbidden values against the plan and the
// forbidden ranges that list it; and for each forbidden range given by its index, that its ends
// and its midpoint are forbidden by a product it lists. The segments' order, and the segments
// that list each product given, exactly.
std::vector<std::string> SampledPlanProblems(const PlanBruteForce& bruteForce,
    const analysis::Plan& plan, std::span<const analysis::ForbiddingProduct> products,
    std::span<const std::size_t> forbiddenRanges);

} // namespace support
