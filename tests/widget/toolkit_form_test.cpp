/*
 * Checks how a Form built from a table of ControlSpec rows behaves: how its controls stack, how
 * Tab moves through panels, where the window appears, how its message box acts, and how
 * visibility, repainting and closing work. Each test builds a fresh Form from a layout and usually
 * shows it with ShowAndSettle, so the window is exposed and active before anything is checked.
 * Results are read from Qt itself (childAt, focusWidget, frameGeometry, screen grabs), looking
 * widgets up by their object names.
 */
#include "tests/widget/toolkit_test_helpers.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

namespace toolkit {
namespace {

using testing::Row;
using testing::ShowAndSettle;
using testing::WidgetNamed;

// The control of the window itself that shows at the point.
QString ControlAt(QWidget* window, QPoint point)
{
    // childAt returns the deepest widget at the point. Climbing up to the window's direct child
    // reports the control itself, even when an inner child widget of the control was hit.
    QWidget* widget = window->childAt(point);
    while (widget && widget->parentWidget() != window)
        widget = widget->parentWidget();
    // An empty name means only the window itself lies at the point, and the failure message still
    // reads plainly.
    return widget ? widget->objectName() : QString();
}

// Labels overlapping each other and a button created before the later label; two memos.
constexpr ControlSpec StackingLayout[] = {
    Row("Frueh", ControlKind::Label, { 0, 0, 50, 20 }),
    Row("Knopf", ControlKind::Button, { 40, 0, 50, 20 }).Tab(0),
    Row("Spaet", ControlKind::Label, { 10, 0, 50, 20 }),
    Row("Bild", ControlKind::PaintBox, { 0, 30, 50, 50 }),
    Row("Hilfe", ControlKind::Memo, { 10, 40, 60, 40 }),
    Row("Druck", ControlKind::Memo, { 20, 50, 60, 40 }),
    Row("Marke", ControlKind::Label, { 0, 35, 40, 10 }),
};

TEST(ToolkitForm, StacksWindowedControlsAboveLabelsEachGroupInStoredOrder)
{
    Form form(testing::TestWindow(120, 100), StackingLayout, testing::WithoutIcon);
    // Any control of the form leads to the same window; Bild is just one of them.
    QWidget* window = testing::WindowOf("Bild");
    // Showing the earlier memo last must not lift it over the later one.
    form.ControlNamed("Druck").SetVisible(false);
    form.ControlNamed("Hilfe").SetVisible(false);
    form.ControlNamed("Druck").SetVisible(true);
    form.ControlNamed("Hilfe").SetVisible(true);

    struct Case {
        QPoint point;
        const char* expected;
    };
    // At (45, 5), Frueh (x 0–50), Knopf (40–90) and Spaet (10–60) all overlap. Spaet comes later
    // in the table, yet the button still wins. At (5, 36) the label Marke wins over the paint box
    // Bild, so the paint box stacks with the labels.
    const Case cases[] = {
        { { 15, 5 }, "Spaet" }, // over the earlier label
        { { 45, 5 }, "Knopf" }, // a button over a later label
        { { 5, 36 }, "Marke" }, // a later label over the surface
        { { 15, 60 }, "Hilfe" }, // a memo over the surface and the label
        { { 30, 60 }, "Druck" }, // the later memo over the earlier
    };
    for (const Case& test : cases)
        EXPECT_EQ(ControlAt(window, test.point), test.expected) << test.expected;
}

// Tab order within each parent, a panel's controls taking the panel's place; stored order and
// tab order differ on purpose.
constexpr ControlSpec TabLayout[] = {
    Row("Ein", ControlKind::Button, { 0, 0, 40, 20 }).Tab(3),
    Row("Aus", ControlKind::Button, { 0, 0, 40, 20 }).Tab(4),
    Row("Hilfe", ControlKind::Memo, { 0, 30, 60, 40 }).ReadOnly().Tab(0),
    Row("Tasten", ControlKind::Panel, { 70, 30, 50, 50 }).Tab(2),
    Row("Los", ControlKind::Button, { 5, 5, 40, 20 }).In("Tasten").Tab(0),
    Row("Eingabe", ControlKind::Panel, { 130, 30, 60, 60 }).Tab(1),
    Row("F2", ControlKind::Edit, { 5, 30, 50, 22 }).In("Eingabe").Tab(1),
    Row("F1", ControlKind::Edit, { 5, 5, 50, 22 }).In("Eingabe").Tab(0),
    Row("Text", ControlKind::Label, { 0, 90, 40, 10 }),
    Row("Ende", ControlKind::Button, { 50, 0, 40, 20 }).Tab(5),
};

TEST(ToolkitForm, TabFollowsTheTabOrderThroughPanelsAndSkipsHiddenControls)
{
    // Focus starts at Los, the window's active control, which sits inside the panel Tasten.
    Form form(testing::TestWindow(200, 100, "Los"), TabLayout, testing::WithoutIcon);
    form.ControlNamed("Aus").SetVisible(false);
    ShowAndSettle(form, "Los");
    // ASSERT here, because the loop below dereferences the focus widget.
    ASSERT_EQ(QApplication::focusWidget(), WidgetNamed("Los")) << "the active control";

    std::vector<std::string> visited;
    // The top level order is Hilfe 0, Eingabe 1, Tasten 2, Ein 3, Aus 4 (hidden), Ende 5. From Los
    // the path is Ein, Ende, wraps to Hilfe, enters Eingabe at F1 and then F2, and reaches
    // Tasten's Los, so six presses return to the start.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    const std::vector<std::string> expected { "Ein", "Ende", "Hilfe", "F1", "F2", "Los" };
    EXPECT_EQ(visited, expected);
}

// The platform here puts a frame of 2 pixels around each window; the frame is what is centred.
TEST(ToolkitForm, ShowsTheWindowCentredWithItsFrameNoFurtherLeftOrUpThanItsArea)
{
    constexpr ControlSpec layout[] = { Row("Los", ControlKind::Button, { 0, 0, 40, 20 }) };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QSize size;
        QPoint expected;
    };
    // A 200 by 100 client area has a 204 by 104 frame. On a 1920 pixel wide area the frame's left
    // edge would be 858 pixels in. The oversized window would centre at a negative offset, so it
    // is expected at the area's top-left instead.
    const Case cases[] = {
        { { 200, 100 },
            area.topLeft() + QPoint((area.width() - 204) / 2, (area.height() - 104) / 2) },
        { area.size() + QSize(300, 200), area.topLeft() },
    };
    for (const Case& test : cases) {
        Form form(testing::TestWindow(test.size.width(), test.size.height()), layout,
            testing::WithoutIcon);
        ShowAndSettle(form, "Los");
        QWidget* window = testing::WindowOf("Los");
        EXPECT_EQ(window->size(), test.size);
        // The 2 pixel frame on each side adds 4 to both dimensions.
        EXPECT_EQ(window->frameGeometry().size(), test.size + QSize(4, 4));
        EXPECT_EQ(window->frameGeometry().topLeft(), test.expected);
    }
}

TEST(ToolkitForm, TheMessageBoxIsModalCaptionedWithTheProgramFileAndClosedByEnterOrEscape)
{
    constexpr ControlSpec layout[] = { Row("Los", ControlKind::Button, { 0, 0, 40, 20 }) };
    Form form(testing::TestWindow(200, 100), layout, testing::WithoutIcon);
    ShowAndSettle(form, "Los");

    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
        QString title, text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::Information;
        QPoint centreOffset;
        // ShowMessage runs the box's own modal loop and does not return until the box closes. The
        // inspection is therefore queued beforehand and runs once that loop handles events.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            centreOffset
                = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            // The key press closes the box, which lets ShowMessage return.
            QTest::keyClick(box, key);
        });
        form.ShowMessage("F2 muß > F1 sein! ");

        // The caption is the name of the test program's file.
        EXPECT_EQ(title, "quirnax_widget_tests");
        EXPECT_EQ(text, "F2 muß > F1 sein! ");
        EXPECT_EQ(icon, QMessageBox::NoIcon);
        EXPECT_EQ(buttons, QStringList { "&OK" });
        // Centred on the available area, with up to 2 pixels allowed for rounding.
        EXPECT_LE(centreOffset.manhattanLength(), 2);
    }
}

