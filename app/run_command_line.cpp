/*
 * Dispatches a read command line to one of its modes. The modes are help or version text, the
 * window, a result table, a products report or a picture export. Every text result goes through
 * PrintResult. Usage errors, refused inputs and write failures each map to their own exit code.
 */
#include "app/run_command_line.h"

#include "analysis/analysis_run.h"
#include "app/command_line.h"
#include "app/export_picture.h"
#include "app/open_window.h"
#include "app/products_report.h"
#include "app/program_messages.h"
#include "app/report_format.h"
#include "app/table_report.h"

#include <cstdio>

namespace app {

namespace {

int PrintResult(const std::string& text)
{
    // A failed write or flush counts as a failed job, so output lost to a full disk or broken pipe
    // is not reported as success.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()
        || std::fflush(stdout) != 0) {
        PrintError("cannot write to standard output");
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace

int RunCommandLine(int argc, char** argv)
{
    const auto read = ReadCommandLine(argc, argv);
    // An unreadable command line stops here with the usage code, before any mode is looked at.
    if (const auto* error = std::get_if<UsageError>(&read)) {
        PrintError(error->message);
        return ExitUsage;
    }
    const Invocation& invocation = std::get<Invocation>(read);
    if (invocation.mode == Mode::Help)
        return PrintResult(HelpText());
    if (invocation.mode == Mode::Version)
        return PrintResult(VersionText());
    if (invocation.mode == Mode::Window)
        return OpenWindow(invocation.inputs, argv[0]);

    // The other modes have no window to show the refusal in.
    const InputPair& inputs = *invocation.inputs;
    // Equal or reversed frequencies are refused, so f1 = f2 = 10 fails here, as does f1 = 12 with
    // f2 = 10.
    if (!(inputs.f1 < inputs.f2)) {
        PrintError(Trimmed(analysis::RefusalText));
        return ExitFailure;
    }
    if (invocation.mode == Mode::Table)
        return PrintResult(TableReport(inputs, invocation.format));
    if (invocation.mode == Mode::Products)
        return PrintResult(
            ProductsReport(inputs, invocation.order, invocation.band, invocation.format));
    // Every mode not handled above falls through to the picture export.
    return ExportPicture(inputs, invocation.exportPath, invocation.scale, argv[0]);
}

} // namespace app
