#include "tquirb_test_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

class TquirbInput : public TquirbTest {
protected:
    void SetUp() override { ShowWindow(); }

    // Replaces the field's text by what the user types, key by key.
    void Type(const char* field, const QString& keys)
    {
        QLineEdit* edit = Find<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }
};

struct TypingCase {
    const char* name;
    const char* keys;
    const char* text;
    double f1;
};

TEST_F(TquirbInput, TypedKeysAreFilteredAndParsed)
{
    const TypingCase cases[] = {
        { "comma becomes point", "1,5", "1.5", 1.5 },
        { "letters, blanks and signs are ignored", "1a +-E5", "15", 15 },
        { "an exponent is ignored", "1e3x", "13", 13 },
        { "an exponent with its sign is ignored", "2e-1", "21", 21 },
        { "leading zeros", "007.50", "007.50", 7.5 },
        { "a second point makes no number", "1.2.3", "1.2.3", 0 },
        { "a lone point", ".", ".", 0 },
    };
    for (const TypingCase& c : cases) {
        Type("FE1", c.keys);
        EXPECT_EQ(Text("FE1"), c.text) << c.name;
        EXPECT_EQ(quirb.InputF1(), c.f1) << c.name;
    }
    EXPECT_EQ(Caption("Wert1"), "2.000") << "editing starts no run";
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
        Type("FE1", "");
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        QApplication::sendEvent(edit, &press);
        EXPECT_EQ(Text("FE1"), c.field) << c.name;
    }
}

TEST_F(TquirbInput, EnterIsIgnoredAndBackspaceDeletes)
{
    Type("FE2", "12");
    QLineEdit* edit = Find<QLineEdit>("FE2");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Text("FE2"), "12");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text("FE2"), "1");
    EXPECT_EQ(quirb.InputF2(), 1.0);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text("FE2"), "");
    EXPECT_EQ(quirb.InputF2(), 0.0);
}

struct PasteCase {
    const char* pasted;
    double f2;
};

TEST_F(TquirbInput, PastedTextIsNotFiltered)
{
    const PasteCase cases[] = {
        { " 12.5", 12.5 },
        { "12.5 ", 0 },
        { "1,5", 0 },
        { "-3", -3 },
        { "1E3", 1000 },
    };
    QLineEdit* edit = Find<QLineEdit>("FE2");
    for (const PasteCase& c : cases) {
        QGuiApplication::clipboard()->setText(c.pasted);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text("FE2"), c.pasted);
        EXPECT_EQ(quirb.InputF2(), c.f2) << '"' << c.pasted << '"';
    }
}

} // namespace
