#include "window/tquirb.h"

#include "analysis/numbers.h"
#include "window/key_filter.h"
#include "window/layout.h"
#include "window/run_controls.h"

#include <utility>

namespace window {

namespace {

// The message when the planning window's module cannot be loaded, before the reason.
constexpr std::string_view PlanModuleMissing = "Der Frequenzplan ist nicht zu öffnen.\n";

const toolkit::PictureTexts PictureTexts {
    .documentName = "quirnax",
    .saveTitle = "Bild speichern",
    .pngFilter = "PNG-Bild (*.png)",
    .pdfFilter = "PDF-Dokument (*.pdf)",
    .notSaved = "Das Bild wurde nicht gespeichert.",
    .printTitle = "Drucken",
    .cannotPrint = "Drucken ist nicht möglich.",
    .notPrinted = "Das Bild wurde nicht gedruckt.",
};

} // namespace

Tquirb::Tquirb(StartTexts start, const plan_window::PlanEntries* plan)
    : Form(MainWindow(), MainWindowControls(), MainWindowIcon())
    , Infohelp(ControlNamed("Infohelp"))
    , HilfeEin(ControlNamed("HilfeEin"))
    , HilfeAus(ControlNamed("HilfeAus"))
    , mdrucken(ControlNamed("mdrucken"))
    , Buttondruck(ControlNamed("Buttondruck"))
    , Bdruckweg(ControlNamed("Bdruckweg"))
    , FE1(EditNamed("FE1"))
    , FE2(EditNamed("FE2"))
    , Spektrum(ControlNamed("Spektrum"))
    , runControls_(BindRunControls(*this, *this))
    , start_(std::move(start))
    , plan_([this](analysis::SearchedInput input,
                const std::string& text) { EnterInput(input, text); },
          plan)
{
    BindEvents();
    FormCreate();
}

void Tquirb::FormCreate()
{
    Infohelp.SetVisible(false);
    HilfeEin.SetVisible(true);
    HilfeAus.SetVisible(false);
    Bdruckweg.SetVisible(false);
    mdrucken.SetVisible(false);
    // Each runs the field's change handler before it returns, which sets F1 and F2.
    FE1.SetText(start_.f1);
    FE2.SetText(start_.f2);
    analysis::HideResultLabels(runControls_);
    SpektrumClick(Spektrum);
}

void Tquirb::Show()
{
    Form::Show();
    shown_ = true;
    if (!heldMessage_.empty())
        Form::ShowMessage(std::exchange(heldMessage_, {}));
}

void Tquirb::ShowMessage(std::string_view text)
{
    if (shown_)
        Form::ShowMessage(text);
    else
        heldMessage_ = text;
}

void Tquirb::EnterInput(analysis::SearchedInput input, std::string_view text)
{
    (input == analysis::SearchedInput::F1 ? FE1 : FE2).SetText(text);
    SpektrumClick(Spektrum);
}

void Tquirb::FE1Change(toolkit::Control&)
{
    F1 = analysis::ParseNumber(FE1.Text());
}

void Tquirb::FE2Change(toolkit::Control&)
{
    F2 = analysis::ParseNumber(FE2.Text());
}

void Tquirb::FE1KeyPress(toolkit::Control&, char32_t& Key)
{
    Key = FilterInputKey(Key);
}

void Tquirb::FE2KeyPress(toolkit::Control&, char32_t& Key)
{
    Key = FilterInputKey(Key);
}

void Tquirb::HilfeEinClick(toolkit::Control&)
{
    HilfeAus.SetVisible(true);
    HilfeEin.SetVisible(false);
    Infohelp.SetVisible(true);
}

void Tquirb::HilfeAusClick(toolkit::Control&)
{
    HilfeEin.SetVisible(true);
    HilfeAus.SetVisible(false);
    Infohelp.SetVisible(false);
    // The area the help text uncovers must be repainted before the run draws there, or that
    // repaint would wipe the new chart.
    RepaintAll();
    SpektrumClick(Spektrum);
}

void Tquirb::InfohelpChange(toolkit::Control&)
{
    Infohelp.SetVisible(false);
}

void Tquirb::ButtondruckClick(toolkit::Control&)
{
    mdrucken.SetVisible(true);
    Buttondruck.SetVisible(false);
    Bdruckweg.SetVisible(true);
}

void Tquirb::BdruckwegClick(toolkit::Control&)
{
    Buttondruck.SetVisible(true);
    Bdruckweg.SetVisible(false);
    mdrucken.SetVisible(false);
    // As in HilfeAusClick: repaint the uncovered area first so that the new chart stays.
    RepaintAll();
    SpektrumClick(Spektrum);
}

void Tquirb::endeClick(toolkit::Control&)
{
    Close();
}

void Tquirb::SpektrumClick(toolkit::Control&)
{
    analysis::RunAnalysis(F1, F2, runControls_);
}

void Tquirb::BildKopierenClick(toolkit::Control&)
{
    CopyPicture();
}

void Tquirb::BildSpeichernClick(toolkit::Control&)
{
    SavePicture(PictureTexts);
}

void Tquirb::BildDruckenClick(toolkit::Control&)
{
    PrintPicture(PictureTexts);
}

void Tquirb::FrequenzplanClick(toolkit::Control&)
{
    if (const auto failure = plan_.Open(F1, F2))
        ShowMessage(std::string(PlanModuleMissing) + *failure);
}

} // namespace window
