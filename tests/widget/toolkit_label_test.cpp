/*
 * Checks labels and related controls against one shared layout: how a label resizes to a new
 * caption, how it paints, that setting an unchanged value causes neither a repaint nor a change
 * callback, and the names controls give to screen readers. Most tests never show the form; they
 * read widget geometry, grabbed images and accessibility text directly. The last test pins the
 * face that the default Font resolves to.
 */
#include "tests/widget/toolkit_test_helpers.h"
#include "toolkit/qt/qt_values.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace toolkit {
namespace {

using testing::Row;
using testing::ShowAndSettle;
using testing::WidgetNamed;

// This 9 pixel font belongs to Wert. The expected sizes below are measured with QFontMetrics of
// this same font.
constexpr Font SmallBlue { .name = "Arial", .pixelSize = 9, .bold = false, .color = clBlue };

constexpr ControlSpec Layout[] = {
    Row("Wert", ControlKind::Label, { 30, 40, 100, 30 }).Caption("Wert1").Font(SmallBlue),
    Row("Feld", ControlKind::Edit, { 30, 80, 60, 22 }).Caption("10.00").Tab(0),
    Row("Kasten", ControlKind::Panel, { 100, 80, 60, 30 }).Caption("F1 >"),
    Row("Los", ControlKind::Button, { 100, 120, 60, 22 }).Caption("&Los").Tab(1),
    Row("Bild", ControlKind::PaintBox, { 0, 0, 20, 20 }).Accessible("Spektrum"),
};

QString AccessibleName(const char* control)
{
    // Reads the name that Qt's accessibility interface gives a screen reader.
    return QAccessible::queryAccessibleInterface(WidgetNamed(control))->text(QAccessible::Name);
}

TEST(ToolkitLabel, KeepsItsStoredSizeUntilItsCaptionChangesThenFitsTheCaption)
{
    Form form(testing::TestWindow(200, 150), Layout, testing::WithoutIcon);
    Label& label = form.LabelNamed("Wert");
    QLabel* widget = WidgetNamed<QLabel>("Wert");

    // A caption equal to the stored one keeps the layout's 100 by 30 size.
    label.SetCaption("Wert1");
    EXPECT_EQ(widget->geometry(), QRect(30, 40, 100, 30)) << "the stored caption again";

    // A new caption resizes the label to the text's advance by the font's height and keeps its
    // top-left corner.
    label.SetCaption("12.345");
    const QFontMetrics metrics(ToQFont(SmallBlue));
    EXPECT_EQ(
        widget->geometry(), QRect(30, 40, metrics.horizontalAdvance("12.345"), metrics.height()));
    EXPECT_EQ(label.Caption(), "12.345");

    label.SetLeft(55);
    EXPECT_EQ(widget->geometry().topLeft(), QPoint(55, 40));
    EXPECT_EQ(label.Left(), 55);
}

TEST(ToolkitLabel, FitsItsCaptionInTheFontItHasWhenTheCaptionChanges)
{
    Form form(testing::TestWindow(200, 150), Layout, testing::WithoutIcon);
    QLabel* widget = WidgetNamed<QLabel>("Wert");
    const QFont larger = ToQFont("Arial", 20, true);
    // The font is changed on the widget directly. The resize must follow this font, not the one in
    // the layout.
    widget->setFont(larger);

    form.LabelNamed("Wert").SetCaption("12.345");
    const QFontMetrics metrics(larger);
    EXPECT_EQ(widget->size(), QSize(metrics.horizontalAdvance("12.345"), metrics.height()));
}

TEST(ToolkitLabel, PaintsItsColourOverTheWholeRectangleAndItsTextInTheFontColour)
{
    constexpr ControlSpec layout[] = {
        Row("Teilung", ControlKind::Label, { 5, 5, 60, 20 })
            .Caption("Teilung")
            .Color(clYellow)
            .Font(SmallBlue),
    };
    Form form(testing::TestWindow(100, 40), layout, testing::WithoutIcon);
    const QImage image = WidgetNamed("Teilung")->grab().toImage();
    int yellow = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A true comparison adds 1 and a false one adds 0.
            yellow += pixel == QColor(Qt::yellow);
            blue += pixel == QColor(Qt::blue);
        }
    }
    EXPECT_GT(blue, 0);
    // Each pixel must be pure yellow or pure blue: the background covers the whole widget, and the
    // text has no blended edge pixels.
    EXPECT_EQ(yellow + blue, image.width() * image.height()) << "opaque, without antialiasing";
}

// Setting a value a control already has does nothing, not even a repaint.
TEST(ToolkitControls, SettingTheValueAControlAlreadyHasDoesNothing)
{
    Form form(testing::TestWindow(200, 150), Layout, testing::WithoutIcon);
    int changes = 0;
    form.OnChange("Feld", [&](Control&) { ++changes; });
    ShowAndSettle(form, "Wert");

    // Counts the paint events reaching the watched widgets. Returning false passes every event on
    // unchanged.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    for (const char* name : { "Wert", "Feld", "Los" })
        WidgetNamed(name)->installEventFilter(&counter);

    // Each call repeats a value the layout already set: Wert's caption and visibility, Los's left
    // edge and visibility, and Feld's text.
    form.LabelNamed("Wert").SetCaption("Wert1");
    form.LabelNamed("Wert").SetVisible(true);
    form.ControlNamed("Los").SetLeft(100);
    form.ControlNamed("Los").SetVisible(true);
    form.EditNamed("Feld").SetText("10.00");
    // Delivers any queued repaint before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(changes, 0);

    form.LabelNamed("Wert").SetCaption("Wert2");
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0) << "a changed caption is repainted";
}

TEST(ToolkitControls, NameThemselvesForScreenReaders)
{
    Form form(testing::TestWindow(200, 150), Layout, testing::WithoutIcon);
    form.LabelNamed("Wert").SetCaption("7.500");
    EXPECT_EQ(AccessibleName("Wert"), "7.500");
    // The panel is named by its caption, and the button by its caption without the & mnemonic
    // marker.
    EXPECT_EQ(AccessibleName("Kasten"), "F1 >");
    EXPECT_EQ(AccessibleName("Los"), "Los");
    EXPECT_EQ(AccessibleName("Bild"), "Spektrum");
    // An edit exposes its text as its value rather than its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetNamed("Feld"))->text(QAccessible::Value),
        "10.00");
}

TEST(ToolkitFonts, ArialResolvesToAMetricCompatibleFace)
{
    // On the test machine, the default Font must resolve to Liberation Sans.
    EXPECT_EQ(QFontInfo(ToQFont(Font {})).family(), "Liberation Sans");
}

} // namespace
} // namespace toolkit
