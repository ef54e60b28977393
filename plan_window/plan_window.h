// The planning window "Frequenzplan": a converter's or a receiver's question asked on two tabs,
// answered at once as a spur chart and a table of free and forbidden ranges. A free value chosen
// in either goes to the main window through the sender it is given; the window remembers its
// place, size and inputs between runs. The answering is the planner's (analysis/).
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/spur_chart.h"
#include "plan_window/plan_module.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>
#include <optional>
#include <string>
#include <variant>

namespace plan_window {

class QuestionTab;
class RangeTable;
class SpurChartWidget;

class PlanWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlanWindow(InputSender sender, QWidget* parent = nullptr);
    // Saves its settings.
    ~PlanWindow() override;

    // The main window's inputs: the converter's chart shows the searched one as its cursor.
    void SetMainInputs(double f1, double f2);
    // Shows the window, or raises it where it is open, and gives it the focus. Where it has no
    // place yet, it opens beside the active window, the main one.
    void Present();

    // A free range picked in the table gives its proposed value; a click on the chart the value
    // in the free range under the pointer rounded as coarsely as the range allows. The value and
    // the other input (analysis::PickedInputsOf) go to the main window; the status line shows
    // them in full.
    void ChooseFreeRange(std::size_t index);
    void ChooseValue(double x);

    // The menu's commands. Saving asks for a file in the window's one file dialog, then writes
    // the chart as --chart writes it (PNG, SVG or PDF by the name's extension) or the table as
    // CSV, whole or not at all; a failure is told in a message box. Copying and the view's reset
    // are told in the status bar.
    void SaveChartWithDialog();
    void SaveTableWithDialog();
    void CopyTable();
    void CopyChart();
    void ShowWholeChart();
    void ShowHelp();
    // What the dialogs' choices do: false where nothing was written, after the message box.
    bool SaveChart(const QString& path);
    bool SaveTable(const QString& path);
    // The levels' group of the tab shown: its buttons ask for a file in the same dialog. A table
    // that cannot be loaded leaves the grid as it was and is told, with the file and the line,
    // in the status bar; a table is saved only where every cell reads.
    void LoadSpurTableWithDialog();
    void SaveSpurTableWithDialog();
    bool LoadSpurTable(const QString& path);
    bool SaveSpurTable(const QString& path);

private:
    void Recompute();
    void ShowChart(analysis::SpurChart chart);
    // The sentence above the last chart, greyed, where the question cannot be answered.
    void ShowStale(const QString& sentence);
    void SetStale(bool stale);
    void ShowSummary(const QString& text);
    void ShowCursor();
    void Pick(const analysis::Fraction& value);
    void SaveSettings() const;
    void RestoreSettings();
    QMenuBar* BuildMenus();
    enum class Saving { Chart, Table, SpurTable, LoadSpurTable };
    void AskForFile(Saving saving);
    void TellFailure(const QString& what, const QString& path, const QString& reason);
    QuestionTab* ShownTab() const;

    InputSender sender_;
    QTabWidget* tabs_;
    QuestionTab* converter_;
    QuestionTab* receiver_;
    QLabel* status_;
    SpurChartWidget* chart_;
    RangeTable* table_;
    QSplitter* splitter_;
    QStatusBar* statusBar_;
    // The question of the chart shown.
    std::optional<analysis::PlanQuestion> question_;
    // Built on the first save and kept, with its folder, for the window's lifetime.
    QFileDialog* fileDialog_ = nullptr;
    Saving saving_ = Saving::Chart;
    QWidget* help_ = nullptr;
    QString spurTablePath_; // the spur table last loaded or saved
    // That file's table, while this session loaded or saved it: a question with this table names
    // the file in its chart's title.
    std::optional<analysis::SpurTable> tableOfFile_;
    double mainF1_ = 0;
    double mainF2_ = 0;
    std::optional<double> chosenIf_;
    bool placed_ = false;
};

} // namespace plan_window
