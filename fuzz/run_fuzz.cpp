// A whole analysis run on the recording surface, fed with two arbitrary field texts (split at the
// first newline) after a start-up run with 10 and 12. Checked after each input:
// - every coordinate the run draws to fits the surface's 16-bit coordinates, and every pixel the
//   canvas plots lies on the 532 x 179 surface (columns 0 to 531, so that FreqMax shows);
// - a refused run (F1 not below F2) shows the message and changes no pixel, caption or place;
// - after an accepted run X0 and X10 show FreqMin and FreqMax, each component that is drawn has
//   exactly its line, and both marker labels placed at it with its own captions, and a component
//   that is not drawn has both marker labels hidden;
// - for inputs that can be typed (F1 >= 0) every drawn line stands between columns 31 and 531.
#include "analysis/analysis_run.h"
#include "analysis/frequency_window.h"
#include "analysis/numbers.h"
#include "app/run_controls.h"
#include "field_text.h"
#include "property_check.h"
#include "tests/support/fake_window.h"
#include "tests/support/recording_surface.h"
#include "tests/support/written_out_run.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using toolkit::Color;

constexpr int SurfaceWidth = 532;
constexpr int SurfaceHeight = 179;
constexpr int Baseline = 172;

struct Segment {
    int x0, y0, x1, y1;
    Color pen;
    bool operator==(const Segment&) const = default;
};

// The chart surface at its real size, reporting any plot outside it and any coordinate beyond
// what the platform's 16-bit drawing calls take. It keeps the segments drawn after the last text,
// which are the spectral lines: the frame ends with its title.
class CheckedSurface : public support::RecordingSurface {
public:
    CheckedSurface()
        : RecordingSurface(SurfaceWidth, SurfaceHeight)
    {
    }

    void SetPenColor(Color color) override
    {
        pen_ = color;
        RecordingSurface::SetPenColor(color);
    }
    void MoveTo(int x, int y) override
    {
        CheckCoordinates(x, y);
        RecordingSurface::MoveTo(x, y);
    }
    void LineTo(int x, int y) override
    {
        CheckCoordinates(x, y);
        linesAfterText_.push_back({ PenX(), PenY(), x, y, pen_ });
        RecordingSurface::LineTo(x, y);
    }
    void TextOut(int x, int y, std::string_view text) override
    {
        CheckCoordinates(x, y);
        linesAfterText_.clear();
        RecordingSurface::TextOut(x, y, text);
    }

