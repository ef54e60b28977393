// Qt's own texts in the window's language, whatever the locale the tests run in (C): the buttons
// and labels of the file and print dialogs, and the key names in the chart's context menu.
#include "tests/widget/tquirb_test_window.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The texts of the visible buttons and labels, with their mnemonics marked as Qt keeps them.
QStringList ShownTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            texts << button->text();
    }
    for (const auto* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible())
            texts << label->text();
    }
    return texts;
}

TEST_F(TquirbTest, TheFileAndPrintDialogsSpeakGerman)
{
    ShowWindow();
    struct Case {
        const char* dialog;
        void (Tquirb::*open)(toolkit::Control&);
        QStringList expected;
    };
    const Case cases[] = {
        { "save", &Tquirb::BildSpeichernClick,
            { "S&peichern", "Abbrechen", "Suchen in:", "Datei&name:", "Dateien des Typs:" } },
        { "print", &Tquirb::BildDruckenClick,
            { "&Drucken", "Abbrechen", "&Einstellungen >>", "Ausgabe&datei:" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.dialog);
        QStringList shown;
        WhenShown<QDialog>([&](QDialog& dialog) {
            shown = ShownTexts(dialog);
            dialog.reject();
        });
        (quirb.*test.open)(quirb.ControlNamed("PaintBox1"));
        for (const QString& text : test.expected)
            EXPECT_TRUE(shown.contains(text))
                << text.toStdString() << " among " << shown.join(" | ").toStdString();
    }
}

// Keeps the text of each menu entry as the style is asked to draw it: the entry's name and, after
// a tab, its keys.
class MenuTextRecorder : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && !item->text.isEmpty())
            drawn << item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QStringList drawn;
};

// Runs the step on the context menu once it is open; it closes the menu, which is modal.
void WhenMenuShown(std::function<void(QMenu&)> step)
{
    QTimer::singleShot(10, [step] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            WhenMenuShown(step);
        else
            step(*menu);
    });
}

TEST_F(TquirbTest, TheChartMenuNamesTheKeysInGerman)
{
    ShowWindow();
    MenuTextRecorder recorder;
    WhenMenuShown([&](QMenu& menu) {
        menu.setStyle(&recorder);
        menu.grab();
        menu.close();
    });
    QWidget* chart = Find("PaintBox1");
    const QPoint spot(20, 20);
    QContextMenuEvent click(QContextMenuEvent::Mouse, spot, chart->mapToGlobal(spot));
    QApplication::sendEvent(chart, &click);

    EXPECT_EQ(recorder.drawn,
        QStringList({ "Bild kopieren\tAlt+Druck", "Bild speichern …\tStrg+S", "Drucken …\tStrg+P",
            "Frequenzplan …\tStrg+F" }));
}

} // namespace
