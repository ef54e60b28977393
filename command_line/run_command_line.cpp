#include "command_line/run_command_line.h"

#include "analysis/analysis_run.h"
#include "analysis/exact_numbers.h"
#include "command_line/plan_report.h"
#include "command_line/products_report.h"
#include "command_line/program_messages.h"
#include "command_line/report_format.h"
#include "command_line/table_report.h"
#include "plan_window/plan_module.h"
#include "toolkit/form.h"
#include "window/tquirb.h"

#include <QWidget>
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
    // Without Qt's translation: the picture holds no text of Qt, and the reason of a failed write
    // ends a message of the command line, which is English.
    const toolkit::Application application(programPath, scale, {}, CannotOpenDisplay);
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

// The spur chart into its file, drawn on Qt's offscreen platform by the plan module.
int WriteChart(const Invocation& invocation, const char* programPath)
{
    // No translation of Qt's texts: the reason a file was not written goes into an English line.
    const toolkit::Application application(programPath, 1, {}, CannotOpenDisplay);
    std::string failure;
    const auto write = reinterpret_cast<decltype(&QuirnaxWriteSpurChart)>(
        toolkit::ModuleFunction(QuirnaxPlanModule, QuirnaxWriteSpurChartSymbol, &failure));
    if (!write) {
        PrintError("cannot load the plan module: " + failure);
        return ExitFailure;
    }
    const plan_window::ChartRequest request { invocation.mode == Mode::PlanIf
            ? plan_window::PlanQuestion(invocation.receiver)
            : plan_window::PlanQuestion(invocation.converter),
        invocation.chartPath, invocation.chartWidth, invocation.chartHeight };
    plan_window::ChartFailure chartFailure;
    if (write(request, &chartFailure))
        return ExitSuccess;
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&chartFailure))
        return Refused(*refusal, invocation);
    PrintError("cannot write " + invocation.chartPath + ": " + std::get<std::string>(chartFailure));
    return ExitFailure;
}

int RunPlan(const Invocation& invocation, const char* programPath)
{
    if (!invocation.chartPath.empty())
        return WriteChart(invocation, programPath);
    const auto report = PlanReport(invocation);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&report))
        return Refused(*refusal, invocation);
    return PrintResult(std::get<std::string>(report));
}

} // namespace

int OpenWindow(const std::optional<InputPair>& inputs, const char* programPath)
{
    toolkit::Application application(programPath, window::Language, CannotOpenDisplay);
    window::StartTexts start;
    if (inputs)
        start = { inputs->f1Text, inputs->f2Text };
    window::Tquirb quirb(start);
    // The planning window and its module are loaded when the window is first opened, not here.
    std::unique_ptr<QWidget> planning;
    quirb.SetPlanOpener([&](double f1, double f2) {
        std::string failure;
        const auto open = reinterpret_cast<decltype(&QuirnaxOpenPlanWindow)>(
            toolkit::ModuleFunction(QuirnaxPlanModule, QuirnaxOpenPlanWindowSymbol, &failure));
        if (!open)
            return quirb.ShowMessage(std::string(window::PlanModuleMissing) + failure);
        open(planning, f1, f2, [&quirb](analysis::SearchedInput input, const std::string& text) {
            quirb.EnterInput(input, text);
        });
    });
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
        return RunPlan(invocation, programPath);

    // The jobs have no window to show the refusal in.
    const InputPair& inputs = *invocation.inputs;
    if (!analysis::AcceptsInputs(inputs.f1, inputs.f2)) {
        PrintError(Trimmed(analysis::RefusalText));
        return ExitFailure;
    }
    if (invocation.mode == Mode::Table)
        return PrintResult(TableReport(inputs, invocation.format));
    if (invocation.mode == Mode::Products)
        return PrintResult(ProductsReport(
            inputs, invocation.order, invocation.band, invocation.twoTone, invocation.format));
    return ExportPicture(inputs, invocation.exportPath, invocation.scale, programPath);
}

} // namespace command_line
