// Every mixer product m*F1 + n*F2 up to an order, as a list sorted by frequency: what a spur
// table shows. Formatting the list is left to its callers.
#pragma once

#include <string>
#include <vector>

namespace analysis {

struct ListedProduct {
    // The pair is listed once, with m > 0, or m = 0 and n > 0.
    int m;
    int n;
    int order; // |m| + |n|
    double frequency; // |m*F1 + n*F2|
    std::string notation; // the expression written the way round that is not negative
};

// The products with 1 <= |m| + |n| <= order, sorted by frequency, then order, m and n. For finite
// inputs no frequency is not a number: beyond the double range it is infinite. Products whose
// frequency is not a number (from inputs that are not finite) come last.
std::vector<ListedProduct> ProductsUpToOrder(double f1, double f2, int order);

// Those of the products whose frequency lies from low to high, both included.
std::vector<ListedProduct> ProductsInBand(
    std::vector<ListedProduct> products, double low, double high);

} // namespace analysis
