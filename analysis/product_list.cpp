#include "analysis/product_list.h"

#include "analysis/mixer_products.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace analysis {

namespace {

// m*f1 + n*f2, also where both terms overflow the double range with opposite signs and their plain
// sum is not a number although the inputs are finite: then worked out with the wider exponent
// range of long double, where both terms are exact, it is the value rounded to double, or infinite
// where it lies beyond the double range.
double SignedValue(int m, int n, double f1, double f2)
{
    const double value = ProductValue(m, n, f1, f2);
    if (!std::isnan(value) || !std::isfinite(f1) || !std::isfinite(f2))
        return value;
    return static_cast<double>(static_cast<long double>(m) * f1 + static_cast<long double>(n) * f2);
}

} // namespace

std::vector<ListedProduct> ProductsUpToOrder(double f1, double f2, int order)
{
    std::vector<ListedProduct> products;
    for (const auto [m, n] : MixerProductsUpToOrder(order)) {
        // The pair whose value is not negative is the one the window writes and computes:
        // f2 - f1 rather than f1 - f2.
        const bool negative = SignedValue(m, n, f1, f2) < 0;
        const int shownM = negative ? -m : m;
        const int shownN = negative ? -n : n;
        products.push_back({ m, n, ProductOrder(m, n),
            std::fabs(SignedValue(shownM, shownN, f1, f2)), ProductNotation(shownM, shownN) });
    }
    const auto key = [](const ListedProduct& p) {
        return std::tuple(std::isnan(p.frequency), p.frequency, p.order, p.m, p.n);
    };
    std::ranges::sort(products, [&](const ListedProduct& a, const ListedProduct& b) {
        const auto ka = key(a);
        const auto kb = key(b);
        // Two frequencies that are not numbers are equal here, so that the order stays strict.
        if (std::get<0>(ka) && std::get<0>(kb))
            return std::tuple(a.order, a.m, a.n) < std::tuple(b.order, b.m, b.n);
        return ka < kb;
    });
    return products;
}

std::vector<ListedProduct> ProductsInBand(
    std::vector<ListedProduct> products, double low, double high)
{
    std::erase_if(products,
        [&](const ListedProduct& p) { return !(p.frequency >= low && p.frequency <= high); });
    return products;
}

} // namespace analysis
