// A spur table as the planning window holds it: a grid of cell texts, one row per signal harmonic
// and one column per LO harmonic, as the user types them, and as the CSV file the window saves.
// A cell reads as the file's reader reads it (analysis/spur_table.h). Free of Qt; the grid control
// is spur_grid.h's.
#pragma once

#include "analysis/spur_table.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plan_window {

using GridCells = std::vector<std::vector<std::string>>;

// A rejection in dB as the grid and the file write it: the shortest text that reads back the same
// number, with a point ("62", "12.5").
std::string DecibelText(double value);

// The table's rejections as cell texts, empty where unknown.
GridCells CellsOf(const analysis::SpurTable& table);

// The cells as one text, rows separated by line feeds and cells by tabs, as the settings keep the
// grid; empty for no cells. A row of no cells reads back as no row.
std::string GridText(const GridCells& cells);
GridCells GridCellsOf(const std::string& text);

// What is wrong with a cell's text, in German, or nothing where it is a rejection or empty.
std::optional<std::string> CellFault(const std::string& cell);

struct BadCell {
    int row; // the signal harmonic
    int column; // the LO harmonic
    std::string fault;
};

// The rejections the cells give, or every cell that does not read.
std::variant<std::vector<std::vector<std::optional<double>>>, std::vector<BadCell>> ReadCells(
    const GridCells& cells);

// The table as a CSV file that ReadSpurTable reads back the same: the reference line where the
// table has a reference level, the header "signal\lo,0,1,...", then one row per signal harmonic.
std::string SpurTableCsv(const analysis::SpurTable& table);

} // namespace plan_window
