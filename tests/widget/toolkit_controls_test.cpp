/*
 * Checks that toolkit controls built by a Form from ControlSpec rows draw and behave as laid out:
 * a panel's two bevels, face colour and caption, a memo's stored lines with its Change and Click
 * events, and icons drawn from character rows and a palette. Each test builds a Form on a test
 * window without an icon, shows it where input or layout matters, then reads the Qt widget behind
 * a control by its name.
 */
#include "tests/widget/toolkit_test_helpers.h"
#include "toolkit/qt/window_icon.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <utility>

namespace toolkit {
namespace {

using testing::Row;
using testing::ShowAndSettle;
using testing::WidgetNamed;

// Yellow differs from the blue face and from both bevel greys, so pixels of exactly this colour
// can only belong to the caption.
constexpr Font YellowBold { .name = "Arial", .pixelSize = 13, .bold = true, .color = clYellow };

TEST(ToolkitPanel, PaintsARaisedRimAroundASunkenRingItsColourAndACentredCaption)
{
    // A raised outer bevel and a lowered inner one: the outer ring is expected light at its
    // top-left and bottom-left and dark on its right, the inner ring the other way round, with the
    // face inside both.
    constexpr ControlSpec layout[] = {
        Row("Platte", ControlKind::Panel, { 5, 5, 40, 30 })
            .Caption("F1")
            .Color(clBlue)
            .Font(YellowBold)
            .Bevels(Bevel::Raised, Bevel::Lowered),
    };
    Form form(testing::TestWindow(60, 50), layout, testing::WithoutIcon);
    const QImage image = WidgetNamed("Platte")->grab().toImage();

    const QColor light(Qt::white);
    const QColor dark(128, 128, 128);
    // Coordinates are in the 40x30 panel's own pixels: the outer ring lies at 0 and at 39 or 29,
    // the inner ring at 1 and at 38 or 28, and the face starts at 2.
    struct Pixel {
        const char* what;
        int x, y;
        QColor expected;
    };
    const Pixel pixels[] = {
        { "outer top-left", 0, 0, light },
        { "outer top-right", 39, 0, dark },
        { "outer bottom-left", 0, 29, light },
        { "outer bottom-right", 39, 29, dark },
        { "outer right edge", 39, 15, dark },
        { "inner top-left", 1, 1, dark },
        { "inner top-right", 38, 1, light },
        { "inner bottom-left", 1, 28, dark },
        { "inner bottom edge", 20, 28, light },
        { "face", 2, 2, Qt::blue },
    };
    for (const Pixel& pixel : pixels)
        EXPECT_EQ(image.pixelColor(pixel.x, pixel.y), pixel.expected) << pixel.what;

    // The union of every yellow pixel is the caption's bounding box; its centre must lie within 2
    // pixels of the panel's centre, 19.5 by 14.5, which leaves room for the glyphs' shapes.
    QRect caption;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::yellow))
                caption |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_NEAR(caption.center().x(), 19.5, 2);
    EXPECT_NEAR(caption.center().y(), 14.5, 2);
}

// Each MemoLine gives leading spaces, text and trailing spaces: { 2, "Zweck", 1 } becomes "  Zweck
// ", { 0, "", 0 } an empty line and { 3, "für", 0 } "   für".
constexpr MemoLine ExpectedLines[] = { { 2, "Zweck", 1 }, { 0, "", 0 }, { 3, "für", 0 } };

constexpr ControlSpec MemoLayout[] = {
    Row("Hinweis", ControlKind::Memo, { 5, 5, 100, 60 }).Lines(ExpectedLines).Tab(0),
    Row("Hilfe", ControlKind::Memo, { 110, 5, 100, 60 }).Lines(ExpectedLines).ReadOnly().Tab(1),
};

