/*
 * Checks the main window built by toolkit::Form from the stored control table and icon, before any
 * handler runs. The fixture builds the form and then takes the top-level widget that holds a child
 * named mdrucken as the window. The test helpers map each stored ControlKind onto Qt classes, so
 * that every stored row can be compared with its widget: class, parent, window position, size,
 * caption, accessible name and stacking among siblings. Further tests check the window's title and
 * fixed size, the exact lines of both memos, and the icon's mirror symmetry and baseline.
 */
#include "tests/widget/toolkit_test_helpers.h" // readable QString and QColor in failures
#include "toolkit/form.h"
#include "toolkit/qt/memo_widget.h"
#include "window/layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using toolkit::ControlKind;
using toolkit::ControlSpec;

// The window exactly as stored: built from the tables alone, before any handler has run.
class StoredLayout : public ::testing::Test {
protected:
    // The form is built in the member initialiser, before this search runs. If no top-level widget
    // holds mdrucken, window stays null, which is why every test asserts it; if several hold it,
    // the last one found wins.
    StoredLayout()
        : form(window::MainWindow(), window::MainWindowControls(), window::MainWindowIcon())
    {
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->findChild<QWidget*>("mdrucken"))
                window = topLevel;
        }
    }

    // Searches the window's descendants recursively by object name and returns null when nothing
    // matches; window must be set first.
    QWidget* Control(std::string_view name)
    {
        return window->findChild<QWidget*>(QString::fromUtf8(name.data(), name.size()));
    }

    toolkit::Form form;
    QWidget* window = nullptr;
};

QString ToQ(std::string_view text)
{
    return QString::fromUtf8(text.data(), text.size());
}

// Labels and paint boxes form the lower stacking layer; every other kind lies above them.
bool IsWindowed(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::PaintBox;
}

// What the widget shows as the row's caption or text; panels name themselves by their caption.
QString ShownCaption(QWidget* widget, ControlKind kind)
{
    // Memos and paint boxes carry no caption, and the test skips them. A panel's caption is
    // compared through its accessible name.
    switch (kind) {
    case ControlKind::Label:
        return qobject_cast<QLabel*>(widget)->text();
    case ControlKind::Button:
        return qobject_cast<QAbstractButton*>(widget)->text();
    case ControlKind::Edit:
        return qobject_cast<QLineEdit*>(widget)->text();
    case ControlKind::Panel:
        return widget->accessibleName();
    case ControlKind::Memo:
    case ControlKind::PaintBox:
        return {};
    }
    return {};
}

// Panels and paint boxes cannot be told apart here: either one passes when the widget is none of
// the four classes checked. Buttons must be QPushButton, whereas ShownCaption reads any
// QAbstractButton.
bool HasKind(QWidget* widget, ControlKind kind)
{
    const bool label = qobject_cast<QLabel*>(widget);
    const bool button = qobject_cast<QPushButton*>(widget);
    const bool edit = qobject_cast<QLineEdit*>(widget);
    const bool memo = qobject_cast<QPlainTextEdit*>(widget);
    switch (kind) {
    case ControlKind::Label:
        return label;
    case ControlKind::Button:
        return button;
    case ControlKind::Edit:
        return edit;
    case ControlKind::Memo:
        return memo;
    case ControlKind::Panel:
    case ControlKind::PaintBox:
        return !label && !button && !edit && !memo;
    }
    return false;
}

