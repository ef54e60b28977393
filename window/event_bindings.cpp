// Which handler of the main window each control event and each window command reaches.
#include "window/tquirb.h"

namespace window {

void Tquirb::BindEvents()
{
    using toolkit::Control;
    // The chart and the Spektrum button run the same handler; the sender passed on is the only
    // thing that tells the two apart.
    OnClick("PaintBox1", [this](Control& sender) { SpektrumClick(sender); });
    OnClick("Spektrum", [this](Control& sender) { SpektrumClick(sender); });
    OnClick("ende", [this](Control& sender) { endeClick(sender); });
    OnClick("HilfeEin", [this](Control& sender) { HilfeEinClick(sender); });
    OnClick("HilfeAus", [this](Control& sender) { HilfeAusClick(sender); });
    OnChange("Infohelp", [this](Control& sender) { InfohelpChange(sender); });
    OnChange("FE1", [this](Control& sender) { FE1Change(sender); });
    // Key-press handlers take the key by reference, so FE1KeyPress and FE2KeyPress can replace the
    // character before the field inserts it.
    OnKeyPress("FE1", [this](Control& sender, char32_t& key) { FE1KeyPress(sender, key); });
    OnChange("FE2", [this](Control& sender) { FE2Change(sender); });
    OnKeyPress("FE2", [this](Control& sender, char32_t& key) { FE2KeyPress(sender, key); });
    OnClick("Buttondruck", [this](Control& sender) { ButtondruckClick(sender); });
    // A click on the print-hint memo reaches the same handler as the Drucken button.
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
    // Ctrl+Q on the chart reaches the same handler as the Ende button.
    AddCommand("PaintBox1", "", "Ctrl+Q", [this](Control& sender) { endeClick(sender); });
}

} // namespace window
