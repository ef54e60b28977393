#include "command_line/run_command_line.h"

#include "analysis/analysis_run.h"
#include "analysis/exact_numbers.h"
#include "command_line/plan_report.h"
#include "command_line/products_report.h"
#include "command_line/program_messages.h"
#include "command_line/report_format.h"
#include "command_line/table_report.h"
#include "plan_window/main_window_link.h"
#include "toolkit/form.h"
#include "window/tquirb.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace command_line {

namespace {

[[noreturn]] void CannotOpenDisplay(std::string_view display)
{
    PrintError("cannot open the display" + std::string(display));
    std::_Exit(ExitFailure);
}

int PrintResult(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()
        || std::fflush(stdout) != 0) {
        PrintError("cannot write to standard output");
        return ExitFailure;
    }
    return ExitSuccess;
}

// The window with these inputs on Qt's offscreen platform at the given device pixel ratio, shown
// as on the screen, its picture written to path whole or not at all.
int ExportPicture(
    const InputPair& inputs, const std::string& path, int scale, const char* programPath)
{
    const toolkit::Application application(programPath, scale, CannotOpenDisplay);
    window::Tquirb quirb({ inputs.f1Text, inputs.f2Text });
    quirb.Show();
    if (const auto failure = quirb.WritePicture(path)) {
        PrintError("cannot write " + path + ": " + *failure);
        return ExitFailure;
    }
    return ExitSuccess;
}

// The planner's refusals: the window's for inputs not in order, the others a question that cannot
// be asked, named by its option.
int Refused(analysis::PlanRefusal refusal, const Invocation& invocation)
{
    using analysis::PlanRefusal;
    if (refusal == PlanRefusal::F1NotBelowF2) {
        PrintError(Trimmed(analysis::RefusalText));
        return ExitFailure;
    }
    const analysis::ReceiverIfQuestion& receiver = invocation.receiver;
    const auto text = [](const analysis::Fraction& value) { return analysis::FractionText(value); };
    switch (refusal) {
    case PlanRefusal::BandwidthWiderThanBand:
        PrintError("--bandwidth: " + text(receiver.bandwidth) + " MHz is wider than the band "
            + text(receiver.band.low) + ":" + text(receiver.band.high));
        break;
    case PlanRefusal::IfReachesZero:
        PrintError("--if: the IF passband reaches 0 MHz, for the low end "
            + text(receiver.ifRange.low) + " lies at or below half the bandwidth and the guard ("
            + text(receiver.bandwidth / 2 + receiver.guard) + " MHz)");
        break;
    case PlanRefusal::LowLoNotAboveZero:
        PrintError("--lo: a low LO falls to 0 MHz or below for some tuned frequency and IF");
        break;
    default:
        PrintError("the planner cannot take this question");
        break;
    }
    return ExitUsage;
}

int RunPlan(const Invocation& invocation)
{
    const auto report = PlanReport(invocation);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&report))
        return Refused(*refusal, invocation);
    return PrintResult(std::get<std::string>(report));
}

} // namespace

int OpenWindow(const std::optional<InputPair>& inputs, const char* programPath)
{
    toolkit::Application application(programPath, CannotOpenDisplay);
    window::StartTexts start;
    if (inputs)
        start = { inputs->f1Text, inputs->f2Text };
    window::Tquirb quirb(start);
    // The planning window is built when it is first opened, not here.
    const plan_window::MainWindowLink planning(quirb);
    quirb.Show();
    return application.Run();
}

int RunJob(const std::variant<Invocation, UsageError>& read, const char* programPath)
{
    if (const auto* error = std::get_if<UsageError>(&read)) {
        PrintError(error->message);
        return ExitUsage;
    }
    const Invocation& invocation = std::get<Invocation>(read);
    assert(invocation.mode != Mode::Window);
    if (invocation.mode == Mode::Help)
        return PrintResult(HelpText());
    if (invocation.mode == Mode::Version)
        return PrintResult(VersionText());

    if (invocation.mode == Mode::Plan || invocation.mode == Mode::PlanIf)
        return RunPlan(invocation);

    // The jobs have no window to show the refusal in.
    const InputPair& inputs = *invocation.inputs;
    if (!analysis::AcceptsInputs(inputs.f1, inputs.f2)) {
        PrintError(Trimmed(analysis::RefusalText));
        return ExitFailure;
    }
    if (invocation.mode == Mode::Table)
        return PrintResult(TableReport(inputs, invocation.format));
    if (invocation.mode == Mode::Products)
        return PrintResult(
            ProductsReport(inputs, invocation.order, invocation.band, invocation.format));
    return ExportPicture(inputs, invocation.exportPath, invocation.scale, programPath);
}

} // namespace command_line