    const std::vector<Segment>& LinesAfterText() const { return linesAfterText_; }
    void ForgetLines() { linesAfterText_.clear(); }

protected:
    // Called for every pixel of the chart: tracing its comparisons would only slow the search.
    __attribute__((no_sanitize("coverage"))) void Plot(int x, int y, Color color) override
    {
        if (x < 0 || x >= SurfaceWidth || y < 0 || y >= SurfaceHeight)
            fuzz::Violated("the canvas plots only on the surface",
                "(" + std::to_string(x) + ", " + std::to_string(y) + ")");
        RecordingSurface::Plot(x, y, color);
    }

private:
    static void CheckCoordinates(int x, int y)
    {
        constexpr int low = std::numeric_limits<std::int16_t>::min();
        constexpr int high = std::numeric_limits<std::int16_t>::max();
        if (x < low || x > high || y < low || y > high)
            fuzz::Violated("drawing coordinates fit 16 bits",
                "(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }

    Color pen_ = toolkit::clBlack;
    std::vector<Segment> linesAfterText_;
};

struct LabelState {
    std::string caption;
    int left;
    bool visible;
    bool operator==(const LabelState&) const = default;
};

std::map<std::string, LabelState> LabelStates(support::FakeWindow& window)
{
    std::map<std::string, LabelState> states;
    for (const std::string& name : window.LabelNames()) {
        const support::FakeLabel& label = window.Label(name);
        states[name] = { label.Caption(), label.Left(), label.Visible() };
    }
    return states;
}

std::string Inputs(const std::string& field1, const std::string& field2)
{
    return "fields " + fuzz::Readable(field1) + " and " + fuzz::Readable(field2);
}

void CheckRefusedRunChangedNothing(support::FakeWindow& window, const CheckedSurface& surface,
    const std::map<std::string, LabelState>& labelsBefore,
    const std::vector<std::optional<Color>>& pixelsBefore, const std::string& inputs)
{
    if (window.Messages().size() != 1 || window.Messages().back() != "F2 muß > F1 sein! ")
        fuzz::Violated("a refused run shows its message once", inputs);
    if (surface.Pixels() != pixelsBefore)
        fuzz::Violated("a refused run draws nothing", inputs);
    const std::map<std::string, LabelState> labelsAfter = LabelStates(window);
    for (const auto& [name, before] : labelsBefore) {
        const LabelState& after = labelsAfter.at(name);
        if (after.caption != before.caption || after.left != before.left)
            fuzz::Violated("a refused run keeps every caption and place", name + ", " + inputs);
    }
}

// Every row shows its product's value, or its text for a negative or zero value.
void CheckResultTable(support::FakeWindow& window, double f1, double f2,
    const support::WrittenOutWindow& ends, const std::string& inputs)
{
    for (std::size_t i = 0; i < support::WrittenOutRows.size(); ++i) {
        const support::WrittenOutRow& row = support::WrittenOutRows[i];
        const std::string number = std::to_string(i + 1);
        const double value = row.value(f1, f2, ends);
        const std::string expected = value < 0 ? row.negativeText
            : value == 0 && row.zeroText       ? row.zeroText
                                         : analysis::FormatFixed(value == 0 ? 0 : value, 5, 3);
        if (window.Label("Ausgabe" + number).Caption() != row.expression
            || window.Label("Wert" + number).Caption() != expected)
            fuzz::Violated("each table row shows its own product",
                "row " + number + ": " + fuzz::Readable(window.Label("Wert" + number).Caption())
                    + " for " + fuzz::Readable(expected) + ", " + inputs);
    }
}

// The product table's values are bit for bit the window's formulas, and its notation is that of
// its pairs.
void CheckProductTable(double f1, double f2, const std::string& inputs)
{
    static_assert(analysis::MixerProducts.size() == support::WrittenOutComponents.size());
    for (const support::WrittenOutComponent& component : support::WrittenOutComponents) {
        const auto* product = std::find_if(analysis::MixerProducts.begin(),
            analysis::MixerProducts.end(), [&](const analysis::MixerProduct& candidate) {
                return analysis::ProductNotation(candidate.m, candidate.n) == component.notation;
            });
        if (product == analysis::MixerProducts.end())
            fuzz::Violated("every component's product is in the table", component.notation);
        const double expected = component.value(f1, f2);
        const double actual = analysis::ProductValue(*product, f1, f2);
        if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(actual)
            && !(std::isnan(expected) && std::isnan(actual)))
            fuzz::Violated("a product's value is bit for bit its formula",
                std::string(component.notation) + ", " + inputs);
        if (product->notation != component.notation)
            fuzz::Violated("a product's notation is that of its pair", component.notation);
    }
}

void CheckAcceptedRun(support::FakeWindow& window, const CheckedSurface& surface, double f1,
    double f2, const std::string& inputs)
{
    if (!window.Messages().empty())
        fuzz::Violated("an accepted run shows no message", inputs);
    const support::WrittenOutWindow ends = support::WindowOf(f1, f2);
    if (window.Label("X0").Caption() != analysis::FormatFixed(ends.freqMin, 3, 1)
        || window.Label("X10").Caption() != analysis::FormatFixed(ends.freqMax, 3, 1))
        fuzz::Violated("X0 and X10 show FreqMin and FreqMax", inputs);
    CheckResultTable(window, f1, f2, ends, inputs);

    const bool typable = f1 >= 0 && std::isfinite(ends.freqMax);
    std::vector<Segment> expectedLines;
    for (const support::WrittenOutComponent& component : support::WrittenOutComponents) {
        const double value = component.value(f1, f2);
        const support::FakeLabel& title = window.Label(component.titleLabel);
        const support::FakeLabel& valueLabel = window.Label(component.valueLabel);
        const std::string where = std::string(component.titleLabel) + ", " + inputs;

        const bool guardHolds = !component.guarded || value > ends.freqMin;
        const std::optional<int> x = guardHolds ? support::ColumnOf(ends, value) : std::nullopt;
        if (!x) {
            if (title.Visible() || valueLabel.Visible())
                fuzz::Violated("a component that is not drawn has both markers hidden", where);
            continue;
        }
        expectedLines.push_back({ *x, component.lineTop, *x, Baseline, component.pen });
        if (typable && (*x < 31 || *x > 531))
            fuzz::Violated("typed inputs put every line between columns 31 and 531",
                where + " at column " + std::to_string(*x));

        const std::string valueText
            = analysis::FormatFixed(value, 3, 1) + (component.showUnit ? " MHz " : "");
        if (!title.Visible() || !valueLabel.Visible())
            fuzz::Violated("a drawn component shows both markers", where);
        if (title.Caption() != component.titleText || valueLabel.Caption() != valueText)
            fuzz::Violated("each marker shows its own component's caption",
                where + ": " + fuzz::Readable(title.Caption()) + " and "
                    + fuzz::Readable(valueLabel.Caption()));
        if (title.Left() != *x + 24 || valueLabel.Left() != *x + component.valueShift)
            fuzz::Violated("the markers stand at their line", where);
    }
    if (surface.LinesAfterText() != expectedLines)
        fuzz::Violated("exactly the drawn components have their lines", inputs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(bytes.find('\n'), bytes.size());
    const std::string field1 = fuzz::FieldText(bytes.substr(0, split));
    const std::string field2 = fuzz::FieldText(bytes.substr(std::min(split + 1, bytes.size())));
    const double f1 = analysis::ParseNumber(field1);
    const double f2 = analysis::ParseNumber(field2);
    const std::string inputs = Inputs(field1, field2);
    CheckProductTable(f1, f2, inputs);

    support::FakeWindow window;
    CheckedSurface surface;
    analysis::RunControls controls = app::BindRunControls(window, window);
    controls.chart = &surface;
    analysis::HideResultLabels(controls);
    if (!analysis::RunAnalysis(10, 12, controls))
        fuzz::Violated("the start-up inputs are accepted", inputs);
    surface.ForgetLines();

    const std::map<std::string, LabelState> labelsBefore = LabelStates(window);
    const std::vector<std::optional<Color>> pixelsBefore = surface.Pixels();
    const bool accepted = analysis::RunAnalysis(f1, f2, controls);
    if (accepted != (f1 < f2))
        fuzz::Violated("a run is refused exactly when F1 is not below F2", inputs);
    if (accepted)
        CheckAcceptedRun(window, surface, f1, f2, inputs);
    else
        CheckRefusedRunChangedNothing(window, surface, labelsBefore, pixelsBefore, inputs);
    return 0;
}
