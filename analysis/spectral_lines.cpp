#include "analysis/spectral_lines.h"

#include "analysis/chart_geometry.h"
#include "analysis/numbers.h"

#include <optional>
#include <string>

namespace analysis {

namespace {

std::optional<int> LineColumn(
    const MixingProduct& product, double value, const FrequencyWindow& window)
{
    if (product.guarded && !(value > window.FreqMin))
        return std::nullopt;
    return FrequencyToX(window, value);
}

// The line leaves out its end point, so the baseline row keeps the frame's pixel.
void DrawLine(toolkit::Surface& surface, const MixingProduct& product, int x)
{
    surface.SetPenColor(product.penColor);
    surface.MoveTo(x, BaselineY - product.lineHeight);
    surface.LineTo(x, BaselineY);
}

// Shown only once placed and captioned, so a marker never stands with another run's text.
void PlaceMarkers(const MarkerLabels& markers, const MixingProduct& product, double value, int x)
{
    markers.title->SetLeft(x + LabelShift);
    markers.value->SetLeft(x + product.valueShift);
    std::string caption = FormatFixed(value, 3, 1);
    if (product.showUnit)
        caption += " MHz ";
    markers.value->SetCaption(caption);
    markers.title->SetCaption(product.titleText);
    markers.title->SetVisible(true);
    markers.value->SetVisible(true);
}

void HideMarkers(const MarkerLabels& markers)
{
    markers.title->SetVisible(false);
    markers.value->SetVisible(false);
}

} // namespace

void DrawSpectralLines(double f1, double f2, const FrequencyWindow& window,
    toolkit::Surface& surface, const std::array<MarkerLabels, 9>& markers)
{
    for (std::size_t i = 0; i < kMixingProducts.size(); ++i) {
        const MixingProduct& product = kMixingProducts[i];
        const double value = product.value(f1, f2);
        const std::optional<int> x = LineColumn(product, value, window);
        if (!x) {
            HideMarkers(markers[i]);
            continue;
        }
        DrawLine(surface, product, *x);
        PlaceMarkers(markers[i], product, value, *x);
    }
}

} // namespace analysis
