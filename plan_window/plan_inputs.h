// The planning window's inputs as its fields hold them, read into a planner's question, or the
// fields at fault with a German hint each. Free of Qt; showing the fields and the hints is the
// window's, answering the question the planner's.
#pragma once

#include "analysis/frequency_plan.h"

#include <string>
#include <variant>
#include <vector>

namespace plan_window {

// A range as two fields, "von" and "bis".
struct RangeTexts {
    std::string from;
    std::string to;
};

// The converter's tab: F1 and F2, of which the searched one is a range and the other a value,
// where its "bis" is empty or equal to its "von", or a band.
struct ConverterTexts {
    analysis::SearchedInput searched = analysis::SearchedInput::F1;
    RangeTexts f1;
    RangeTexts f2;
    RangeTexts channel;
    std::string guard;
    int order = 5;
    std::vector<analysis::MixerProduct> wanted;
};

struct ReceiverTexts {
    RangeTexts band;
    RangeTexts ifRange;
    std::string bandwidth;
    std::string guard;
    int order = 5;
    analysis::LoSide lo = analysis::LoSide::High;
};

// The fields of both tabs.
enum class Field {
    F1From,
    F1To,
    F2From,
    F2To,
    ChannelFrom,
    ChannelTo,
    ConverterGuard,
    BandFrom,
    BandTo,
    IfFrom,
    IfTo,
    Bandwidth,
    ReceiverGuard,
};

struct FieldHint {
    Field field;
    std::string hint;
    friend bool operator==(const FieldHint&, const FieldHint&) = default;
};

// The question, or every field that cannot be read with its hint. The planner may still refuse a
// question read here (F1 not below F2, a bandwidth wider than the band, ...).
using ReadQuestion = std::variant<analysis::PlanQuestion, std::vector<FieldHint>>;
ReadQuestion ReadConverter(const ConverterTexts& texts);
ReadQuestion ReadReceiver(const ReceiverTexts& texts);

} // namespace plan_window
