// A long session of random user actions on the real main window: clicks on the buttons, into the
// chart and the memos, typed keys, pasted texts of every kind (also bytes that are not UTF-8),
// runs and refused runs. After every action the window must still be there and hold the promises
// a user relies on. The seed is fixed and printed with any failure; QUIRNAX_RANDOM_SEED replays
// another one.
#include "analysis/frequency_window.h"
#include "analysis/numbers.h"
#include "tests/support/written_out_run.h"
#include "tests/widget/tquirb_test_window.h"
#include "window/run_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Steps = 3000;
constexpr std::uint32_t DefaultSeed = 20261212;

std::uint32_t SessionSeed()
{
    bool ok = false;
    const int seed = qEnvironmentVariableIntValue("QUIRNAX_RANDOM_SEED", &ok);
    return ok ? static_cast<std::uint32_t>(seed) : DefaultSeed;
}

// What the change handler of a field reads: its first 255 characters.
double ParsedField(const char* name)
{
    const std::u32string characters = Text(name).toStdU32String();
    return analysis::ParseNumber(
        QString::fromStdU32String(characters.substr(0, 255)).toUtf8().toStdString());
}

struct PressedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The text a key pressed in a field leaves there, worked out from the text, cursor and selection
// before: a digit or a point (a comma arrives as a point) replaces the selection or goes in at the
// cursor while the field has room; Backspace and Delete take out the selection, or the character
// before or after the cursor; any other key leaves the text as it is. None for the chords, whose
// undo and redo reach back further than one key.
std::optional<QString> TextAfterKey(const QLineEdit& field, PressedKey pressed)
{
    if (pressed.modifiers != Qt::NoModifier)
        return std::nullopt;
    QString text = field.text();
    const bool selection = field.hasSelectedText();
    const int at = selection ? field.selectionStart() : field.cursorPosition();
    QChar inserted;
    if (pressed.key >= Qt::Key_0 && pressed.key <= Qt::Key_9)
        inserted = QChar(u'0' + (pressed.key - Qt::Key_0));
    else if (pressed.key == Qt::Key_Comma || pressed.key == Qt::Key_Period)
        inserted = u'.';
    else if (pressed.key != Qt::Key_Backspace && pressed.key != Qt::Key_Delete)
        return text;

    if (selection)
        text.remove(at, field.selectionLength());
    else if (pressed.key == Qt::Key_Backspace && at > 0)
        text.remove(at - 1, 1);
    else if (pressed.key == Qt::Key_Delete) {
        // Delete takes the whole character the cursor stands before, such as a CR LF pair.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        characters.setPosition(at);
        const qsizetype next = characters.toNextBoundary();
        if (next > at)
            text.remove(at, next - at);
    }
    if (!inserted.isNull() && text.size() < field.maxLength())
        text.insert(at, inserted);
    return text;
}

struct GroupState {
    const char* name;
    std::array<const char*, 3> controls;
    std::vector<std::array<bool, 3>> allowed;
};

const GroupState HelpGroup { "help group", { "Infohelp", "HilfeEin", "HilfeAus" },
    { { false, true, false }, { true, false, true }, { false, false, true } } };
const GroupState PrintHintGroup { "print-hint group", { "mdrucken", "Buttondruck", "Bdruckweg" },
    { { false, true, false }, { true, false, true } } };

void ExpectAllowedState(const GroupState& group)
{
    const std::array<bool, 3> shown { Shown(group.controls[0]), Shown(group.controls[1]),
        Shown(group.controls[2]) };
    EXPECT_NE(std::find(group.allowed.begin(), group.allowed.end(), shown), group.allowed.end())
        << group.name << ": " << group.controls[0] << ' ' << shown[0] << ", " << group.controls[1]
        << ' ' << shown[1] << ", " << group.controls[2] << ' ' << shown[2];
}

