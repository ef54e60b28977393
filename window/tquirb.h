// The main window: its controls from the stored layout, its handlers, and the inputs F1 and F2.
// The window states are nothing but the visibility of the help and print-hint controls.
#pragma once

#include "analysis/analysis_run.h"
#include "analysis/frequency_plan.h"
#include "toolkit/form.h"
#include "window/plan_handle.h"

#include <string>
#include <string_view>

namespace window {

// The language of the window's texts, which Qt's own dialogs and key names are to speak too.
inline constexpr std::string_view Language = "de";

// The texts the fields get when the window is created.
struct StartTexts {
    std::string f1 = "10.00";
    std::string f2 = "12.00";
};

class Tquirb : public toolkit::Form {
public:
    // Builds the window, still hidden, and performs the start-up run. The planning window's
    // entries are the plan module's unless given.
    explicit Tquirb(StartTexts start = {}, const plan_window::PlanEntries* plan = nullptr);

    // Shows the window; a message of the start-up run appears over it then.
    void Show();
    // A message raised while the window is not yet on screen waits until it is.
    void ShowMessage(std::string_view text) override;

    void FormCreate();
    void FE1Change(toolkit::Control& Sender);
    void FE2Change(toolkit::Control& Sender);
    void FE1KeyPress(toolkit::Control& Sender, char32_t& Key);
    void FE2KeyPress(toolkit::Control& Sender, char32_t& Key);
    void HilfeEinClick(toolkit::Control& Sender);
    void HilfeAusClick(toolkit::Control& Sender);
    void InfohelpChange(toolkit::Control& Sender);
    void ButtondruckClick(toolkit::Control& Sender);
    void BdruckwegClick(toolkit::Control& Sender);
    void endeClick(toolkit::Control& Sender);
    void SpektrumClick(toolkit::Control& Sender);
    // The picture commands of the chart's context menu and their keys.
    void BildKopierenClick(toolkit::Control& Sender);
    void BildSpeichernClick(toolkit::Control& Sender);
    void BildDruckenClick(toolkit::Control& Sender);
    // Opens the planning window with F1 and F2.
    void FrequenzplanClick(toolkit::Control& Sender);

private:
    void BindEvents();
    // The pair of a value picked in the planning window: put into the fields of F1 and F2, then
    // the analysis runs, as Spektrum does.
    void EnterInputs(std::string_view f1, std::string_view f2);

    toolkit::Control& Infohelp;
    toolkit::Control& HilfeEin;
    toolkit::Control& HilfeAus;
    toolkit::Control& mdrucken;
    toolkit::Control& Buttondruck;
    toolkit::Control& Bdruckweg;
    toolkit::Edit& FE1;
    toolkit::Edit& FE2;
    toolkit::Control& Spektrum;
    analysis::RunControls runControls_;
    StartTexts start_;
    bool shown_ = false;
    std::string heldMessage_;
    PlanHandle plan_;

    // The inputs in MHz, kept up to date by the fields' change handlers; 0 until FormCreate.
    double F1 = 0;
    double F2 = 0;
};

} // namespace window
