// The command line's product list on arbitrary inputs: a first byte for the order (1 to 25), then
// two texts for F1 and F2, split at the first newline and read as the command line reads them.
// Checked for each input, against rules written out here rather than the code's own:
//   * N(N+1) products for order N, each pair once, with m > 0, or m = 0 and n > 0;
//   * each frequency is |m*F1 + n*F2| to within the double's rounding of the exact value worked
//     out in long double, never NaN (the inputs are finite), Inf only beyond the double range,
//     sorted;
//   * from order 3 on, the window's products with a positive value are listed under the window's
//     expression, with the window's value and value text;
//   * the band from F1 to F2 keeps exactly the products inside it, both ends included.
#include "analysis/numbers.h"
#include "analysis/product_list.h"
#include "fuzz/property_check.h"
#include "tests/support/written_out_run.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using analysis::ListedProduct;

// m*F1 + n*F2 in long double, whose wider exponent and 64-bit mantissa hold each term exactly
// and the sum to within 2^-64 of it.
long double ExactValue(int m, int n, double f1, double f2)
{
    return static_cast<long double>(m) * f1 + static_cast<long double>(n) * f2;
}

// The product's frequency in doubles, rounded once for each term and once for the sum, lies within
// 2^-53 of each term's and the sum's size of the exact value (plus a step per rounding below the
// normal range); it is Inf only where a term or the value reaches beyond the double range.
bool CloseToExact(double frequency, int m, int n, double f1, double f2)
{
    const long double first = std::fabs(static_cast<long double>(m) * f1);
    const long double second = std::fabs(static_cast<long double>(n) * f2);
    const long double exact = std::fabs(ExactValue(m, n, f1, f2));
    constexpr long double largest = std::numeric_limits<double>::max();
    if (std::isinf(frequency))
        return first >= largest || second >= largest || exact >= largest;
    const long double bound
        = std::ldexp(first + second, -51) + 3.0L * std::numeric_limits<double>::denorm_min();
    return std::fabs(frequency - exact) <= bound;
}

std::string Described(double f1, double f2, int order, const ListedProduct* product = nullptr)
{
    std::string text = "F1 = " + analysis::FormatFixed(f1, 0, 17)
        + ", F2 = " + analysis::FormatFixed(f2, 0, 17) + ", order " + std::to_string(order);
    if (product) {
        text += "; product (" + std::to_string(product->m) + ", " + std::to_string(product->n)
            + ") " + product->notation + " at " + analysis::FormatFixed(product->frequency, 0, 17);
    }
    return text;
}

void CheckList(double f1, double f2, int order)
{
    const std::vector<ListedProduct> products = analysis::ProductsUpToOrder(f1, f2, order);
    if (products.size() != static_cast<std::size_t>(order * (order + 1)))
        fuzz::Violated("N(N+1) products for order N", Described(f1, f2, order));

    std::set<std::pair<int, int>> pairs;
    const ListedProduct* previous = nullptr;
    for (const ListedProduct& p : products) {
        if (!(p.m > 0 || (p.m == 0 && p.n > 0)) || p.order != std::abs(p.m) + std::abs(p.n)
            || p.order > order || !pairs.emplace(p.m, p.n).second)
            fuzz::Violated(
                "each pair once, m > 0 or m = 0 and n > 0", Described(f1, f2, order, &p));
        if (!CloseToExact(p.frequency, p.m, p.n, f1, f2))
            fuzz::Violated("frequency |m*F1 + n*F2|, never NaN for finite inputs, Inf only beyond "
                           "the double range",
                Described(f1, f2, order, &p));
        if (previous && !std::isnan(p.frequency)
            && (std::isnan(previous->frequency) || p.frequency < previous->frequency))
            fuzz::Violated("sorted by frequency, not-a-number last", Described(f1, f2, order, &p));
        previous = &p;
    }

    if (order >= 3) {
        for (const support::WrittenOutRow& row : support::WrittenOutProducts) {
            const double value = row.value(f1, f2, support::WindowOf(f1, f2));
            if (!(value > 0))
                continue;
            bool found = false;
            for (const ListedProduct& p : products) {
                found = found
                    || (p.notation == support::NotationOf(row) && p.frequency == value
                        && analysis::FormatFixed(p.frequency, 5, 3)
                            == analysis::FormatFixed(value, 5, 3));
            }
            if (!found)
                fuzz::Violated("the window's products with their values and texts",
                    Described(f1, f2, order) + "; missing " + row.expression);
        }
    }

    if (!(f1 <= f2))
        return;
    const std::vector<ListedProduct> inBand = analysis::ProductsInBand(products, f1, f2);
    std::size_t inside = 0;
    for (const ListedProduct& p : products)
        inside += p.frequency >= f1 && p.frequency <= f2;
    if (inBand.size() != inside)
        fuzz::Violated("the band keeps exactly the products inside it", Described(f1, f2, order));
    for (const ListedProduct& p : inBand) {
        if (!(p.frequency >= f1 && p.frequency <= f2))
            fuzz::Violated(
                "the band keeps exactly the products inside it", Described(f1, f2, order, &p));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int order = 1 + data[0] % 25;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.find('\n');
    if (split == std::string_view::npos)
        return 0;
    const std::optional<double> f1 = analysis::ReadNumber(rest.substr(0, split));
    const std::optional<double> f2 = analysis::ReadNumber(rest.substr(split + 1));
    if (f1 && f2)
        CheckList(*f1, *f2, order);
    return 0;
}
