/*
 * Builds the RunControls an analysis run writes to by looking up each control by name in the
 * window's directory. These are the help text, the chart surface, numbered axis labels, three
 * labels per result row, and a title and value label per spectral component. Component labels come
 * from ComponentMarkerNames, matched by product.
 */
#include "app/run_controls.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

toolkit::Label& Numbered(toolkit::ControlDirectory& directory, std::string_view stem, std::size_t k)
{
    // Appends k in decimal, so stem "X" with k 3 names X3.
    return directory.LabelNamed(std::string(stem) + std::to_string(k));
}

// An index, not a pointer: comparing pointers into a table is not a constant expression when the
// undefined-behaviour sanitizer instruments it.
constexpr std::size_t MarkerNamesIndex(const analysis::MixerProduct& product)
{
    // Returns the table size when no entry matches; the static_assert below rules that out for
    // every mixing product.
    std::size_t i = 0;
    while (i < ComponentMarkerNames.size() && !(ComponentMarkerNames[i].product == product))
        ++i;
    return i;
}

static_assert(std::ranges::all_of(analysis::MixingProducts,
                  [](const analysis::MixingProduct& component) {
                      return MarkerNamesIndex(*component.product) < ComponentMarkerNames.size();
                  }),
    "every spectral component has its marker labels");

} // namespace

analysis::RunControls BindRunControls(
    toolkit::ControlDirectory& directory, toolkit::Dialogs& dialogs)
{
    analysis::RunControls controls;
    controls.helpText = &directory.ControlNamed("Infohelp");
    controls.chart = &directory.SurfaceNamed("PaintBox1");
    // Axis labels count from 0, but table rows from 1, so row 0 binds Ausgabe1, gl1 and Wert1.
    for (std::size_t k = 0; k < controls.axis.size(); ++k)
        controls.axis[k] = &Numbered(directory, "X", k);
    for (std::size_t i = 0; i < controls.table.size(); ++i) {
        controls.table[i].expression = &Numbered(directory, "Ausgabe", i + 1);
        controls.table[i].equals = &Numbered(directory, "gl", i + 1);
        controls.table[i].value = &Numbered(directory, "Wert", i + 1);
    }
    // Marker i follows the order of MixingProducts, whatever the order of ComponentMarkerNames.
    for (std::size_t i = 0; i < controls.markers.size(); ++i) {
        const MarkerNames& names
            = ComponentMarkerNames[MarkerNamesIndex(*analysis::MixingProducts[i].product)];
        controls.markers[i].title = &directory.LabelNamed(names.title);
        controls.markers[i].value = &directory.LabelNamed(names.value);
    }
    // Only pointers are stored, so dialogs and the directory's controls must outlive the returned
    // controls.
    controls.dialogs = &dialogs;
    return controls;
}

} // namespace app