TEST_F(StoredLayout, EveryControlIsBuiltAsStored)
{
    ASSERT_NE(window, nullptr);
    const auto controls = window::MainWindowControls();
    // The table's row count is part of the stored layout.
    ASSERT_EQ(controls.size(), std::size_t(85));

    std::map<std::string_view, const ControlSpec*> byName;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& row = controls[i];
        SCOPED_TRACE(std::string(row.name));
        // emplace returns false for a name already in the map, which flags a duplicate.
        EXPECT_TRUE(byName.emplace(row.name, &row).second) << "name used twice";
        EXPECT_EQ(row.font.name, "Arial");

        QWidget* widget = Control(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(window->findChildren<QWidget*>(ToQ(row.name)).size(), 1);
        EXPECT_TRUE(HasKind(widget, row.kind));
        EXPECT_FALSE(widget->isHidden());

        QPoint parentOrigin(0, 0);
        if (!row.parent.empty()) {
            // byName fills up row by row, so a parent must sit earlier in the table than its
            // children.
            ASSERT_TRUE(byName.contains(row.parent)) << "a parent comes before its children";
            const ControlSpec& parent = *byName[row.parent];
            EXPECT_EQ(parent.kind, ControlKind::Panel);
            parentOrigin = { parent.left, parent.top };
        }
        EXPECT_EQ(widget->parentWidget()->objectName(),
            row.parent.empty() ? window->objectName() : ToQ(row.parent));
        // The expected window position adds the parent's stored left and top to the row's own: a
        // parent at (10, 20) with a child at (5, 5) gives (15, 25).
        EXPECT_EQ(widget->mapTo(window, QPoint(0, 0)), parentOrigin + QPoint(row.left, row.top));
        // Edit fields are fitted to their font: 22 pixels for 13 px Arial, whatever is stored.
        const int height = row.kind == ControlKind::Edit ? 22 : row.height;
        EXPECT_EQ(widget->size(), QSize(row.width, height));

        if (row.kind != ControlKind::Memo && row.kind != ControlKind::PaintBox) {
            EXPECT_EQ(ShownCaption(widget, row.kind), ToQ(row.caption));
        }
        // Panels with no stored accessible name are skipped, because their accessible name holds
        // the caption already checked above.
        if (!row.accessibleName.empty() || row.kind != ControlKind::Panel) {
            EXPECT_EQ(widget->accessibleName(), ToQ(row.accessibleName));
        }
    }

    // Stacking: among the controls of one parent, labels and the surface lie below all windowed
    // controls, and within each of the two layers a later control lies above an earlier one.
    std::map<std::string_view, std::vector<const ControlSpec*>> expectedByParent;
    // Top-level controls are grouped under the empty parent name.
    for (const ControlSpec& row : controls)
        expectedByParent[row.parent].push_back(&row);
    for (auto& [parent, rows] : expectedByParent) {
        // The comparator puts a before b only when a is in the lower layer and b in the upper one;
        // being stable, the sort keeps table order within each layer. Button A, Label B, Edit C
        // becomes Label B, Button A, Edit C.
        std::stable_sort(rows.begin(), rows.end(), [](const ControlSpec* a, const ControlSpec* b) {
            return !IsWindowed(a->kind) && IsWindowed(b->kind);
        });
        std::vector<std::string> expected;
        for (const ControlSpec* row : rows)
            expected.emplace_back(row->name);
        QWidget* holder = parent.empty() ? window : Control(parent);
        std::vector<std::string> bottomToTop;
        // A QWidget's children() lists its children from bottom to top. The filter keeps only
        // named table controls, so helper children do not disturb the comparison.
        for (QObject* child : holder->children()) {
            if (child->isWidgetType() && byName.contains(child->objectName().toStdString()))
                bottomToTop.push_back(child->objectName().toStdString());
        }
        EXPECT_EQ(bottomToTop, expected)
            << "stacking in " << (parent.empty() ? "the window" : parent);
    }
}

TEST_F(StoredLayout, WindowHasItsFixedSizeAndCaption)
{
    ASSERT_NE(window, nullptr);
    // The pieces add up to 5 + 7 + 2 + 45 + 17 + 9 + 3 + 5 = 93 characters, so the size check
    // catches a miscounted run of blanks.
    const QString caption = QString(5, u' ') + "QUIRNAX" + QString(2, u' ')
        + "<=> Spektrumanalyse an Hf-Mischer-Schaltungen" + QString(17, u' ') + "Vers. 1.0"
        + QString(3, u' ') + "ZEBKU";
    EXPECT_EQ(caption.size(), 93);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(window->size(), QSize(640, 465));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(
        qobject_cast<QLabel*>(Control("Label9"))->text(), QString(3, u' ') + QString(155, u'-'));
    // The surface reaches column 531 of the chart, where its right end lies.
    EXPECT_EQ(Control("PaintBox1")->width(), 532);
}