class RandomSession : public TquirbTest {
protected:
    void SetUp() override
    {
        ShowWindow();
        // Closes the refusal message as soon as it is shown, as the user would.
        messageCloser_.setInterval(1);
        QObject::connect(&messageCloser_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages_.push_back(box->text());
                box->accept();
            }
        });
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    QString RandomText();
    void Paste(QWidget* field);
    PressedKey RandomKey();
    std::string ClickAt(QPoint point);
    std::string ClickInside(const char* name);
    std::string RandomAction();
    void CheckInvariants(bool ranNow);

    std::mt19937 random_ { SessionSeed() };
    QTimer messageCloser_;
    std::vector<QString> messages_;
    // What the session went through, so that it cannot pass without reaching the cases it is for.
    struct Seen {
        int acceptedRuns = 0;
        int refusedRuns = 0;
        int runsHidingMarkers = 0;
        int stepsWithHelpOpen = 0;
        int stepsWithPrintHintOpen = 0;
        int stepsWithNonNumberText = 0;
        int stepsWithATextCutToTheLimit = 0;
        int typedKeysChecked = 0;
    } seen_;
    // The field the last action typed into, and the text that typing must have left there.
    const char* typedField_ = nullptr;
    std::optional<QString> textAfterTyping_;
    // The inputs of the last run that was accepted; its markers are on screen.
    std::pair<double, double> shownRun_ { 10.0, 12.0 };
};

QString RandomSession::RandomText()
{
    static const char* const NumberTexts[] = { " 12.5", "-3", "1E3", "1e$10", "0.0004", "1e17",
        "-1", "-0.5", "400", "500.", ".5", "12345.6", "1.7976931348623157e308" };
    if (Chance(0.5))
        return QString::fromUtf8(NumberTexts[Pick(std::size(NumberTexts))]);
    // The field holds only the first 255 characters, which here are a number.
    if (Chance(0.15))
        return QString(255, u'2') + QString::fromUtf8("x 1,5");
    static const char* const Pieces[] = { "0", "1", "7", "9", ".", ",", "-", "+", " ", "E", "e",
        "$", "1F", "E4998", "E-4999", "e$1386", "1e308", "1E400", "ab", "\t", "\n", "\r", "\x01",
        "\x7f", "ß", "µ", "€", "\u0661" };
    QString text;
    const int pieces = Chance(0.2) ? 300 : Pick(8);
    for (int i = 0; i < pieces; ++i)
        text += QString::fromUtf8(Pieces[Pick(std::size(Pieces))]);
    return text;
}

void RandomSession::Paste(QWidget* field)
{
    auto* mime = new QMimeData;
    if (Chance(0.2)) {
        // Bytes that are not UTF-8, as another program may put them on the clipboard.
        QByteArray bytes;
        for (int i = Pick(12); i >= 0; --i)
            bytes += static_cast<char>(Chance(0.5) ? 0x80 + Pick(128) : '0' + Pick(10));
        mime->setData("text/plain", bytes);
    } else {
        mime->setText(RandomText());
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    if (Chance(0.5))
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

PressedKey RandomSession::RandomKey()
{
    static constexpr Qt::Key TypedKeys[] = { Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_9,
        Qt::Key_Comma, Qt::Key_Period, Qt::Key_A, Qt::Key_E, Qt::Key_Plus, Qt::Key_Minus,
        Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
        Qt::Key_End, Qt::Key_Return, Qt::Key_Tab };
    static constexpr Qt::Key EditingShortcuts[] = { Qt::Key_A, Qt::Key_Z, Qt::Key_X, Qt::Key_Y };
    if (Chance(0.1))
        return { EditingShortcuts[Pick(std::size(EditingShortcuts))], Qt::ControlModifier };
    return { TypedKeys[Pick(std::size(TypedKeys))], Qt::NoModifier };
}

std::string KeyName(PressedKey pressed)
{
    return QKeySequence(pressed.key | pressed.modifiers).toString().toStdString();
}

// Clicks whatever the user hits at this point of the window: the topmost visible control there.
// Returns the name of the control, or of the control whose inner part (a memo's viewport) it is.
std::string RandomSession::ClickAt(QPoint point)
{
    QWidget* hit = window()->childAt(point);
    if (!hit)
        hit = window();
    QWidget* named = hit;
    while (named->objectName().isEmpty() && named->parentWidget())
        named = named->parentWidget();
    const std::string name = named->objectName().toStdString();
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window(), point));
    return name;
}

