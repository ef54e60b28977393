// The list of mixer products up to an order, optionally within a band and with their levels from
// a two-tone drive, as text.
#pragma once

#include "command_line/command_line.h"

#include <string>

namespace command_line {

// The inputs must be accepted by the run (F1 < F2). With two tones driving an amplifier, each
// product has its level.
std::string ProductsReport(const InputPair& inputs, int order,
    const std::optional<analysis::MhzRange>& band,
    const std::optional<analysis::TwoToneDrive>& twoTone, Format format);

} // namespace command_line
