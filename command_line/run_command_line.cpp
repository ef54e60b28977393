/*
 * Runs one command-line job from an already read command line and turns each outcome into messages
 * and an exit code. Usage errors exit with ExitUsage, and help and version text are printed. Plan
 * modes go either to the chart drawer or to the plan report, and Refused words any planner
 * refusal. The other jobs first check that F1 lies below F2, then print the table or products
 * report or have Drawing write the picture.
 */
#include "command_line/run_command_line.h"

#include "analysis/analysis_run.h"
#include "analysis/exact_numbers.h"
#include "command_line/plan_report.h"
#include "command_line/products_report.h"
#include "command_line/program_messages.h"
#include "command_line/report_format.h"
#include "command_line/table_report.h"

#include <cassert>
#include <cstdio>

namespace command_line {

namespace {

int PrintResult(const std::string& text)
{
    // A short write or a failed flush counts as failure, so output that was cut off is reported
    // instead of exiting 0.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()
        || std::fflush(stdout) != 0) {
        PrintError("cannot write to standard output");
        return ExitFailure;
    }
    return ExitSuccess;
}

// The planner's refusals: the window's for inputs not in order, the others a question that cannot
// be asked, named by its option.
int Refused(analysis::PlanRefusal refusal, const Invocation& invocation)
{
    using analysis::PlanRefusal;
    // Inputs out of order get the window's own refusal text, trimmed, and exit 1 instead of 2.
    if (refusal == PlanRefusal::F1NotBelowF2) {
        PrintError(Trimmed(analysis::RefusalText));
        return ExitFailure;
    }
    // The other refusals are the receiver's, a signal level the spur table cannot scale to, or of
    // quantities that the reading did not give.
    const auto* receiver = std::get_if<analysis::ReceiverIfQuestion>(&invocation.question);
    const auto text = [](const analysis::Fraction& value) { return analysis::FractionText(value); };
    if (receiver && refusal == PlanRefusal::BandwidthWiderThanBand) {
        PrintError(Dashed(option::Bandwidth) + ": " + text(receiver->bandwidth)
            + " MHz is wider than the band " + text(receiver->band.low) + ":"
            + text(receiver->band.high));
    } else if (receiver && refusal == PlanRefusal::IfReachesZero) {
        PrintError(Dashed(option::If) + ": the IF passband reaches 0 MHz, for the low end "
            + text(receiver->ifRange.low) + " lies at or below half the bandwidth and the guard ("
            + text(receiver->bandwidth / 2 + receiver->guard) + " MHz)");
    } else if (refusal == PlanRefusal::SignalLevelWithoutReference) {
        // Every question alternative has a levels member naming the table file, so one generic
        // lambda covers them all.
        const auto file = std::visit(
            [](const auto& question) { return question.levels->tableFile; }, invocation.question);
        PrintError(Dashed(option::SignalLevel) + ": " + file
            + " gives no reference level (a line reference,P) to scale the rejections from");
    } else if (refusal == PlanRefusal::LowLoNotAboveZero) {
        PrintError(Dashed(option::Lo)
            + ": a low LO falls to 0 MHz or below for some tuned frequency and IF");
    } else {
        PrintError("the planner cannot take this question");
    }
    // Every refusal except the one on input order is treated as a usage error.
    return ExitUsage;
}

int WriteChart(const Invocation& invocation, const Drawing& drawing)
{
    const plan_window::ChartRequest request { invocation.question, invocation.chartPath,
        invocation.chartWidth, invocation.chartHeight };
    const auto failure = drawing.chart(request);
    if (!failure)
        return ExitSuccess;
    // A failure is either a planner refusal or a module that did not load; anything else is taken
    // to be the text of a write error.
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&*failure))
        return Refused(*refusal, invocation);
    if (const auto* missing = std::get_if<plan_window::ModuleNotLoaded>(&*failure)) {
        PrintError("cannot load the plan module: " + missing->reason);
        return ExitFailure;
    }
    PrintError("cannot write " + invocation.chartPath + ": " + std::get<std::string>(*failure));
    return ExitFailure;
}

int RunPlan(const Invocation& invocation, const Drawing& drawing)
{
    // A chart path makes the job a drawing; without one, the plan goes out as a text report.
    if (!invocation.chartPath.empty())
        return WriteChart(invocation, drawing);
    const auto report = PlanReport(invocation);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&report))
        return Refused(*refusal, invocation);
    return PrintResult(std::get<std::string>(report));
}

} // namespace

int RunJob(const std::variant<Invocation, UsageError>& read, const Drawing& drawing)
{
    if (const auto* error = std::get_if<UsageError>(&read)) {
        PrintError(error->message);
        return ExitUsage;
    }
    const Invocation& invocation = std::get<Invocation>(read);
    // Callers must not pass the window's mode.
    assert(invocation.mode != Mode::Window);
    if (invocation.mode == Mode::Help)
        return PrintResult(HelpText());
    if (invocation.mode == Mode::Version)
        return PrintResult(VersionText());

    if (invocation.mode == Mode::Plan || invocation.mode == Mode::PlanIf)
        return RunPlan(invocation, drawing);

    // The jobs have no window to show the refusal in.
    const InputPair& inputs = *invocation.inputs;
    // Checked here, before any report or drawing, so those run only on accepted inputs; a refusal
    // exits 1.
    if (!analysis::AcceptsInputs(inputs.f1, inputs.f2)) {
        PrintError(Trimmed(analysis::RefusalText));
        return ExitFailure;
    }
    if (invocation.mode == Mode::Table)
        return PrintResult(TableReport(inputs, invocation.format));
    if (invocation.mode == Mode::Products)
        return PrintResult(ProductsReport(
            inputs, invocation.order, invocation.band, invocation.twoTone, invocation.format));
    // The remaining mode is the picture export; a returned text says why the file was not written.
    if (const auto failure = drawing.picture(inputs, invocation.exportPath, invocation.scale)) {
        PrintError("cannot write " + invocation.exportPath + ": " + *failure);
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace command_line
