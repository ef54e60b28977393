#include "analysis/numbers.h"
#include "analysis/product_list.h"
#include "tests/support/written_out_run.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using analysis::ListedProduct;
using analysis::ProductsUpToOrder;

struct ListCase {
    const char* name;
    double f1;
    double f2;
    int order;
};

const ListCase ListCases[] = {
    { "start values", 10, 12, 3 },
    { "lower IM3 below zero", 10, 25, 3 },
    { "lower IM3 exactly zero", 10, 20, 3 },
    { "inputs closer than the table shows", 10, 10.0004, 5 },
    { "first order only", 10, 12, 1 },
    { "highest order", 0.455, 10.7, 25 },
    { "wide numbers", 1, 12346.5, 3 },
    { "inexact decimals", 0.1, 0.3, 7 },
};

// The pair (m, n) under which the list holds each of the window's products, in the order of
// support::WrittenOutProducts: f2 - f1, 2*f1 - f2, 2*f2 - f1, f1 + f2, 2*f1, 2*f2, 3*f1.
constexpr std::pair<int, int> WindowProductPairs[]
    = { { 1, -1 }, { 2, -1 }, { 1, -2 }, { 1, 1 }, { 2, 0 }, { 0, 2 }, { 3, 0 } };
static_assert(std::size(WindowProductPairs) == support::WrittenOutProducts.size());

TEST(ProductList, EveryPairOnceSortedWithTheWindowsProductsAndTexts)
{
    for (const ListCase& c : ListCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ListedProduct> products = ProductsUpToOrder(c.f1, c.f2, c.order);
        // 2k pairs of order k: of the 4k pairs (m, n) with |m| + |n| = k, one of each +-pair.
        EXPECT_EQ(products.size(), static_cast<std::size_t>(c.order * (c.order + 1)));

        std::set<std::pair<int, int>> pairs;
        for (const ListedProduct& p : products) {
            EXPECT_TRUE(p.m > 0 || (p.m == 0 && p.n > 0)) << p.m << ", " << p.n;
            EXPECT_EQ(p.order, std::abs(p.m) + std::abs(p.n));
            EXPECT_LE(p.order, c.order);
            EXPECT_TRUE(pairs.emplace(p.m, p.n).second) << "twice: " << p.m << ", " << p.n;
            EXPECT_EQ(p.frequency, std::fabs(static_cast<double>(p.m) * c.f1 + p.n * c.f2));
        }
        EXPECT_TRUE(std::ranges::is_sorted(products, [](const auto& a, const auto& b) {
            return a.frequency < b.frequency || (a.frequency == b.frequency && a.order < b.order);
        }));

        if (c.order < 3)
            continue;
        for (std::size_t i = 0; i < support::WrittenOutProducts.size(); ++i) {
            const support::WrittenOutRow& row = support::WrittenOutProducts[i];
            const double value = row.value(c.f1, c.f2, support::WindowOf(c.f1, c.f2));
            if (!(value > 0))
                continue; // the window shows a text in place of the number
            // Named apart, as clang 14 lets no lambda capture a structured binding.
            const int m = WindowProductPairs[i].first;
            const int n = WindowProductPairs[i].second;
            const auto found = std::ranges::find_if(
                products, [m, n](const ListedProduct& p) { return p.m == m && p.n == n; });
            ASSERT_NE(found, products.end()) << m << ", " << n;
            EXPECT_EQ(found->notation, support::NotationOf(row));
            EXPECT_EQ(found->frequency, value) << found->notation;
        }
    }
}

TEST(ProductList, LowerIm3BelowZeroIsListedTheOtherWayRound)
{
    const std::vector<ListedProduct> products = ProductsUpToOrder(10, 25, 3);
    const auto found = std::ranges::find_if(
        products, [](const ListedProduct& p) { return p.m == 2 && p.n == -1; });
    ASSERT_NE(found, products.end());
    EXPECT_EQ(found->notation, "f2 - 2*f1");
    EXPECT_EQ(found->frequency, 5);
}

struct BandCase {
    const char* name;
    double low;
    double high;
    std::vector<std::string> notations; // in the listed order
};

// Both terms of 5*f1 - 3*f2 overflow the double range, with opposite signs: their plain double sum
// is not a number. Listed, such a product has its value, or Inf beyond the double range.
TEST(ProductList, TermsOverflowingWithOppositeSignsGiveTheValueOrInfinityNeverNaN)
{
    const double f1 = 1e308;
    const double f2 = 1.7e308;
    int overflowing = 0;
    for (const ListedProduct& p : ProductsUpToOrder(f1, f2, 25)) {
        ASSERT_FALSE(std::isnan(p.frequency)) << p.notation;
        if (!std::isnan(p.m * f1 + p.n * f2))
            continue;
        ++overflowing;
        const long double exact
            = std::fabs(static_cast<long double>(p.m) * f1 + static_cast<long double>(p.n) * f2);
        if (exact > std::numeric_limits<double>::max())
            EXPECT_EQ(analysis::FormatFixed(p.frequency, 0, 3), "Inf") << p.notation;
        else
            EXPECT_NEAR(p.frequency, static_cast<double>(exact), 1e-15 * static_cast<double>(exact))
                << p.notation;
    }
    EXPECT_GT(overflowing, 0);
}

TEST(ProductList, BandKeepsTheProductsInsideIncludingBothEnds)
{
    const BandCase cases[] = {
        { "ends on products", 20, 24, { "2*f1", "f1 + f2", "2*f2" } },
        { "between products", 20.5, 21.5, {} },
        { "one frequency", 2, 2, { "f2 - f1" } },
        { "everything", 0, 1000,
            { "f2 - f1", "2*f1 - f2", "f1", "f2", "2*f2 - f1", "2*f1", "f1 + f2", "2*f2", "3*f1",
                "2*f1 + f2", "f1 + 2*f2", "3*f2" } },
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notations;
        for (const ListedProduct& p :
            analysis::ProductsInBand(ProductsUpToOrder(10, 12, 3), c.low, c.high))
            notations.push_back(p.notation);
        EXPECT_EQ(notations, c.notations);
    }
}

} // namespace
