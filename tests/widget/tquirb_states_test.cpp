/*
 * Drives the help and print-hint groups through each listed transition, then checks which of the
 * six group controls are visible and whether the event ran the analysis. Each transition builds a
 * fresh window, raises its preceding events, changes F1, raises its own event, and then compares
 * the visibility and the Wert1 caption. An event is a click on a named control, a click into a
 * memo's viewport, or a line appended to the help text.
 */
#include "tests/widget/tquirb_test_window.h"

#include <QPlainTextEdit>
#include <string_view>
#include <vector>

namespace {

// Visibility of the help group and the print-hint group.
struct WindowState {
    // The order of the fields is the order CurrentState fills and operator<< prints; the defaulted
    // == compares all six.
    bool Infohelp, HilfeEin, HilfeAus, mdrucken, Buttondruck, Bdruckweg;
    bool operator==(const WindowState&) const = default;
};

// Initializers follow the field order: Infohelp, HilfeEin, HilfeAus, mdrucken, Buttondruck,
// Bdruckweg.
constexpr WindowState ChartView { false, true, false, false, true, false };
constexpr WindowState HelpView { true, false, true, false, true, false };
constexpr WindowState HelpTextHidden { false, false, true, false, true, false };
constexpr WindowState PrintHintView { false, true, false, true, false, true };
constexpr WindowState HelpAndPrintHint { true, false, true, true, false, true };

WindowState CurrentState()
{
    return { Shown("Infohelp"), Shown("HilfeEin"), Shown("HilfeAus"), Shown("mdrucken"),
        Shown("Buttondruck"), Shown("Bdruckweg") };
}

// Lets gtest print both states field by field when EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const WindowState& s)
{
    return out << "Infohelp " << s.Infohelp << ", HilfeEin " << s.HilfeEin << ", HilfeAus "
               << s.HilfeAus << ", mdrucken " << s.mdrucken << ", Buttondruck " << s.Buttondruck
               << ", Bdruckweg " << s.Bdruckweg;
}

// An event name that no control carries, so Raise can tell it from a click.
constexpr const char* ChangeHelpText = "text of Infohelp changed";

void Raise(const char* event)
{
    // string_view compares the characters, so any pointer to the same text matches, not only this
    // constant.
    if (std::string_view(event) == ChangeHelpText)
        Find<QPlainTextEdit>("Infohelp")->appendPlainText(" ");
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(Find(event)))
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    else
        QTest::mouseClick(Find(event), Qt::LeftButton);
}

struct Transition {
    const char* name;
    std::vector<const char*> before;
    const char* event;
    WindowState after;
    bool runs;
};

TEST(TquirbStates, EveryTransitionOfTheHelpAndPrintHintGroups)
{
    const Transition transitions[] = {
        { "HilfeEin opens the help", {}, "HilfeEin", HelpView, false },
        { "HilfeAus closes the open help", { "HilfeEin" }, "HilfeAus", ChartView, true },
        { "HilfeAus closes help whose text a run hid", { "HilfeEin", "Spektrum" }, "HilfeAus",
            ChartView, true },
        { "changed help text hides it, the button stays", { "HilfeEin" }, ChangeHelpText,
            HelpTextHidden, false },
        { "Buttondruck opens the print hint", {}, "Buttondruck", PrintHintView, false },
        { "a click into the print hint changes nothing", { "Buttondruck" }, "mdrucken",
            PrintHintView, false },
        { "Bdruckweg closes the print hint", { "Buttondruck" }, "Bdruckweg", ChartView, true },
        { "Spektrum hides the help text, the button stays", { "HilfeEin" }, "Spektrum",
            HelpTextHidden, true },
        { "a click on the chart runs", {}, "PaintBox1", ChartView, true },
        { "a run leaves the print hint open", { "Buttondruck" }, "Spektrum", PrintHintView, true },
        { "the print hint opens over the help", { "HilfeEin" }, "Buttondruck", HelpAndPrintHint,
            false },
        { "the help opens beneath the print hint", { "Buttondruck" }, "HilfeEin", HelpAndPrintHint,
            false },
    };
    for (const Transition& t : transitions) {
        SCOPED_TRACE(t.name);
        // A new window for each transition, so no visibility left by one case reaches the next.
        Tquirb quirb;
        ShowAndWait(quirb);
        for (const char* step : t.before)
            Raise(step);
        // A new F1 tells whether the event ran the analysis: F2 - F1 goes from 2 to 1.
        Find<QLineEdit>("FE1")->setText("11");
        Raise(t.event);
        EXPECT_EQ(CurrentState(), t.after);
        // With F1 set to 11 and F2 at 12, a run leaves 12 − 11 = 1, giving 1.000; 2.000 is what
        // the start-up run with 10 and 12 left.
        EXPECT_EQ(Caption("Wert1"), t.runs ? "1.000" : "2.000");
    }
}

TEST(TquirbStates, EndeClosesTheWindow)
{
    Tquirb quirb;
    ShowAndWait(quirb);
    // The window pointer is taken before the click, because Find goes through the window and would
    // no longer be checked after closing.
    QWidget* window = MainWindowWidget();
    QTest::mouseClick(Find("ende"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
