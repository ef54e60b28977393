// What the program is asked to do on its command line, read with Qt's parser from the plain
// arguments, before anything connects to a display. Nothing here runs the analysis.
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/two_tone_levels.h"

#include <optional>
#include <string>
#include <string_view>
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

inline constexpr int DefaultOrder = 3;
inline constexpr int DefaultScale = 1;
inline constexpr int DefaultChartWidth = 1280;
inline constexpr int DefaultChartHeight = 800;

struct Invocation {
    Mode mode = Mode::Window;
    std::optional<InputPair> inputs; // absent only for the window with its own start values
    Format format = Format::Text;
    int order = DefaultOrder;
    std::optional<analysis::MhzRange> band; // of --products
    std::optional<analysis::TwoToneDrive> twoTone; // --tone-level, with --iip2 and --iip3
    std::string exportPath;
    int scale = DefaultScale;
    // The planner's question of --plan or --plan-if, read exactly.
    analysis::PlanQuestion question;
    std::optional<analysis::SearchedInput> search; // --search, where both inputs are ranges
    std::string chartPath; // --chart: the spur chart into this file in place of the report
    int chartWidth = DefaultChartWidth;
    int chartHeight = DefaultChartHeight;
};

inline constexpr int HighestScale = 4;
inline constexpr int SmallestChartSide = 100;
inline constexpr int LargestChartSide = 8000;

// The options' long names, each written once: the parser, the readers and the error texts take
// them from here.
namespace option {
inline constexpr std::string_view Table = "table";
inline constexpr std::string_view Products = "products";
inline constexpr std::string_view Plan = "plan";
inline constexpr std::string_view PlanIf = "plan-if";
inline constexpr std::string_view Order = "order";
inline constexpr std::string_view Band = "band";
inline constexpr std::string_view ToneLevel = "tone-level";
inline constexpr std::string_view Iip2 = "iip2";
inline constexpr std::string_view Iip3 = "iip3";
inline constexpr std::string_view Wanted = "wanted";
inline constexpr std::string_view Guard = "guard";
inline constexpr std::string_view Search = "search";
inline constexpr std::string_view If = "if";
inline constexpr std::string_view Bandwidth = "bandwidth";
inline constexpr std::string_view Lo = "lo";
inline constexpr std::string_view Spurs = "spurs";
inline constexpr std::string_view Signal = "signal";
inline constexpr std::string_view SignalLevel = "signal-level";
inline constexpr std::string_view Threshold = "threshold";
inline constexpr std::string_view Format = "format";
inline constexpr std::string_view Chart = "chart";
inline constexpr std::string_view Size = "size";
inline constexpr std::string_view Export = "export";
inline constexpr std::string_view Scale = "scale";
inline constexpr std::string_view Help = "help";
inline constexpr std::string_view Version = "version";
} // namespace option

// "--band": an option as it is typed.
std::string Dashed(std::string_view longName);

// A command line that cannot be carried out: the one line that says why, without the program's
// name.
struct UsageError {
    std::string message;
};

std::variant<Invocation, UsageError> ReadCommandLine(int argc, char** argv);

std::string HelpText();
std::string VersionText();

} // namespace command_line