TEST(ToolkitMemo, HoldsItsStoredLinesAndRaisesChangeForEditsAndClickForClicks)
{
    Form form(testing::TestWindow(220, 80), MemoLayout, testing::WithoutIcon);
    int changes = 0;
    int clicks = 0;
    form.OnChange("Hinweis", [&](Control&) { ++changes; });
    form.OnChange("Hilfe", [&](Control&) { ++changes; });
    form.OnClick("Hinweis", [&](Control&) { ++clicks; });
    ShowAndSettle(form, "Hinweis");
    auto* editable = WidgetNamed<QPlainTextEdit>("Hinweis");
    auto* readOnly = WidgetNamed<QPlainTextEdit>("Hilfe");
    EXPECT_EQ(editable->toPlainText(), "  Zweck \n\n   für");

    // A key typed into the read-only memo changes nothing, so no Change is raised; one key into
    // the editable memo raises exactly one.
    QTest::keyClicks(readOnly, "x");
    EXPECT_EQ(changes, 0);
    QTest::keyClicks(editable, "x");
    EXPECT_EQ(changes, 1);

    QTest::mouseClick(editable->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}

constexpr MemoLine LongLines[] = { { 0, "erste", 0 }, { 0, "2", 0 }, { 0, "3", 0 }, { 0, "4", 0 },
    { 0, "5", 0 }, { 0, "6", 0 }, { 0, "7", 0 }, { 0, "8", 0 }, { 0, "letzte", 0 } };

constexpr ControlSpec LongMemoLayout[] = {
    Row("Hinweis", ControlKind::Memo, { 5, 5, 100, 40 }).Lines(LongLines).Tab(0),
};

// A memo shown only after its window, the way the program opens its help, with more lines than
// fit: it shows its first line, in its own font, and its lines going in raise no Change.
TEST(ToolkitMemo, ShownLateShowsItsFirstLineInItsFontAndRaisesNoChange)
{
    Form form(testing::TestWindow(110, 50), LongMemoLayout, testing::WithoutIcon);
    int changes = 0;
    form.OnChange("Hinweis", [&](Control&) { ++changes; });
    // Hiding the memo before the window shows and showing it afterwards gives the late show;
    // processEvents lets that show settle before the widget is read.
    form.ControlNamed("Hinweis").SetVisible(false);
    ShowAndSettle(form, "Hinweis");
    form.ControlNamed("Hinweis").SetVisible(true);
    QApplication::processEvents();
    auto* memo = WidgetNamed<QPlainTextEdit>("Hinweis");

    // All 9 lines are present although only a few fit in 40 pixels; the cursor at 0 and the block
    // under (4, 4) being "erste" show the view rests at the top.
    EXPECT_EQ(memo->toPlainText().split(u'\n').size(), 9);
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_EQ(memo->cursorForPosition(QPoint(4, 4)).block().text(), "erste");
    EXPECT_EQ(memo->font().pixelSize(), 13);
    EXPECT_FALSE(memo->font().bold()) << "the memo's own font, not the window's";
    EXPECT_EQ(changes, 0);
}

TEST(ToolkitIcon, IsDrawnFromItsRowsAndPaletteAndTheProgramIconSitsOneRowHigher)
{
    // Row 0 is three characters, so its fourth pixel is transparent, and with three rows the
    // fourth row is transparent; the program icon is expected one row higher, its row 0 holding
    // row 1's 'b' and its row 1 holding row 2's 'r'.
    constexpr std::string_view rows[] = { "r.b", "bbbb", "rrrr" };
    constexpr std::pair<char, Color> palette[] = { { 'r', clRed }, { 'b', clBlack } };
    const IconSpec icon { .size = 4, .rows = rows, .palette = palette };
    const QImage window = IconImage(icon);
    const QImage program = ApplicationIconImage(icon);

    const QColor transparent(0, 0, 0, 0);
    EXPECT_EQ(window.size(), QSize(4, 4));
    EXPECT_EQ(window.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(window.pixelColor(1, 0), transparent) << "a character not in the palette";
    EXPECT_EQ(window.pixelColor(2, 0), QColor(Qt::black));
    EXPECT_EQ(window.pixelColor(3, 0), transparent) << "beyond a short row";
    EXPECT_EQ(window.pixelColor(0, 3), transparent) << "beyond the last row";
    EXPECT_EQ(program.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(program.pixelColor(0, 1), QColor(Qt::red));
    EXPECT_EQ(program.pixelColor(0, 3), transparent);
}

} // namespace
} // namespace toolkit
