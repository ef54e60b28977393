#include "tests/support/recording_surface.h"
#include "tests/widget/toolkit_test_helpers.h"
#include "toolkit/qt/image_surface.h"
#include "toolkit/qt/qt_values.h"

#include <QScreen>

namespace toolkit {
namespace {

using testing::Row;
using testing::ShowAndSettle;
using testing::WidgetNamed;

constexpr Font ChartFont { .name = "Arial", .pixelSize = 13, .bold = true, .color = clBlack };

// A label beneath the surface, one above it, and a memo that can cover it.
constexpr ControlSpec Layout[] = {
    Row("Unter", ControlKind::Label, { 0, 0, 30, 30 }).Color(clYellow),
    Row("Bild", ControlKind::PaintBox, { 10, 10, 100, 60 }).Color(clAqua).Font(ChartFont),
    Row("Ueber", ControlKind::Label, { 90, 50, 40, 30 }).Color(clFuchsia),
    Row("Hinweis", ControlKind::Memo, { 20, 20, 50, 30 }).ReadOnly(),
};

const QImage& ImageOf(Surface& surface)
{
    return dynamic_cast<ImageSurface&>(surface).Image();
}

// What the window shows on screen, as Qt last painted it.
QImage OnScreen(const char* anyControl)
{
    QWidget* window = testing::WindowOf(anyControl);
    return window->screen()->grabWindow(window->winId()).toImage();
}

class SurfaceTest : public ::testing::Test {
protected:
    Form form { testing::TestWindow(160, 100), Layout, testing::WithoutIcon };
    Surface& surface = form.SurfaceNamed("Bild");
    const QImage& image = ImageOf(surface);
};

TEST_F(SurfaceTest, LinesLeaveOutTheirEndPointAndAreClippedToTheSurface)
{
    surface.SetPenColor(clRed);
    surface.MoveTo(-5, 2);
    surface.LineTo(3, 2);
    surface.MoveTo(99, 58);
    surface.LineTo(99, 70);

    struct Pixel {
        int x, y;
        QColor expected;
    };
    const QColor red(Qt::red);
    const QColor transparent(0, 0, 0, 0);
    const Pixel pixels[] = {
        { 0, 2, red },
        { 2, 2, red },
        { 3, 2, transparent }, // the end point
        { 0, 1, transparent },
        { 99, 58, red },
        { 99, 59, red },
        { 98, 59, transparent },
    };
    for (const Pixel& pixel : pixels)
        EXPECT_EQ(image.pixelColor(pixel.x, pixel.y), pixel.expected) << pixel.x << "," << pixel.y;
}

// The image fills straight lines a run at a time; it must cover exactly the pixels that the
// canvas rules plot one by one.
TEST_F(SurfaceTest, LinesCoverTheSamePixelsAsTheCanvasRulesPlotOneByOne)
{
    struct Line {
        int x0, y0, x1, y1;
        Color pen;
    };
    constexpr Line ExpectedLines[] = {
        { -5, 0, 105, 0, clRed }, // the first row, beyond both edges
        { 99, 59, -1, 59, clBlue }, // the last row, leftwards
        { 0, 70, 0, -3, clGray }, // the first column, upwards
        { 99, -10, 99, 30, clNavy }, // the last column, downwards
        { 40, 10, 40, 40, clRed },
        { 60, 25, 20, 25, clYellow },
        { 50, 50, 50, 50, clBlack }, // a line to where the pen stands
        { 5, 5, 30, 17, clPurple },
    };
    support::RecordingSurface expected(100, 60);
    for (const Line& line : ExpectedLines) {
        for (Surface* target : { &surface, static_cast<Surface*>(&expected) }) {
            target->SetPenColor(line.pen);
            target->MoveTo(line.x0, line.y0);
            target->LineTo(line.x1, line.y1);
        }
    }
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            const std::optional<Color> pixel = expected.Pixel(x, y);
            ASSERT_EQ(image.pixelColor(x, y), pixel ? ToQColor(*pixel) : QColor(0, 0, 0, 0))
                << x << "," << y;
        }
    }
}

