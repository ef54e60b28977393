// A whole analysis run on a checking surface and a window in memory, fed with two arbitrary field
// texts (split at the first newline), each from the state a start-up run with 10 and 12 leaves.
// The expectations are the window's formulas written out apart from the program's tables
// (tests/support/written_out_run.h). Checked for each input:
// - the product table's values are bit for bit the written-out formulas;
// - every coordinate the run draws to fits the surface's 16-bit coordinates, and every pixel the
//   canvas plots lies on the 532 x 179 surface (columns 0 to 531, so that FreqMax shows);
// - every run hides the help text; a refused run (F1 not below F2) shows the message once, draws
//   nothing and changes no caption or place;
// - after an accepted run X0 and X10 show FreqMin and FreqMax, every table row shows its
//   product's value or text, each component that is drawn has exactly its line and both marker
//   labels placed at it with its own captions, and a component that is not drawn has both marker
//   labels hidden;
// - for inputs that can be typed (F1 >= 0) every drawn line stands between columns 31 and 531.
//
// The window, its labels and the start-up state are built once; each input starts from a copy of
// that state. Nothing keeps the pixels: a run is checked by what it plots, not by comparing whole
// surfaces, which cost more than the run itself.
#include "analysis/analysis_run.h"
#include "analysis/mixer_products.h"
#include "analysis/numbers.h"
#include "fuzz/field_text.h"
#include "fuzz/property_check.h"
#include "tests/support/fake_window.h"
#include "tests/support/written_out_run.h"
#include "toolkit/raster_surface.h"
#include "window/run_controls.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The two field texts, described only when a property fails.
struct Fields {
    std::string first;
    std::string second;

    std::string Describe() const
    {
        return "fields " + fuzz::Readable(first) + " and " + fuzz::Readable(second);
    }
};

// The chart surface at its real size with the canvas rules, reporting any plot outside it and any
// coordinate beyond what the platform's 16-bit drawing calls take. It counts the pixels plotted
// and keeps the segments drawn after the last text, which are the spectral lines: the frame ends
// with its title.
class CheckedSurface : public toolkit::RasterSurface {
public:
    CheckedSurface()
        : RasterSurface(SurfaceWidth, SurfaceHeight,
            toolkit::SurfaceFont { "MS Sans Serif", 11, false, {} }, toolkit::clAqua)
    {
    }

    void SetVisible(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }
    void SetLeft(int left) override { left_ = left; }
    int Left() const override { return left_; }

    void MoveTo(int x, int y) override
    {
        CheckCoordinates(x, y);
        RasterSurface::MoveTo(x, y);
    }
    void LineTo(int x, int y) override
    {
        CheckCoordinates(x, y);
        linesAfterText_.push_back({ PenX(), PenY(), x, y, PenColor() });
        RasterSurface::LineTo(x, y);
    }
    void TextOut(int x, int y, std::string_view text) override
    {
        CheckCoordinates(x, y);
        linesAfterText_.clear();
        RasterSurface::TextOut(x, y, text);
    }

    const std::vector<Segment>& LinesAfterText() const { return linesAfterText_; }
    long PlottedPixels() const { return plotted_; }
    void StartOver()
    {
        linesAfterText_.clear();
        plotted_ = 0;
    }

protected:
    void Plot(int x, int y, Color) override { CheckRun(x, y, 1, 1); }
    void PlotRow(int x, int y, int count, Color) override { CheckRun(x, y, count, 1); }
    void PlotColumn(int x, int y, int count, Color) override { CheckRun(x, y, 1, count); }
    // The text's box is not drawn, only counted: the title is the frame's, the same in every run.
    int RenderText(int, int, std::string_view text) override
    {
        ++plotted_;
        return 6 * int(text.size());
    }

private:
    void CheckRun(int x, int y, int width, int height)
    {
        if (x < 0 || y < 0 || x + width > SurfaceWidth || y + height > SurfaceHeight)
            fuzz::Violated("the canvas plots only on the surface",
                "(" + std::to_string(x) + ", " + std::to_string(y) + ") to ("
                    + std::to_string(x + width - 1) + ", " + std::to_string(y + height - 1) + ")");
        plotted_ += long(width) * height;
    }

