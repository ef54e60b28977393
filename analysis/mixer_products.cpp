#include "analysis/mixer_products.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace analysis {

namespace {

// "f1", "2*f2": the term without its sign.
std::string Term(int multiple, std::string_view input)
{
    const int magnitude = std::abs(multiple);
    std::string text = magnitude == 1 ? std::string() : std::to_string(magnitude) + "*";
    text += input;
    return text;
}

} // namespace

double ProductValue(int m, int n, double f1, double f2)
{
    // A term with multiple 0 is left out, not added as 0*f, which is NaN for an infinite f and can
    // change the sign of a zero.
    if (n == 0)
        return m * f1;
    if (m == 0)
        return n * f2;
    return m * f1 + n * f2;
}

int ProductOrder(int m, int n)
{
    return std::abs(m) + std::abs(n);
}

std::vector<MixerProduct> MixerProductsUpToOrder(int order)
{
    std::vector<MixerProduct> pairs;
    pairs.reserve(static_cast<std::size_t>(std::max(order * (order + 1), 0)));
    for (int m = 0; m <= order; ++m) {
        for (int n = -(order - m); n <= order - m; ++n) {
            if (m > 0 || n > 0)
                pairs.push_back({ m, n });
        }
    }
    return pairs;
}

MixerProduct ListedPair(MixerProduct product)
{
    if (product.m < 0 || (product.m == 0 && product.n < 0))
        return { -product.m, -product.n };
    return product;
}

MixerProduct PositivePair(MixerProduct product, bool firstBelowSecond)
{
    const MixerProduct listed = ListedPair(product);
    if (listed.n >= 0)
        return listed;
    // A difference: the higher input's term outweighs the lower's where its multiple is as
    // large, and is then written first; the listed pair already has the first input's positive.
    const int higher = firstBelowSecond ? -listed.n : listed.m;
    const int lower = firstBelowSecond ? listed.m : -listed.n;
    return higher >= lower && firstBelowSecond ? MixerProduct { -listed.m, -listed.n } : listed;
}

std::string ProductNotation(int m, int n, std::string_view first, std::string_view second)
{
    if (m == 0 && n == 0)
        return "0";
    struct Written {
        int multiple;
        std::string_view input;
    };
    Written leading { m, first };
    Written trailing { n, second };
    if (leading.multiple <= 0 && trailing.multiple > 0)
        std::swap(leading, trailing);
    if (leading.multiple == 0)
        std::swap(leading, trailing);

    std::string text = leading.multiple < 0 ? "-" : "";
    text += Term(leading.multiple, leading.input);
    if (trailing.multiple != 0) {
        text += trailing.multiple < 0 ? " - " : " + ";
        text += Term(trailing.multiple, trailing.input);
    }
    return text;
}

} // namespace analysis
