/*
 * Tests the mixer-product helpers against a hand-written list of the nine products the window
 * shows. The MixerProducts table must hold those pairs in the same order with the same notation,
 * and ProductValue must give each formula's result to the last bit. ProductNotation, PositivePair
 * and ProductOrder are then checked on pairs outside the list and on every product up to order 7
 * from MixerProductsUpToOrder.
 */
#include "analysis/mixer_products.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using analysis::MixerProducts;
using analysis::ProductNotation;
using analysis::ProductValue;

// The window's products written out as the window has always computed them.
struct WrittenOut {
    int m, n;
    const char* notation;
    // Plain double arithmetic in this order of operations, so its rounding and overflow are what
    // ProductValue must reproduce.
    double (*value)(double f1, double f2);
};

// Kept in the table's order, because the first test compares the two index by index.
const WrittenOut ShownProducts[] = {
    { 1, 0, "f1", [](double f1, double) { return f1; } },
    { 0, 1, "f2", [](double, double f2) { return f2; } },
    { -1, 1, "f2 - f1", [](double f1, double f2) { return f2 - f1; } },
    { 1, 1, "f1 + f2", [](double f1, double f2) { return f1 + f2; } },
    { 2, 0, "2*f1", [](double f1, double) { return 2 * f1; } },
    { 0, 2, "2*f2", [](double, double f2) { return 2 * f2; } },
    { 2, -1, "2*f1 - f2", [](double f1, double f2) { return 2 * f1 - f2; } },
    { -1, 2, "2*f2 - f1", [](double f1, double f2) { return 2 * f2 - f1; } },
    { 3, 0, "3*f1", [](double f1, double) { return 3 * f1; } },
};

// Sixteen chosen values and 400 random ones, 416 in all. The chosen ones are signed zeros,
// subnormals, values past the range where every integer is a double, the largest double and its
// half, infinities and a NaN.
std::vector<double> InputsOfInterest()
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    std::vector<double> inputs { 0.0, -0.0, 10, 12, 0.1, 0.3, 1e-310, -1e-310, 1e16, 1e17 + 1,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::max() / 2, Infinity, -Infinity,
        std::numeric_limits<double>::quiet_NaN() };
    // Random bit patterns reach every exponent and the rounding of 3*f1 and of the sums.
    std::mt19937_64 random(20260101);
    // Raw bit patterns also produce NaNs, infinities and subnormals as inputs.
    for (int i = 0; i < 200; ++i)
        inputs.push_back(std::bit_cast<double>(random()));
    for (int i = 0; i < 200; ++i)
        inputs.push_back(std::uniform_real_distribution<double>(-1e4, 1e4)(random));
    return inputs;
}

TEST(MixerProducts, TableHoldsTheWindowsProductsWithTheirNotation)
{
    // Asserted first so the index loop cannot run past either array.
    ASSERT_EQ(MixerProducts.size(), std::size(ShownProducts));
    for (std::size_t i = 0; i < MixerProducts.size(); ++i) {
        SCOPED_TRACE(ShownProducts[i].notation);
        EXPECT_EQ(MixerProducts[i].m, ShownProducts[i].m);
        EXPECT_EQ(MixerProducts[i].n, ShownProducts[i].n);
        EXPECT_EQ(ProductNotation(MixerProducts[i]), ShownProducts[i].notation);
    }
}

TEST(MixerProducts, ValueIsBitForBitTheWindowsFormula)
{
    const std::vector<double> inputs = InputsOfInterest();
    for (const WrittenOut& product : ShownProducts) {
        SCOPED_TRACE(product.notation);
        for (const double f1 : inputs) {
            for (const double f2 : inputs) {
                const double expected = product.value(f1, f2);
                const double actual = ProductValue(product.m, product.n, f1, f2);
                // NaN results are only checked for being NaN, since their sign and payload bits
                // may differ; every other result is compared bit for bit, which also tells -0.0
                // from 0.0.
                if (std::isnan(expected)) {
                    ASSERT_TRUE(std::isnan(actual)) << f1 << ", " << f2;
                    continue;
                }
                // With 416 inputs each way and nine products this is 1,557,504 comparisons, so
                // ASSERT stops at the first mismatch rather than reporting every later one.
                ASSERT_EQ(
                    std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
                    << f1 << ", " << f2;
            }
        }
    }
}

// Expected form: a zero multiple drops its term, a multiple of 1 drops its factor, the positive
// term goes first when the signs differ, and (0, 0) is written as 0.
TEST(MixerProducts, NotationOfAnyPair)
{
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        { { 1, 0 }, "f1" },
        { { 0, 1 }, "f2" },
        { { -1, 1 }, "f2 - f1" },
        { { 1, -1 }, "f1 - f2" },
        { { 2, -1 }, "2*f1 - f2" },
        { { -1, 2 }, "2*f2 - f1" },
        { { 1, 1 }, "f1 + f2" },
        { { 3, 0 }, "3*f1" },
        { { 0, -2 }, "-2*f2" },
        { { -3, -12 }, "-3*f1 - 12*f2" },
        { { 12, 13 }, "12*f1 + 13*f2" },
        { { -7, 18 }, "18*f2 - 7*f1" },
        { { 0, 0 }, "0" },
    };
    for (const auto& [pair, expected] : cases)
        EXPECT_EQ(ProductNotation(pair.first, pair.second), expected)
            << pair.first << ", " << pair.second;
}

// For every product up to order 7: where one way round is positive for every pair of inputs with
// the first below the second (or above it), PositivePair gives that way; where neither is, the
// listed pair. Checked on inputs from nearly equal to a thousandfold apart.
TEST(MixerProducts, PositivePairIsPositiveWhereverOneWayIs)
{
    const double ratios[] = { 1.000001, 1.01, 1.5, 2, 3, 7, 1000 };
    for (const bool firstBelow : { true, false }) {
        for (const auto pair : analysis::MixerProductsUpToOrder(7)) {
            SCOPED_TRACE(std::to_string(pair.m) + ", " + std::to_string(pair.n)
                + (firstBelow ? " below" : " above"));
            // Counts the ratios for which m*f1 + n*f2 is positive, so a count equal to all means
            // positive everywhere on this grid.
            const auto sign = [&](analysis::MixerProduct p) {
                int positive = 0;
                for (const double ratio : ratios) {
                    const double f1 = firstBelow ? 1 : ratio;
                    const double f2 = firstBelow ? ratio : 1;
                    positive += p.m * f1 + p.n * f2 > 0;
                }
                return positive;
            };
            const int all = static_cast<int>(std::size(ratios));
            const analysis::MixerProduct written = analysis::PositivePair(pair, firstBelow);
            const analysis::MixerProduct negated { -pair.m, -pair.n };
            // PositivePair may only choose between the pair and its negation.
            EXPECT_TRUE(written == pair || written == negated);
            if (sign(pair) == all || sign(negated) == all)
                EXPECT_EQ(sign(written), all);
            else
                EXPECT_EQ(written, pair);
            // The choice depends only on the product, not on the sign it was passed with.
            EXPECT_EQ(analysis::PositivePair(negated, firstBelow), written);
        }
    }
}

// Order is |m| + |n|, for example 12 + 13 = 25 for (-12, -13).
TEST(MixerProducts, OrderCountsBothMultiples)
{
    EXPECT_EQ(analysis::ProductOrder(1, 0), 1);
    EXPECT_EQ(analysis::ProductOrder(-1, 1), 2);
    EXPECT_EQ(analysis::ProductOrder(2, -1), 3);
    EXPECT_EQ(analysis::ProductOrder(-12, -13), 25);
}

} // namespace
