// The mixer's products, each defined once as a pair of integers (m, n) standing for m*F1 + n*F2:
// the two input tones and the seven products the window shows. The result table, the spectral
// lines and the frequency window take their products from here; what each shows or draws of a
// product is theirs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

// The highest order |m| + |n| that the product list and the planner take.
inline constexpr int HighestOrder = 25;

// Frequencies from low to high, in MHz: a band of products, a range of a chart.
struct MhzRange {
    double low;
    double high;
    friend bool operator==(const MhzRange&, const MhzRange&) = default;
};

// m*F1 + n*F2; also a receiver's m*signal + n*LO.
struct MixerProduct {
    int m; // the multiple of F1
    int n; // the multiple of F2
    friend constexpr bool operator==(const MixerProduct&, const MixerProduct&) = default;
};

inline constexpr MixerProduct InputF1 { 1, 0 };
inline constexpr MixerProduct InputF2 { 0, 1 };
inline constexpr MixerProduct LowerIm2 { -1, 1 }; // f2 - f1
inline constexpr MixerProduct UpperIm2 { 1, 1 }; // f1 + f2
inline constexpr MixerProduct SecondHarmonicF1 { 2, 0 };
inline constexpr MixerProduct SecondHarmonicF2 { 0, 2 };
inline constexpr MixerProduct LowerIm3 { 2, -1 }; // 2*f1 - f2
inline constexpr MixerProduct UpperIm3 { -1, 2 }; // 2*f2 - f1
inline constexpr MixerProduct ThirdHarmonicF1 { 3, 0 };

// The window's products, by order. Each has its spectral line, and each but the input tones its
// row in the result table: the tables that show them say so at compile time.
inline constexpr std::array MixerProducts { InputF1, InputF2, LowerIm2, UpperIm2, SecondHarmonicF1,
    SecondHarmonicF2, LowerIm3, UpperIm3, ThirdHarmonicF1 };

// m*f1 + n*f2 in double arithmetic, with a term left out where its multiple is 0. For the window's
// products this is bit for bit the value the window shows (f2 - f1 is -f1 + f2 exactly, 2*f1 and
// 1*f1 are exact), also for signed zeros, infinities and NaN.
double ProductValue(int m, int n, double f1, double f2);

inline double ProductValue(const MixerProduct& product, double f1, double f2)
{
    return ProductValue(product.m, product.n, f1, f2);
}

// |m| + |n|: 1 for the input tones, 2 for IM2 and the second harmonics, 3 for IM3 and 3*f1.
int ProductOrder(int m, int n);

// The expression of m*f1 + n*f2 in the result table's notation: "f2 - f1", "2*f1 - f2", "f1 + f2",
// "3*f1". The term with a positive multiple comes first; a multiple of 1 is not written; "-f1 - f2"
// where both are negative, "0" for (0, 0). No trailing blank. Inputs of other names, such as the
// signal and the LO of a receiver, are written with theirs.
std::string ProductNotation(
    int m, int n, std::string_view first = "f1", std::string_view second = "f2");

inline std::string ProductNotation(const MixerProduct& product)
{
    return ProductNotation(product.m, product.n);
}

// The products with 1 <= |m| + |n| <= order, each once as the lists write it: m > 0, or m = 0 and
// n > 0, since (-m, -n) gives the same frequency. By m, then n; N(N+1) products for order N.
std::vector<MixerProduct> MixerProductsUpToOrder(int order);

// The product as the plan writes it, (m, n) or (-m, -n): the way round that is positive wherever
// the first input lies below the second (firstBelowSecond), or above it, and one way is; else as
// MixerProductsUpToOrder writes it. So "f2 - f1" and "2*f2 - f1" for F1 < F2, but "2*f1 - f2",
// which may have either sign.
MixerProduct PositivePair(MixerProduct product, bool firstBelowSecond = true);

// The product as MixerProductsUpToOrder writes it: (m, n) or (-m, -n).
MixerProduct ListedPair(MixerProduct product);

} // namespace analysis
