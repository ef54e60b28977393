#include "analysis/product_list.h"

#include "analysis/mixer_products.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace analysis {

std::vector<ListedProduct> ProductsUpToOrder(double f1, double f2, int order)
{
    std::vector<ListedProduct> products;
    for (const auto [m, n] : ProductPairsUpToOrder(order)) {
        // The pair whose value is not negative is the one the window writes and computes:
        // f2 - f1 rather than f1 - f2.
        const bool negative = ProductValue(m, n, f1, f2) < 0;
        const int shownM = negative ? -m : m;
        const int shownN = negative ? -n : n;
        products.push_back({ m, n, ProductOrder(m, n),
            std::fabs(ProductValue(shownM, shownN, f1, f2)), ProductNotation(shownM, shownN) });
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
