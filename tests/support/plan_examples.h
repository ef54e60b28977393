// The planner's two worked examples: a 2 m transverter's LO searched for a 28-30 MHz IF, and the IF
// of a 144-146 MHz receiver with a 0.5 MHz wide IF filter and a high LO, both at order 5.
#pragma once

#include "analysis/frequency_plan.h"

namespace support {

inline const analysis::ConverterQuestion ConverterExample { .f1 = { 100, 130 },
    .f2 = { 144, 146 },
    .channel = { 28, 30 },
    .order = 5,
    .wanted = { { -1, 1 } } };

inline const analysis::ReceiverIfQuestion ReceiverExample {
    .band = { 144, 146 }, .ifRange = { 1, 140 }, .bandwidth = analysis::Fraction(1, 2), .order = 5
};

} // namespace support