    static void CheckCoordinates(int x, int y)
    {
        constexpr int low = std::numeric_limits<std::int16_t>::min();
        constexpr int high = std::numeric_limits<std::int16_t>::max();
        if (x < low || x > high || y < low || y > high)
            fuzz::Violated("drawing coordinates fit 16 bits",
                "(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }

    std::vector<Segment> linesAfterText_;
    long plotted_ = 0;
    bool visible_ = true;
    int left_ = 0;
};

class Messages : public toolkit::Dialogs {
public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

struct LabelState {
    support::FakeLabel* label;
    std::string caption;
    int left;
    bool visible;
};

struct ComponentLabels {
    const support::WrittenOutComponent* component;
    const analysis::MixerProduct* product;
    support::FakeLabel* title;
    support::FakeLabel* value;
};

struct RowLabels {
    const support::WrittenOutRow* row;
    support::FakeLabel* expression;
    support::FakeLabel* value;
};

// The window after its start-up run, built once, and the state each input starts from.
class Session {
public:
    Session()
    {
        controls_ = window::BindRunControls(window_, messages_);
        controls_.chart = &surface_;
        analysis::HideResultLabels(controls_);
        if (!analysis::RunAnalysis(10, 12, controls_) || !messages_.shown.empty())
            fuzz::Violated("the start-up inputs are accepted", "10 and 12");
        for (const std::string& name : window_.LabelNames()) {
            support::FakeLabel& label = window_.Label(name);
            startUp_.push_back({ &label, label.Caption(), label.Left(), label.Visible() });
        }
        for (const support::WrittenOutComponent& component : support::WrittenOutComponents)
            components_.push_back({ &component, ProductWithNotation(component.notation),
                &window_.Label(component.titleLabel), &window_.Label(component.valueLabel) });
        for (std::size_t i = 0; i < support::WrittenOutRows.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            rows_.push_back({ &support::WrittenOutRows[i], &window_.Label("Ausgabe" + number),
                &window_.Label("Wert" + number) });
        }
        x0_ = &window_.Label("X0");
        x10_ = &window_.Label("X10");
    }

    void Check(const Fields& fields)
    {
        const double f1 = analysis::ParseNumber(fields.first);
        const double f2 = analysis::ParseNumber(fields.second);
        CheckProductValues(f1, f2, fields);

        RestoreStartUp();
        const bool accepted = analysis::RunAnalysis(f1, f2, controls_);
        if (accepted != (f1 < f2))
            fuzz::Violated("a run is refused exactly when F1 is not below F2", fields.Describe());
        if (controls_.helpText->Visible())
            fuzz::Violated("every run hides the help text", fields.Describe());
        if (accepted)
            CheckAcceptedRun(f1, f2, fields);
        else
            CheckRefusedRun(fields);
    }

private:
    static const analysis::MixerProduct* ProductWithNotation(std::string_view notation)
    {
        const auto* product = std::find_if(analysis::MixerProducts.begin(),
            analysis::MixerProducts.end(), [&](const analysis::MixerProduct& candidate) {
                return analysis::ProductNotation(candidate.m, candidate.n) == notation;
            });
        if (product == analysis::MixerProducts.end())
            fuzz::Violated("every component's product is in the table", std::string(notation));
        return product;
    }

    void RestoreStartUp()
    {
        for (const LabelState& state : startUp_) {
            state.label->SetCaption(state.caption);
            state.label->SetLeft(state.left);
            state.label->SetVisible(state.visible);
        }
        controls_.helpText->SetVisible(true);
        messages_.shown.clear();
        surface_.StartOver();
    }

    // The product table's values are bit for bit the window's formulas.
    void CheckProductValues(double f1, double f2, const Fields& fields) const
    {
        for (const ComponentLabels& entry : components_) {
            const double expected = entry.component->value(f1, f2);
            const double actual = analysis::ProductValue(*entry.product, f1, f2);
            if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(actual)
                && !(std::isnan(expected) && std::isnan(actual)))
                fuzz::Violated("a product's value is bit for bit its formula",
                    std::string(entry.component->notation) + ", " + fields.Describe());
        }
    }

    void CheckRefusedRun(const Fields& fields) const
    {
        if (messages_.shown.size() != 1 || messages_.shown.back() != "F2 muß > F1 sein! ")
            fuzz::Violated("a refused run shows its message once", fields.Describe());
        if (surface_.PlottedPixels() != 0 || !surface_.LinesAfterText().empty())
            fuzz::Violated("a refused run draws nothing", fields.Describe());
        for (const LabelState& before : startUp_) {
            if (before.label->Caption() != before.caption || before.label->Left() != before.left)
                fuzz::Violated("a refused run keeps every caption and place",
                    before.caption + ", " + fields.Describe());
        }
    }

    // Every row shows its product's value, or its text for a negative or zero value.
    void CheckResultTable(
        double f1, double f2, const support::WrittenOutWindow& ends, const Fields& fields) const
    {
        for (const RowLabels& entry : rows_) {
            const support::WrittenOutRow& row = *entry.row;
            const double value = row.value(f1, f2, ends);
            const std::string expected = value < 0 ? row.negativeText
                : value == 0 && row.zeroText
                ? row.zeroText
                : analysis::FormatFixed(value == 0 ? 0.0 : value, 5, 3);
            if (entry.expression->Caption() != row.expression || entry.value->Caption() != expected)
                fuzz::Violated("each table row shows its own product",
                    std::string(row.expression) + ": " + fuzz::Readable(entry.value->Caption())
                        + " for " + fuzz::Readable(expected) + ", " + fields.Describe());
        }
    }

    void CheckAcceptedRun(double f1, double f2, const Fields& fields) const
    {
        if (!messages_.shown.empty())
            fuzz::Violated("an accepted run shows no message", fields.Describe());
        const support::WrittenOutWindow ends = support::WindowOf(f1, f2);
        if (x0_->Caption() != analysis::FormatFixed(ends.freqMin, 3, 1)
            || x10_->Caption() != analysis::FormatFixed(ends.freqMax, 3, 1))
            fuzz::Violated("X0 and X10 show FreqMin and FreqMax", fields.Describe());
        CheckResultTable(f1, f2, ends, fields);

        const bool typable = f1 >= 0 && std::isfinite(ends.freqMax);
        std::vector<Segment> expectedLines;
        for (const ComponentLabels& entry : components_) {
            const support::WrittenOutComponent& component = *entry.component;
            const double value = component.value(f1, f2);
            const support::FakeLabel& title = *entry.title;
            const support::FakeLabel& valueLabel = *entry.value;
            const auto where
                = [&] { return std::string(component.titleLabel) + ", " + fields.Describe(); };

            const bool guardHolds = !component.guarded || value > ends.freqMin;
            const std::optional<int> x = guardHolds ? support::ColumnOf(ends, value) : std::nullopt;
            if (!x) {
                if (title.Visible() || valueLabel.Visible())
                    fuzz::Violated(
                        "a component that is not drawn has both markers hidden", where());
                continue;
            }
            expectedLines.push_back({ *x, component.lineTop, *x, Baseline, component.pen });
            if (typable && (*x < 31 || *x > 531))
                fuzz::Violated("typed inputs put every line between columns 31 and 531",
                    where() + " at column " + std::to_string(*x));

            if (!title.Visible() || !valueLabel.Visible())
                fuzz::Violated("a drawn component shows both markers", where());
            const std::string valueText
                = analysis::FormatFixed(value, 3, 1) + (component.showUnit ? " MHz " : "");
            if (title.Caption() != component.titleText || valueLabel.Caption() != valueText)
                fuzz::Violated("each marker shows its own component's caption",
                    where() + ": " + fuzz::Readable(title.Caption()) + " and "
                        + fuzz::Readable(valueLabel.Caption()));
            if (title.Left() != *x + 24 || valueLabel.Left() != *x + component.valueShift)
                fuzz::Violated("the markers stand at their line", where());
        }
        if (surface_.LinesAfterText() != expectedLines)
            fuzz::Violated("exactly the drawn components have their lines", fields.Describe());
    }

    support::FakeWindow window_;
    Messages messages_;
    CheckedSurface surface_;
    analysis::RunControls controls_;
    std::vector<LabelState> startUp_;
    std::vector<ComponentLabels> components_;
    std::vector<RowLabels> rows_;
    const support::FakeLabel* x0_ = nullptr;
    const support::FakeLabel* x10_ = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Session session;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(bytes.find('\n'), bytes.size());
    const Fields fields { fuzz::FieldText(bytes.substr(0, split)),
        fuzz::FieldText(bytes.substr(std::min(split + 1, bytes.size()))) };
    session.Check(fields);
    return 0;
}
