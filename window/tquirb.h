// The main window: its controls from the stored layout, its handlers, and the inputs F1 and F2.
// The window states are nothing but the visibility of the help and print-hint controls.
#pragma once

#include "analysis/analysis_run.h"
#include "analysis/frequency_plan.h"
#include "toolkit/form.h"

#include <functional>
#include <string>
#include <string_view>

namespace window {

// The language of the window's texts, which Qt's own dialogs and key names are to speak too.
inline constexpr std::string_view Language = "de";

// The message when the planning window's module cannot be loaded, before the reason.
inline constexpr std::string_view PlanModuleMissing = "Der Frequenzplan ist nicht zu öffnen.\n";

// The texts the fields get when the window is created.
struct StartTexts {
    std::string f1 = "10.00";
    std::string f2 = "12.00";
};

class Tquirb : public toolkit::Form {
public:
    // Builds the window, still hidden, and performs the start-up run.
    explicit Tquirb(StartTexts start = {});

    // Shows the window; a message of the start-up run appears over it then.
    void Show();
    // A message raised while the window is not yet on screen waits until it is.
    void ShowMessage(std::string_view text) override;

    // The planning window's way in. The opener is called with F1 and F2 by the chart's menu entry
    // "Frequenzplan …" and Ctrl+F; without one they do nothing.
    using PlanOpener = std::function<void(double f1, double f2)>;
    void SetPlanOpener(PlanOpener opener);
    // Puts the text into the field of F1 or F2 and runs the analysis, as Spektrum does.
    void EnterInput(analysis::SearchedInput input, std::string_view text);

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
    void FrequenzplanClick(toolkit::Control& Sender);

private:
    void BindEvents();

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
    PlanOpener planOpener_;

    // The inputs in MHz, kept up to date by the fields' change handlers; 0 until FormCreate.
    double F1 = 0;
    double F2 = 0;
};

} // namespace window
