// The planning window's fields as the tables of plan_inputs.cpp make them: their names, which are
// also their settings keys, their order on the tab chain, and the settings of earlier versions.
#include "plan_window/plan_inputs.h"
#include "plan_window/plan_window.h"
#include "tests/widget/toolkit_test_helpers.h" // readable QString in failures

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace plan_window {
namespace {

QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax"));
}

// A setting as its text, "" where there is none.
QString Setting(const char* key)
{
    return ProgramSettings().value(key).toString();
}

class PlanWindowFieldsTest : public ::testing::Test {
protected:
    PlanWindowFieldsTest() { ProgramSettings().remove("Frequenzplan"); }
    ~PlanWindowFieldsTest() override
    {
        window_.reset();
        ProgramSettings().remove("Frequenzplan");
    }

    void Open()
    {
        window_ = std::make_unique<PlanWindow>(nullptr);
        window_->Present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    template <class Widget = QWidget> Widget* Find(const char* name) const
    {
        auto* found = window_->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The named control that holds the focus, or whose part does.
    QString Focused() const
    {
        for (QWidget* widget = QApplication::focusWidget(); widget;
             widget = widget->parentWidget()) {
            if (widget->objectName().startsWith("qt_"))
                continue;
            return widget->objectName();
        }
        return QString();
    }

    std::unique_ptr<PlanWindow> window_;
};

TEST_F(PlanWindowFieldsTest, TabMovesThroughTheFieldsInTheFormsOrder)
{
    struct Case {
        const char* tab;
        int index;
        QStringList chain;
    };
    const Case cases[] = {
        { "converter", 0,
            { "gesucht", "f1Von", "f1Bis", "f2Von", "f2Bis", "kanalVon", "kanalBis",
                "umsetzerSchutz", "umsetzerOrdnung", "gewollt" } },
        { "receiver", 1,
            { "bandVon", "bandBis", "zfVon", "zfBis", "bandbreite", "empfaengerSchutz",
                "empfaengerOrdnung", "loLage" } },
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Find<QTabWidget>("fragen")->setCurrentIndex(c.index);
        Find(c.chain.front().toUtf8().constData())->setFocus();
        QStringList reached { Focused() };
        for (qsizetype step = 1; step < c.chain.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << Focused();
        }
        EXPECT_EQ(reached.join(' '), c.chain.join(' '));
    }
}

TEST_F(PlanWindowFieldsTest, EachFieldIsKeptUnderItsOwnName)
{
    Open();
    Find<QLineEdit>("umsetzerSchutz")->setText("0.25");
    Find<QLineEdit>("empfaengerSchutz")->setText("0.5");
    window_.reset();

    QSettings settings = ProgramSettings();
    for (auto [tab, group] : { std::pair(Tab::Converter, "Frequenzplan/Umsetzer"),
             std::pair(Tab::Receiver, "Frequenzplan/Empfaenger") }) {
        SCOPED_TRACE(group);
        settings.beginGroup(group);
        QStringList names;
        for (const Field& field : FieldsOf(tab))
            names << field.name;
        QStringList keys = settings.childKeys();
        names.sort();
        keys.sort();
        EXPECT_EQ(keys.join(' '), names.join(' '));
        settings.endGroup();
    }
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/umsetzerSchutz"), "0.25");
    EXPECT_EQ(Setting("Frequenzplan/Empfaenger/empfaengerSchutz"), "0.5");
}

TEST_F(PlanWindowFieldsTest, ReadsTheSettingsOfEarlierVersions)
{
    {
        QSettings settings = ProgramSettings();
        settings.setValue("Frequenzplan/seite", "Empfänger-ZF");
        settings.setValue("Frequenzplan/Umsetzer/schutz", "0.125");
        settings.setValue("Frequenzplan/Umsetzer/ordnung", 7);
        settings.setValue("Frequenzplan/Umsetzer/gewollt", "2,-1;x;-3,2");
        settings.setValue("Frequenzplan/Empfaenger/schutz", "0.1");
        settings.setValue("Frequenzplan/Empfaenger/ordnung", 3);
        settings.setValue("Frequenzplan/Empfaenger/lo", "unterhalb");
    }
    Open();
    EXPECT_EQ(Find<QTabWidget>("fragen")->currentIndex(), 1);
    EXPECT_EQ(Find<QLineEdit>("umsetzerSchutz")->text(), "0.125");
    EXPECT_EQ(Find<QSpinBox>("umsetzerOrdnung")->value(), 7);
    EXPECT_EQ(Find<QLineEdit>("empfaengerSchutz")->text(), "0.1");
    EXPECT_EQ(Find<QSpinBox>("empfaengerOrdnung")->value(), 3);
    EXPECT_EQ(Find<QComboBox>("loLage")->currentIndex(), 1);
    window_.reset();

    // Kept under the fields' names from now on, the page by a key that no translation changes.
    EXPECT_EQ(Setting("Frequenzplan/seite"), "Empfaenger");
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/umsetzerSchutz"), "0.125");
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/gewollt"), "2,-1;3,-2");
    EXPECT_FALSE(ProgramSettings().contains("Frequenzplan/Umsetzer/schutz"));
    EXPECT_EQ(Setting("Frequenzplan/Empfaenger/loLage"), "unterhalb");
}

} // namespace
} // namespace plan_window
