// What the program is asked to do on its command line, read with Qt's parser from the plain
// arguments, before anything connects to a display. Nothing here runs the analysis.
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/two_tone_levels.h"

#include <optional>
#include <string>
#include <variant>

namespace command_line {

enum class Mode { Window, Help, Version, Table, Products, Export, Plan, PlanIf };
enum class Format { Text, Csv, Json };

// F1 and F2 as given, with the text that goes into the window's field and the number it stands for.
struct InputPair {
    std::string f1Text;
    std::string f2Text;
    double f1 = 0;
    double f2 = 0;
};

// A closed band of frequencies in MHz.
struct Band {
    double low = 0;
    double high = 0;
};

struct Invocation {
    Mode mode = Mode::Window;
    std::optional<InputPair> inputs; // absent only for the window with its own start values
    Format format = Format::Text;
    int order = 3;
    std::optional<Band> band;
    std::optional<analysis::TwoToneDrive> twoTone; // --tone-level, with --iip2 and --iip3
    std::string exportPath;
    int scale = 1;
    // The planner's questions, read exactly; --order goes into both once it is read.
    analysis::ConverterQuestion converter;
    analysis::ReceiverIfQuestion receiver;
    std::optional<analysis::SearchedInput> search; // --search, where both inputs are ranges
    std::string chartPath; // --chart: the spur chart into this file in place of the report
    int chartWidth = 1280;
    int chartHeight = 800;
};

inline constexpr int HighestOrder = 25;
inline constexpr int HighestScale = 4;
inline constexpr int SmallestChartSide = 100;
inline constexpr int LargestChartSide = 8000;

// A command line that cannot be carried out: the one line that says why, without the program's
// name.
struct UsageError {
    std::string message;
};

std::variant<Invocation, UsageError> ReadCommandLine(int argc, char** argv);

std::string HelpText();
std::string VersionText();

} // namespace command_line
