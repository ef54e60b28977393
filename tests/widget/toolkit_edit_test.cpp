/*
 * Exercises Edit, the single-line field, through its QLineEdit: SetText and the Change event, the
 * 255-character limit on reading and pasting, and an OnKeyPress filter that may rewrite or eat
 * each typed character, including text committed by an input method. The EditTest fixture builds
 * one form with the field "Feld" and keeps the Edit and its widget; BindChange records the text
 * read at each Change, and BindNumberFilter records every key the filter sees before it rewrites
 * it.
 */
#include "tests/widget/toolkit_test_helpers.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <string>
#include <vector>

namespace toolkit {
namespace {

using testing::ShowAndSettle;
using testing::WidgetNamed;

using testing::Row;

constexpr ControlSpec Layout[] = {
    Row("Feld", ControlKind::Edit, { 10, 10, 80, 22 }).Caption("Feld").Tab(0),
};

class EditTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so form must stay above edit and line, which look
    // the control and its widget up in it.
    Form form { testing::TestWindow(200, 60), Layout, testing::WithoutIcon };
    Edit& edit = form.EditNamed("Feld");
    QLineEdit* line = WidgetNamed<QLineEdit>("Feld");
    std::vector<std::string> textsOnChange;
    std::u32string keysSeen;

    void BindChange()
    {
        form.OnChange("Feld", [this](Control&) { textsOnChange.push_back(edit.Text()); });
    }

    // Digits, points and backspace pass; a comma becomes a point; everything else is eaten.
    void BindNumberFilter()
    {
        // The key comes by reference: assigning another character replaces what is inserted,
        // assigning 0 drops it. For example "," arrives as "." and "a" is dropped; 8 is backspace
        // and passes unchanged.
        form.OnKeyPress("Feld", [this](Control&, char32_t& key) {
            keysSeen.push_back(key);
            if (key == U',')
                key = U'.';
            const bool digit = key >= U'0' && key <= U'9';
            if (!digit && key != U'.' && key != 8)
                key = 0;
        });
    }
};

TEST_F(EditTest, SetTextOfANewTextRunsChangeBeforeReturningAlsoWhileTheWindowIsHidden)
{
    BindChange();
    // Change runs inside SetText, before it returns, although the window has never been shown.
    edit.SetText("10.00");
    EXPECT_EQ(textsOnChange, std::vector<std::string> { "10.00" });

    edit.SetText("10.00");
    EXPECT_EQ(textsOnChange.size(), 1u) << "the same text again changes nothing";
}

TEST_F(EditTest, SetTextOfATextWiderThanTheFieldShowsItsStart)
{
    ShowAndSettle(form, "Feld");
    line->setFocus();
    // A text wider than the 80-pixel field leaves the cursor at 0 so its start shows; "10.5" fits
    // and leaves the cursor at 4, its end.
    edit.SetText("111.166666666666");
    EXPECT_EQ(line->cursorPosition(), 0);
    edit.SetText("10.5");
    EXPECT_EQ(line->cursorPosition(), 4) << "a text that fits keeps the cursor at its end";
}

TEST_F(EditTest, TextGivesTheFirst255CharactersNotBytes)
{
    std::string longText;
    // "ß" takes two bytes in UTF-8, so 300 of them are 600 bytes; Text is expected to give 255
    // characters, that is 510 bytes.
    for (int i = 0; i < 300; ++i)
        longText += "ß";
    edit.SetText(longText);
    EXPECT_EQ(edit.Text(), longText.substr(0, 255 * 2));
}

TEST_F(EditTest, ALongerPasteIsCutToWhatTheFieldReads)
{
    BindChange();
    ShowAndSettle(form, "Feld");
    QString pasted;
    // Thirty repeats give 300 digits; the field keeps the first 255, and the last Change reports
    // that shortened text.
    for (int i = 0; i < 30; ++i)
        pasted += "1234567890";
    QApplication::clipboard()->setText(pasted);
    edit.SetText("");
    line->setFocus();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), pasted.left(255));
    EXPECT_EQ(QString::fromStdString(edit.Text()), line->text());
    EXPECT_EQ(QString::fromStdString(textsOnChange.back()), pasted.left(255));

    QTest::keyClick(line, Qt::Key_5);
    EXPECT_EQ(line->text(), pasted.left(255)) << "a full field takes no more";
}