TEST_F(StoredLayout, MemosHoldTheirLinesWithCountedBlanks)
{
    // The cast yields null if a control is not a MemoWidget, and the assert stops the test there.
    auto* help = dynamic_cast<toolkit::MemoWidget*>(Control("Infohelp"));
    auto* hint = dynamic_cast<toolkit::MemoWidget*>(Control("mdrucken"));
    ASSERT_TRUE(help && hint);
    EXPECT_TRUE(help->isReadOnly());
    EXPECT_FALSE(hint->isReadOnly());

    // Splitting on a trailing line end leaves a final empty element, which is why the last index
    // holds ""; lines keep their leading and trailing blanks exactly.
    const QStringList helpLines = help->Text().split(u'\n');
    ASSERT_EQ(helpLines.size(), 19);
    EXPECT_EQ(helpLines[0], QString(25, u' '));
    EXPECT_EQ(helpLines[1], QString(34, u' ') + "Zweck des Programms");
    EXPECT_EQ(helpLines[2], "");
    EXPECT_EQ(helpLines[4], "   Spektrum der wesentlichen Mischfrequenzen. Wenn man als ");
    EXPECT_EQ(helpLines[5],
        QString::fromUtf8("   Selbstbauer Hf-Spektrum-Analysatoren, IM3-Tester oder ähnl. Geräte"));
    EXPECT_EQ(helpLines[9], "   die in den  Nutzkanal fallen. Durch eine spielerische Vorgabe ist");
    EXPECT_EQ(helpLines[14], "   Vers. 1.0 v. Feb. 1997 ");
    EXPECT_EQ(helpLines[15], QString(24, u' '));
    EXPECT_EQ(helpLines[18], "");

    // Unlike the help memo, the hint memo is editable.
    const QStringList hintLines = hint->Text().split(u'\n');
    ASSERT_EQ(hintLines.size(), 14);
    EXPECT_EQ(hintLines[0], QString(37, u' '));
    EXPECT_EQ(hintLines[1], QString(41, u' ') + "Anweisung");
    EXPECT_EQ(hintLines[2], QString(37, u' ') + QString::fromUtf8("für das Drucken:"));
    EXPECT_EQ(
        hintLines[11], "    Durch dieses Vorgehen kann man  individuell eingestellte Drucker");
    EXPECT_EQ(hintLines[13], "    archivieren. ");
}

TEST(StoredIcon, IsASymmetricSpectrumOfSixLinesOnAqua)
{
    // The icon's rows must be square to its size and each a palindrome, meaning mirror-symmetric.
    // Every pixel must have a palette entry, and any non-aqua pixel marks a spectral line, whose
    // columns are collected.
    const toolkit::IconSpec& icon = window::MainWindowIcon();
    ASSERT_EQ(icon.rows.size(), std::size_t(icon.size));
    std::map<char, toolkit::Color> palette(icon.palette.begin(), icon.palette.end());
    const auto isLine = [&](char pixel) { return palette[pixel] != toolkit::clAqua; };
    std::set<int> lineColumns;
    for (std::string_view row : icon.rows) {
        ASSERT_EQ(row.size(), std::size_t(icon.size));
        EXPECT_TRUE(std::equal(row.begin(), row.end(), row.rbegin())) << row;
        for (int x = 0; x < icon.size; ++x) {
            ASSERT_TRUE(palette.contains(row[x])) << "no transparent pixels";
            if (isLine(row[x]))
                lineColumns.insert(x);
        }
    }
    EXPECT_EQ(lineColumns.size(), 6u);
    // All lines stand on one baseline: the row below it is background only.
    const auto last = std::find_if(icon.rows.rbegin(), icon.rows.rend(),
        [&](std::string_view row) { return std::any_of(row.begin(), row.end(), isLine); });
    for (int x : lineColumns)
        EXPECT_TRUE(isLine((*last)[x])) << "column " << x;
}

} // namespace