constexpr ControlSpec TwoLabels[] = {
    Row("Gelb", ControlKind::Label, { 10, 10, 30, 20 }).Color(clYellow),
    Row("Rot", ControlKind::Label, { 50, 10, 30, 20 }).Color(clRed),
};

TEST(ToolkitForm, ControlsKeepTheVisibilitySetBeforeTheWindowAppears)
{
    Form form(testing::TestWindow(100, 40), TwoLabels, testing::WithoutIcon);
    form.ControlNamed("Gelb").SetVisible(false);
    EXPECT_FALSE(form.ControlNamed("Gelb").Visible());
    EXPECT_TRUE(form.ControlNamed("Rot").Visible());
    // Visibility set before Show must survive the window appearing.
    ShowAndSettle(form, "Rot");
    EXPECT_FALSE(WidgetNamed("Gelb")->isVisible());
    EXPECT_TRUE(WidgetNamed("Rot")->isVisible());
}

TEST(ToolkitForm, RepaintAllCarriesOutPendingRepaintsBeforeReturning)
{
    Form form(testing::TestWindow(100, 40), TwoLabels, testing::WithoutIcon);
    ShowAndSettle(form, "Rot");
    QWidget* window = testing::WindowOf("Rot");
    // Grabs what the window system shows, so a repaint that has not yet happened is still visible.
    const auto onScreen = [window] {
        return window->screen()->grabWindow(window->winId()).toImage().pixelColor(20, 20);
    };

    form.ControlNamed("Gelb").SetVisible(false);
    // Pixel (20, 20) lies inside Gelb (10–40, 10–30), so it stays yellow until a repaint runs.
    EXPECT_EQ(onScreen(), QColor(Qt::yellow)) << "the repaint is still pending";
    form.RepaintAll();
    // After the repaint the window's own grey background shows where Gelb was.
    EXPECT_EQ(onScreen(), QColor(192, 192, 192));
}

TEST(ToolkitForm, ClosingTheWindowEndsTheProgram)
{
    constexpr ControlSpec layout[] = { Row("Los", ControlKind::Button, { 0, 0, 40, 20 }) };
    Form form(testing::TestWindow(200, 100), layout, testing::WithoutIcon);
    ShowAndSettle(form, "Los");
    // Quitting on the last closed window is turned on only here and restored afterwards, so the
    // other tests do not end the application.
    QApplication::setQuitOnLastWindowClosed(true);
    QTimer::singleShot(0, [&] { form.Close(); });
    // If closing fails to quit, this fallback makes exec return 1 after five seconds, so the test
    // fails instead of hanging.
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_FALSE(testing::WindowOf("Los")->isVisible());
}

} // namespace
} // namespace toolkit
