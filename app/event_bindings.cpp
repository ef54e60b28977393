// Which handler of the main window each control event and each window command reaches: two
// tables, each bound in one loop.
#include "app/tquirb.h"

#include <array>
#include <string_view>
#include <variant>

namespace {

// KeyPress handlers also take the key, by reference, which is why they need the second method
// type.
enum class Event { Click, Change, KeyPress };

using EventMethod = void (Tquirb::*)(toolkit::Control&);
using KeyMethod = void (Tquirb::*)(toolkit::Control&, char32_t&);

// handler must hold a KeyMethod exactly for KeyPress rows; std::get in BindEvents throws
// std::bad_variant_access where a row pairs an event with the other kind.
struct EventBinding {
    std::string_view control;
    Event event;
    std::variant<EventMethod, KeyMethod> handler;
};

struct CommandBinding {
    std::string_view menuEntry; // in the chart's context menu; empty: reached by its keys only
    std::string_view keys;
    EventMethod handler;
};

} // namespace

void Tquirb::BindEvents()
{
    // Several controls share a handler: PaintBox1 and Spektrum both reach SpektrumClick, and
    // Buttondruck and mdrucken both reach ButtondruckClick.
    static constexpr auto bindings = std::to_array<EventBinding>({
        { "PaintBox1", Event::Click, &Tquirb::SpektrumClick },
        { "Spektrum", Event::Click, &Tquirb::SpektrumClick },
        { "ende", Event::Click, &Tquirb::endeClick },
        { "HilfeEin", Event::Click, &Tquirb::HilfeEinClick },
        { "HilfeAus", Event::Click, &Tquirb::HilfeAusClick },
        { "Infohelp", Event::Change, &Tquirb::InfohelpChange },
        { "FE1", Event::Change, &Tquirb::FE1Change },
        { "FE1", Event::KeyPress, &Tquirb::FE1KeyPress },
        { "FE2", Event::Change, &Tquirb::FE2Change },
        { "FE2", Event::KeyPress, &Tquirb::FE2KeyPress },
        { "Buttondruck", Event::Click, &Tquirb::ButtondruckClick },
        { "mdrucken", Event::Click, &Tquirb::ButtondruckClick },
        { "Bdruckweg", Event::Click, &Tquirb::BdruckwegClick },
    });
    // Each lambda copies this and the member pointer out of the static table, so the table need
    // not outlive the call, but the window must outlive its handlers.
    for (const EventBinding& binding : bindings) {
        switch (binding.event) {
        case Event::Click:
            OnClick(binding.control,
                [this, method = std::get<EventMethod>(binding.handler)](
                    toolkit::Control& sender) { (this->*method)(sender); });
            break;
        case Event::Change:
            OnChange(binding.control,
                [this, method = std::get<EventMethod>(binding.handler)](
                    toolkit::Control& sender) { (this->*method)(sender); });
            break;
        case Event::KeyPress:
            OnKeyPress(binding.control,
                [this, method = std::get<KeyMethod>(binding.handler)](
                    toolkit::Control& sender, char32_t& key) { (this->*method)(sender, key); });
            break;
        }
    }
    static constexpr auto commands = std::to_array<CommandBinding>({
        { "Bild kopieren", "Alt+Print", &Tquirb::BildKopierenClick },
        { "Bild speichern …", "Ctrl+S", &Tquirb::BildSpeichernClick },
        { "", "Ctrl+Q", &Tquirb::endeClick },
    });
    // All three commands hang on PaintBox1, so their menu entries appear in that control's context
    // menu.
    for (const CommandBinding& command : commands) {
        AddCommand("PaintBox1", command.menuEntry, command.keys,
            [this, method = command.handler](
                toolkit::Control& sender) { (this->*method)(sender); });
    }
}
