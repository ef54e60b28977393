/*
 * Binds an analysis run to the main window's controls by their stored names. BindRunControls fills
 * a RunControls with the help memo, the chart surface and its geometry, the axis labels X0, X1 and
 * so on, and the labels of each result row and spectral line. Rows and lines find their labels by
 * the product they carry, not by position, so the header's tables need not follow the analysis's
 * order. The static_asserts prove at compile time that every row and line has an entry, so NamesOf
 * and the marker lookup never index past the tables.
 */
#include "window/run_controls.h"

#include <algorithm>
#include <string>

namespace window {

namespace {

toolkit::Label& Numbered(toolkit::ControlDirectory& directory, std::string_view stem, std::size_t k)
{
    return directory.LabelNamed(std::string(stem) + std::to_string(k));
}

// An index, not a pointer: comparing pointers into a table is not a constant expression when the
// undefined-behaviour sanitizer instruments it.
constexpr std::size_t MarkerNamesIndex(const analysis::MixerProduct& product)
{
    // A linear search that returns size() when no entry has the product; the assert below rules
    // that out for every spectral line.
    std::size_t i = 0;
    while (i < ComponentMarkerNames.size() && !(ComponentMarkerNames[i].product == product))
        ++i;
    return i;
}

static_assert(std::ranges::all_of(analysis::SpectralLines,
                  [](const analysis::SpectralLine& line) {
                      return MarkerNamesIndex(*line.product) < ComponentMarkerNames.size();
                  }),
    "every spectral line has its marker labels");

constexpr std::size_t RowNamesIndex(const analysis::ResultRow& row)
{
    std::size_t i = 0;
    // A row with a product matches the entry with an equal product. A row without one (the tick
    // step's row) matches only an entry without a product, here Ausgabe8.
    while (i < ResultRowLabelNames.size()
        && !(row.product
                ? ResultRowLabelNames[i].product && *ResultRowLabelNames[i].product == *row.product
                : !ResultRowLabelNames[i].product))
        ++i;
    return i;
}

static_assert(std::ranges::all_of(analysis::ResultRows,
                  [](const analysis::ResultRow& row) {
                      return RowNamesIndex(row) < ResultRowLabelNames.size();
                  }),
    "every row of the result table has its labels");

// Cannot run past the table, because the static_assert above covers every row.
const ResultRowNames& NamesOf(const analysis::ResultRow& row)
{
    return ResultRowLabelNames[RowNamesIndex(row)];
}

} // namespace

analysis::RunControls BindRunControls(
    toolkit::ControlDirectory& directory, toolkit::Dialogs& dialogs)
{
    analysis::RunControls controls;
    controls.helpText = &directory.ControlNamed("Infohelp");
    controls.chart = &directory.SurfaceNamed("PaintBox1");
    controls.geometry = MainChartGeometry;
    // The array's size sets how many axis labels are looked up; with size 3 they would be X0, X1
    // and X2.
    for (std::size_t k = 0; k < controls.axis.size(); ++k)
        controls.axis[k] = &Numbered(directory, "X", k);
    // Table slot i takes the labels of analysis::ResultRows[i]; if that row's product were
    // LowerIm3, it would get Ausgabe2, gl2 and Wert2.
    for (std::size_t i = 0; i < controls.table.size(); ++i) {
        const ResultRowNames& names = NamesOf(analysis::ResultRows[i]);
        controls.table[i].expression = &directory.LabelNamed(names.expression);
        controls.table[i].equals = &directory.LabelNamed(names.equals);
        controls.table[i].value = &directory.LabelNamed(names.value);
    }
    // Marker slot i follows analysis::SpectralLines[i], looked up by its product in the same way.
    for (std::size_t i = 0; i < controls.markers.size(); ++i) {
        const MarkerNames& names
            = ComponentMarkerNames[MarkerNamesIndex(*analysis::SpectralLines[i].product)];
        controls.markers[i].title = &directory.LabelNamed(names.title);
        controls.markers[i].value = &directory.LabelNamed(names.value);
    }
    controls.dialogs = &dialogs;
    return controls;
}

} // namespace window
