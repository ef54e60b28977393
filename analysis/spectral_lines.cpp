#include "analysis/spectral_lines.h"

#include "analysis/chart_geometry.h"
#include "analysis/numbers.h"

#include <optional>
#include <string>

namespace analysis {

namespace {

std::optional<int> LineColumn(
    const SpectralLine& component, double value, const FrequencyWindow& window)
{
    if (component.guarded && !(value > window.FreqMin))
        return std::nullopt;
    return FrequencyToX(window, value);
}

// The line leaves out its end point, so the baseline row keeps the frame's pixel.
void DrawLine(toolkit::Surface& surface, const SpectralLine& component, int x)
{
    surface.SetPenColor(component.penColor);
    surface.MoveTo(x, BaselineY - component.lineHeight);
    surface.LineTo(x, BaselineY);
}

// Shown only once placed and captioned, so a marker never stands with another run's text.
void PlaceMarkers(const MarkerLabels& markers, const SpectralLine& component, double value, int x)
{
    markers.title->SetLeft(x + LabelShift);
    markers.value->SetLeft(x + component.valueShift);
    std::string caption = FormatFixed(value, 3, 1);
    if (component.showUnit)
        caption += " MHz ";
    markers.value->SetCaption(caption);
    markers.title->SetCaption(component.titleText);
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
    toolkit::Surface& surface, const Markers& markers)
{
    for (std::size_t i = 0; i < SpectralLines.size(); ++i) {
        const SpectralLine& component = SpectralLines[i];
        const double value = ProductValue(*component.product, f1, f2);
        const std::optional<int> x = LineColumn(component, value, window);
        if (!x) {
            HideMarkers(markers[i]);
            continue;
        }
        DrawLine(surface, component, *x);
        PlaceMarkers(markers[i], component, value, *x);
    }
}

} // namespace analysis
