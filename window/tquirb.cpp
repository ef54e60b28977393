/*
 * Runs the main window on top of the generic form. The constructor builds the window from the
 * stored layout and binds the named controls, the run's controls and the plan handle. It then
 * wires the events and calls FormCreate. Each edit of a field parses it into F1 or F2. Spektrum, a
 * click on the chart, closing the help or print hint, and a pair picked in the planning window all
 * rerun the analysis with those values. Messages raised before Show are held until the window is
 * on screen.
 */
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

// Dialog titles, filters and failure messages shared by the save and print commands.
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

// Members are set up in declaration order after Form has built the controls, so each lookup by
// name finds its control. plan_ gets a sender that feeds picked values back through EnterInputs.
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
    , plan_([this](const std::string& f1, const std::string& f2) { EnterInputs(f1, f2); }, plan)
{
    // Events are bound before FormCreate so that its SetText calls reach FE1Change and FE2Change.
    // F1 and F2 then hold the start values before the start-up run.
    BindEvents();
    FormCreate();
}

void Tquirb::FormCreate()
{
    // Start state: help hidden with only HilfeEin offered, and the print hint hidden.
    Infohelp.SetVisible(false);
    HilfeEin.SetVisible(true);
    HilfeAus.SetVisible(false);
    Bdruckweg.SetVisible(false);
    mdrucken.SetVisible(false);
    // Each runs the field's change handler before it returns, which sets F1 and F2.
    FE1.SetText(start_.f1);
    FE2.SetText(start_.f2);
    analysis::HideResultLabels(runControls_);
    // The start-up run uses the values just parsed; any message it raises is held, because the
    // window is not yet shown.
    SpektrumClick(Spektrum);
}

void Tquirb::Show()
{
    Form::Show();
    // Set only after Form::Show, so a message raised during construction goes to heldMessage_.
    shown_ = true;
    // std::exchange empties the held message as it is shown, so it appears only once.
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

void Tquirb::EnterInputs(std::string_view f1, std::string_view f2)
{
    // Each SetText runs its change handler, so F1 and F2 are updated before the run.
    FE1.SetText(f1);
    FE2.SetText(f2);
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
    // The key is passed by reference, so whatever FilterInputKey returns is what the field
    // receives.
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
    // mdrucken is bound to this handler too, so clicking the hint itself leaves this state
    // unchanged.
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
    // On a load failure the fixed lead line and the module's reason make one message; ShowMessage
    // holds it if the window is not yet on screen.
    if (const auto failure = plan_.Open(F1, F2))
        ShowMessage(std::string(PlanModuleMissing) + *failure);
}

// Which handler each control event and each window command reaches.
void Tquirb::BindEvents()
{
    using toolkit::Control;
    // A click on the chart reruns the analysis, just as Spektrum does.
    OnClick("PaintBox1", [this](Control& sender) { SpektrumClick(sender); });
    OnClick("Spektrum", [this](Control& sender) { SpektrumClick(sender); });
    OnClick("ende", [this](Control& sender) { endeClick(sender); });
    OnClick("HilfeEin", [this](Control& sender) { HilfeEinClick(sender); });
    OnClick("HilfeAus", [this](Control& sender) { HilfeAusClick(sender); });
    OnChange("Infohelp", [this](Control& sender) { InfohelpChange(sender); });
    OnChange("FE1", [this](Control& sender) { FE1Change(sender); });
    OnKeyPress("FE1", [this](Control& sender, char32_t& key) { FE1KeyPress(sender, key); });
    OnChange("FE2", [this](Control& sender) { FE2Change(sender); });
    OnKeyPress("FE2", [this](Control& sender, char32_t& key) { FE2KeyPress(sender, key); });
    OnClick("Buttondruck", [this](Control& sender) { ButtondruckClick(sender); });
    // Clicking the shown hint leads to the same handler, so nothing changes.
    OnClick("mdrucken", [this](Control& sender) { ButtondruckClick(sender); });
    OnClick("Bdruckweg", [this](Control& sender) { BdruckwegClick(sender); });

    // The chart's context menu; an empty entry is reached by its keys only.
    AddCommand("PaintBox1", "Bild kopieren", "Alt+Print",
        [this](Control& sender) { BildKopierenClick(sender); });
    AddCommand("PaintBox1", "Bild speichern …", "Ctrl+S",
        [this](Control& sender) { BildSpeichernClick(sender); });
    AddCommand(
        "PaintBox1", "Drucken …", "Ctrl+P", [this](Control& sender) { BildDruckenClick(sender); });
    AddCommand("PaintBox1", "Frequenzplan …", "Ctrl+F",
        [this](Control& sender) { FrequenzplanClick(sender); });
    // With an empty title only Ctrl+Q reaches this entry; it closes the window like ende.
    AddCommand("PaintBox1", "", "Ctrl+Q", [this](Control& sender) { endeClick(sender); });
}

} // namespace window