TEST_F(EditTest, TypedCharactersPassTheFilterWhichReplacesOrEatsThem)
{
    BindChange();
    BindNumberFilter();
    ShowAndSettle(form, "Feld");
    edit.SetText("");
    textsOnChange.clear();

    // "1,5a ": 1 is kept, the comma becomes a point, 5 is kept, the letter and the space are
    // eaten, so three characters go in and Change runs three times.
    QTest::keyClicks(line, "1,5a ");
    EXPECT_EQ(line->text(), "1.5");
    EXPECT_EQ(keysSeen, U"1,5a ");
    EXPECT_EQ(textsOnChange, (std::vector<std::string> { "1", "1.", "1.5" }));

    // Backspace (8) and Return reach the filter too: backspace removes the 5 and Return inserts
    // nothing.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(line->text(), "1.");
    EXPECT_EQ(keysSeen, U"1,5a \b\r");
}

TEST_F(EditTest, TextFromAnInputMethodPassesTheFilterToo)
{
    BindNumberFilter();
    edit.SetText("");
    // Each committed character goes through the filter: 2 stays, the comma becomes a point and x
    // is dropped.
    QInputMethodEvent commit;
    commit.setCommitString("2,x");
    QApplication::sendEvent(line, &commit);
    EXPECT_EQ(line->text(), "2.");
    EXPECT_EQ(keysSeen, U"2,x");
}

// Editing, navigation and clipboard keys are no typed characters: the field handles them itself,
// and pasted text arrives unfiltered. A character typed with a modifier held is typed all the same.
TEST_F(EditTest, OnlyChordsThatInsertNoTextBypassTheFilter)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
        std::u32string seen; // by the filter
    };
    // Each case starts from "12" with the cursor at the end and "a,b" on the clipboard: a paste
    // inserts "a,b" unfiltered, Home then Delete removes the 1, Ctrl+A then Ctrl+X empties the
    // field, and the Alt and Super chords reach the filter as typed characters.
    const Case cases[] = {
        { "Ctrl+V pastes", Qt::Key_V, Qt::ControlModifier, "12a,b", U"" },
        { "Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "12a,b", U"" },
        { "Home then Delete", Qt::Key_Delete, Qt::NoModifier, "2", U"" },
        { "Ctrl+A then Ctrl+X cuts", Qt::Key_X, Qt::ControlModifier, "", U"" },
        { "Alt+A is typed and eaten", Qt::Key_A, Qt::AltModifier, "12", U"a" },
        { "Super+5 is typed and kept", Qt::Key_5, Qt::MetaModifier, "125", U"5" },
        { "Alt+Comma is typed as a point", Qt::Key_Comma, Qt::AltModifier, "12.", U"," },
    };
    BindNumberFilter();
    ShowAndSettle(form, "Feld");
    for (const Case& test : cases) {
        QApplication::clipboard()->setText("a,b");
        edit.SetText("12");
        line->setFocus();
        line->end(false);
        // The preparing Home and Ctrl+A keys are sent before keysSeen is cleared, so only the
        // case's own key is compared.
        if (test.key == Qt::Key_Delete)
            QTest::keyClick(line, Qt::Key_Home);
        if (test.key == Qt::Key_X)
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        keysSeen.clear();
        QTest::keyClick(line, test.key, test.modifiers);
        EXPECT_EQ(line->text(), test.expected) << test.name;
        EXPECT_EQ(keysSeen, test.seen) << test.name;
    }

    edit.SetText("12");
    line->end(false);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "12") << "Ctrl+Z undoes the cut";
    line->end(false);
    QTest::keyClick(line, Qt::Key_Left);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "2") << "the arrow moved the cursor before the backspace";
}

} // namespace
} // namespace toolkit
