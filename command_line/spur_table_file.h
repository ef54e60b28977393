// A mixer's spur table read from the file --spurs names, or the one line that says why it cannot
// be had, naming the file and, where the text is at fault, its line. Reading the text is
// spur_table.h's.
#pragma once

#include "analysis/spur_table.h"

#include <string>
#include <variant>

namespace command_line {

// "table.csv:4: cell "x" is not a number", "cannot read table.csv: No such file or directory".
std::variant<analysis::SpurTable, std::string> ReadSpurTableFile(const std::string& path);

} // namespace command_line