std::string RandomSession::ClickInside(const char* name)
{
    QWidget* control = Find(name);
    const QRect area(control->mapTo(window(), QPoint(0, 0)), control->size());
    return ClickAt({ area.left() + Pick(area.width()), area.top() + Pick(area.height()) });
}

// Performs one action and describes it; "run" in the result marks an action that starts a run.
std::string RandomSession::RandomAction()
{
    // HilfeEin and HilfeAus share a place, and so do Buttondruck and Bdruckweg.
    static const char* const ClickPlaces[] = { "HilfeEin", "HilfeEin", "Buttondruck", "Buttondruck",
        "Spektrum", "Spektrum", "FE1", "FE2" };
    static const char* const FieldNames[] = { "FE1", "FE2" };
    switch (Pick(12)) {
    case 10:
    case 11: {
        // What the user does most: replaces a field's text by a typed number.
        const char* field = FieldNames[Pick(2)];
        QWidget* edit = Find(field);
        const QString number = QString::number(Pick(400) / (Chance(0.5) ? 1.0 : 8.0));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, number);
        typedField_ = field;
        textAfterTyping_ = number;
        return std::string("typed number into ") + field + " giving " + Text(field).toStdString();
    }
    case 0:
    case 1:
    case 2: {
        const char* field = FieldNames[Pick(2)];
        auto* edit = Find<QLineEdit>(field);
        const PressedKey pressed = RandomKey();
        typedField_ = field;
        textAfterTyping_ = TextAfterKey(*edit, pressed);
        QTest::keyClick(edit, pressed.key, pressed.modifiers);
        return "key " + KeyName(pressed) + " into " + field;
    }
    case 3: {
        const char* field = FieldNames[Pick(2)];
        Paste(Find(field));
        return std::string("paste into ") + field + " giving " + Text(field).toStdString();
    }
    case 4:
    case 5:
    case 6:
        return "click on " + ClickInside(ClickPlaces[Pick(std::size(ClickPlaces))]);
    case 7:
        return "click into the chart area on " + ClickInside("PaintBox1");
    case 8:
        return "click into the memo area on " + ClickInside(Chance(0.5) ? "Infohelp" : "mdrucken");
    default: {
        QWidget* memo = Find(Chance(0.5) ? "Infohelp" : "mdrucken");
        if (!memo->isVisible())
            return "nothing";
        const PressedKey pressed = RandomKey();
        QTest::keyClick(memo, pressed.key, pressed.modifiers);
        return "key " + KeyName(pressed) + " into " + memo->objectName().toStdString();
    }
    }
}

bool StartsRun(const std::string& action)
{
    for (const char* runner : { "on Spektrum", "on PaintBox1", "on HilfeAus", "on Bdruckweg" }) {
        if (action.ends_with(runner))
            return true;
    }
    return false;
}

