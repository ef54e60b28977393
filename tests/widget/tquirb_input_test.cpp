/*
 * Checks typing into the fields FE1 and FE2 of the window from the TquirbTest fixture: which keys
 * the input filter keeps, how commas and exponents are treated, that Enter is ignored, and that
 * pasted text skips the filter. After each input a run is made, and a caption such as Wert7 (3*F1)
 * or Wert1 (F2 − F1) shows the number parsed from the field.
 */
#include "tests/widget/tquirb_test_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

class TquirbInput : public TquirbTest {
protected:
    // Each test starts with the window shown, so key clicks reach a focused field.
    void SetUp() override { ShowWindow(); }

    // Replaces the field's text by what the user types, key by key.
    void Type(const char* field, const QString& keys)
    {
        QLineEdit* edit = Find<QLineEdit>(field);
        edit->setFocus();
        // Selecting everything and pressing Delete clears the field through key events, as a user
        // would.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }
};

struct TypingCase {
    const char* name;
    const char* keys;
    const char* text;
    const char* threeF1; // 3*F1 as the run shows it
};

TEST_F(TquirbInput, TypedKeysAreFilteredAndParsed)
{
    const TypingCase cases[] = {
        { "comma becomes point", "1,5", "1.5", "4.500" },
        { "letters, blanks and signs are ignored", "1a +-E5", "15", "45.000" },
        { "an exponent is ignored", "1e3x", "13", "39.000" },
        { "an exponent with its sign is ignored", "2e-1", "21", "63.000" },
        { "leading zeros", "007.50", "007.50", "22.500" },
        { "a second point makes no number", "1.2.3", "1.2.3", "0.000" },
        { "a lone point", ".", ".", "0.000" },
    };
    Type("FE1", "3");
    // Editing alone starts no run, so Wert1 keeps its earlier value.
    EXPECT_EQ(Caption("Wert1"), "2.000") << "editing starts no run";
    Type("FE2", "100");
    for (const TypingCase& c : cases) {
        Type("FE1", c.keys);
        EXPECT_EQ(Text("FE1"), c.text) << c.name;
        // For example, "1a +-E5" keeps only 1 and 5, giving 15 and then 45.000. "1.2.3" passes the
        // filter but parses as no number, which shows as 0.000.
        EXPECT_EQ(CaptionAfterRun("Wert7"), c.threeF1) << c.name;
    }
}

struct ChordCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text; // what the key press types
    const char* field;
};

// A character typed with a modifier held is typed all the same: it passes the filter.
TEST_F(TquirbInput, CharactersTypedWithAModifierHeldPassTheFilter)
{
    const ChordCase cases[] = {
        { "Alt+A", Qt::Key_A, Qt::AltModifier, "a", "" },
        { "Alt+Minus", Qt::Key_Minus, Qt::AltModifier, "-", "" },
        { "Alt+Space", Qt::Key_Space, Qt::AltModifier, " ", "" },
        { "Super+B", Qt::Key_B, Qt::MetaModifier, "b", "" },
        { "Alt+Shift+X", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", "" },
        { "AltGr+Q", Qt::Key_At, Qt::GroupSwitchModifier, "@", "" },
        { "Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, " ", "" },
        { "Alt+5", Qt::Key_5, Qt::AltModifier, "5", "5" },
        { "Alt+Comma", Qt::Key_Comma, Qt::AltModifier, ",", "." },
        { "keypad 7", Qt::Key_7, Qt::KeypadModifier, "7", "7" },
    };
    QLineEdit* edit = Find<QLineEdit>("FE1");
    for (const ChordCase& c : cases) {
        // Typing no keys just clears the field.
        Type("FE1", "");
        // The event is built by hand so that the typed text and modifiers are exactly as listed.
        // Letters, the minus sign and blanks are still dropped; digits stay, and a comma still
        // becomes a point.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        QApplication::sendEvent(edit, &press);
        EXPECT_EQ(Text("FE1"), c.field) << c.name;
    }
}

TEST_F(TquirbInput, EnterIsIgnoredAndBackspaceDeletes)
{
    Find<QLineEdit>("FE1")->setText("-1");
    Type("FE2", "12");
    QLineEdit* edit = Find<QLineEdit>("FE2");
    // Return adds nothing to "12".
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Text("FE2"), "12");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text("FE2"), "1");
    // The field "1" makes 2*F2 equal 2.000, and an empty field gives 0.000.
    EXPECT_EQ(CaptionAfterRun("Wert6"), "2.000") << "2*F2";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text("FE2"), "");
    EXPECT_EQ(CaptionAfterRun("Wert6"), "0.000") << "2*F2";
}

struct PasteCase {
    const char* pasted;
    const char* f2MinusF1; // F2 - F1 as the run shows it, with F1 at -10
};

TEST_F(TquirbInput, PastedTextIsNotFiltered)
{
    // With F1 at −10, " 12.5" gives 22.500, but "12.5 " and "1,5" parse as no number, leaving 0 −
    // (−10) = 10.000. "1E3" is read with its exponent, giving 1010.000.
    const PasteCase cases[] = {
        { " 12.5", "22.500" },
        { "12.5 ", "10.000" },
        { "1,5", "10.000" },
        { "-3", "7.000" },
        { "1E3", "1010.000" },
    };
    Find<QLineEdit>("FE1")->setText("-10");
    QLineEdit* edit = Find<QLineEdit>("FE2");
    for (const PasteCase& c : cases) {
        QGuiApplication::clipboard()->setText(c.pasted);
        edit->setFocus();
        // Ctrl+A selects the whole text, so the paste that follows replaces it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text("FE2"), c.pasted);
        EXPECT_EQ(CaptionAfterRun("Wert1"), c.f2MinusF1) << '"' << c.pasted << '"';
    }
}

} // namespace