TEST_F(SurfaceTest, TextLiesOnAnOpaqueBoxOfTheSurfaceColourInTheFontColour)
{
    surface.SetFontSize(8);
    surface.SetFontColor(clRed);
    surface.SetColor(clYellow);
    surface.TextOut(5, 7, "IM3");

    const RasterSurface& canvas = dynamic_cast<RasterSurface&>(surface);
    const int width = canvas.PenX() - 5;
    const int height = QFontMetrics(ToQFont(canvas.Font())).height();
    EXPECT_EQ(canvas.Font().pixelSize, 11);
    ASSERT_GT(width, 10);
    EXPECT_EQ(canvas.PenY(), 7);

    int red = 0;
    int yellow = 0;
    for (int y = 7; y < 7 + height; ++y) {
        for (int x = 5; x < 5 + width; ++x) {
            red += image.pixelColor(x, y) == QColor(Qt::red);
            yellow += image.pixelColor(x, y) == QColor(Qt::yellow);
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(red + yellow, width * height)
        << "every pixel of the box is text or box, none blended";
    const QColor transparent(0, 0, 0, 0);
    EXPECT_EQ(image.pixelColor(4, 7), transparent);
    EXPECT_EQ(image.pixelColor(5 + width, 7), transparent);
    EXPECT_EQ(image.pixelColor(5, 7 + height), transparent);
}

// What is drawn stays: drawn before the window first appears, or under a memo that is later
// hidden, it shows wherever the window repaints. Where nothing is drawn, what lies beneath shows.
TEST_F(SurfaceTest, KeepsItsDrawingAndIsTransparentWhereNothingIsDrawn)
{
    surface.SetPenColor(clRed);
    surface.MoveTo(0, 20);
    surface.LineTo(100, 20);
    form.ControlNamed("Hinweis").SetVisible(false);
    ShowAndSettle(form, "Bild");

    form.ControlNamed("Hinweis").SetVisible(true);
    QApplication::processEvents();
    surface.SetPenColor(clBlue);
    surface.MoveTo(0, 45);
    surface.LineTo(100, 45);
    form.ControlNamed("Hinweis").SetVisible(false);
    QApplication::processEvents();

    const QImage screen = OnScreen("Bild");
    struct Pixel {
        const char* what;
        int x, y;
        QColor expected;
    };
    const Pixel pixels[] = {
        { "drawn before the window appeared", 15, 30, Qt::red },
        { "drawn where the memo lay", 40, 30, Qt::red },
        { "drawn while the memo covered it", 40, 55, Qt::blue },
        { "the label above the surface", 95, 55, Qt::magenta },
        { "the label beneath the surface", 15, 15, Qt::yellow },
        { "the window beneath the surface", 60, 40, QColor(192, 192, 192) },
    };
    for (const Pixel& pixel : pixels)
        EXPECT_EQ(screen.pixelColor(pixel.x, pixel.y), pixel.expected) << pixel.what;
}

// One repaint serves all drawing up to it; drawing after it must ask for the next one.
TEST_F(SurfaceTest, EachRoundOfDrawingIsShownOnceTheHandlerReturns)
{
    form.ControlNamed("Hinweis").SetVisible(false);
    ShowAndSettle(form, "Bild");
    for (const Color pen : { clRed, clBlue, clRed }) {
        for (int y = 30; y < 34; ++y) {
            surface.SetPenColor(pen);
            surface.MoveTo(0, y);
            surface.LineTo(100, y);
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return OnScreen("Bild").pixelColor(50, 42) == ToQColor(pen); }, 1000))
            << "pen " << ToQColor(pen).name().toStdString();
    }
}

TEST_F(SurfaceTest, AClickIsAPressAndAReleaseOfTheLeftButtonInside)
{
    int clicks = 0;
    form.OnClick("Bild", [&](Control&) { ++clicks; });
    ShowAndSettle(form, "Bild");
    QWidget* widget = WidgetNamed("Bild");

    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(50, 5));
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(50, 5));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace toolkit