void RandomSession::CheckInvariants(bool ranNow)
{
    ASSERT_NE(TopLevelHolding("PaintBox1"), nullptr) << "the window is gone";
    ASSERT_TRUE(window()->isVisible()) << "the window was closed";

    // What a run takes is what the fields show; the captions checked below tell whether it did.
    const double f1 = ParsedField("FE1");
    const double f2 = ParsedField("FE2");
    if (textAfterTyping_) {
        EXPECT_EQ(Text(typedField_), *textAfterTyping_)
            << "typing added more than a digit or a point, or removed what it should not";
        ++seen_.typedKeysChecked;
    }
    typedField_ = nullptr;
    textAfterTyping_.reset();
    ExpectAllowedState(HelpGroup);
    ExpectAllowedState(PrintHintGroup);

    const bool accepted = ranNow && f1 < f2;
    if (ranNow) {
        EXPECT_EQ(messages_.size(), accepted ? 0u : 1u) << "one message exactly for a refused run";
        for (const QString& message : messages_)
            EXPECT_EQ(message, QString::fromUtf8("F2 muß > F1 sein! "));
    } else {
        EXPECT_TRUE(messages_.empty()) << "a message without a run";
    }
    if (accepted)
        shownRun_ = { f1, f2 };
    seen_.acceptedRuns += accepted;
    seen_.refusedRuns += ranNow && !accepted;
    seen_.stepsWithHelpOpen += Shown("Infohelp");
    seen_.stepsWithPrintHintOpen += Shown("mdrucken");
    seen_.stepsWithNonNumberText += f1 == 0 && !Text("FE1").isEmpty();
    for (const char* field : { "FE1", "FE2" }) {
        EXPECT_LE(Text(field).size(), 255) << field << " holds more than it reads";
        seen_.stepsWithATextCutToTheLimit += Text(field).size() == 255 && ParsedField(field) != 0;
    }

    const auto [shownF1, shownF2] = shownRun_;
    const support::WrittenOutWindow ends = support::WindowOf(shownF1, shownF2);
    if (accepted) {
        EXPECT_EQ(Caption("X0").toStdString(), analysis::FormatFixed(ends.freqMin, 3, 1));
        EXPECT_EQ(Caption("X10").toStdString(), analysis::FormatFixed(ends.freqMax, 3, 1));
    }
    const analysis::FrequencyWindow shown = analysis::ComputeFrequencyWindow(shownF1, shownF2);
    for (const support::WrittenOutComponent& component : support::WrittenOutComponents) {
        const double value = component.value(shownF1, shownF2);
        const bool drawn = (!component.guarded || value > ends.freqMin)
            && analysis::FrequencyToX(shown, window::MainChartGeometry, value).has_value();
        const char* title = component.titleLabel;
        const char* valueLabel = component.valueLabel;
        if (!drawn) {
            seen_.runsHidingMarkers += accepted;
            EXPECT_FALSE(Shown(title)) << title << " shown for a component not drawn";
            EXPECT_FALSE(Shown(valueLabel)) << valueLabel << " shown for a component not drawn";
        } else {
            EXPECT_TRUE(Shown(title) && Shown(valueLabel))
                << "markers of the drawn component " << title;
            EXPECT_EQ(Caption(title).toStdString(), component.titleText);
        }
    }
}

TEST_F(RandomSession, ThousandsOfRandomActionsKeepTheWindowConsistent)
{
    SCOPED_TRACE(testing::Message()
        << "random session with seed " << SessionSeed()
        << " (replay with QUIRNAX_RANDOM_SEED=" << SessionSeed() << ")");
    for (int step = 0; step < Steps && !HasFailure(); ++step) {
        messages_.clear();
        messageCloser_.start();
        const std::string action = RandomAction();
        messageCloser_.stop();
        SCOPED_TRACE(testing::Message()
            << "step " << step << ": " << action << "; F1 text " << Text("FE1").toStdString()
            << ", F2 text " << Text("FE2").toStdString());
        CheckInvariants(StartsRun(action));
    }

    std::cerr << "random session: " << seen_.acceptedRuns << " accepted runs, " << seen_.refusedRuns
              << " refused, " << seen_.runsHidingMarkers << " hidden marker pairs; help open in "
              << seen_.stepsWithHelpOpen << " steps, print hint in " << seen_.stepsWithPrintHintOpen
              << ", F1 text not a number in " << seen_.stepsWithNonNumberText
              << ", a number cut to 255 characters from a longer text in "
              << seen_.stepsWithATextCutToTheLimit << "; typing checked in "
              << seen_.typedKeysChecked << " steps\n";
    EXPECT_GT(seen_.acceptedRuns, 0);
    EXPECT_GT(seen_.refusedRuns, 0);
    EXPECT_GT(seen_.runsHidingMarkers, 0);
    EXPECT_GT(seen_.stepsWithHelpOpen, 0);
    EXPECT_GT(seen_.stepsWithPrintHintOpen, 0);
    EXPECT_GT(seen_.stepsWithNonNumberText, 0);
    EXPECT_GT(seen_.stepsWithATextCutToTheLimit, 0);
    EXPECT_GT(seen_.typedKeysChecked, 0);

    // The one action the session left out: ende closes the window.
    QTest::mouseClick(Find("ende"), Qt::LeftButton);
    EXPECT_FALSE(window()->isVisible());
}

} // namespace
