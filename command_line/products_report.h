// The list of mixer products up to an order, optionally within a band, as text.
#pragma once

#include "command_line/command_line.h"

#include <string>

namespace command_line {

// The inputs must be accepted by the run (F1 < F2).
std::string ProductsReport(const InputPair& inputs, int order,
    const std::optional<analysis::MhzRange>& band, Format format);

} // namespace command_line
