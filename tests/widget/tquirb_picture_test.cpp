// The picture commands where they fail or are cancelled: a message box gives the reason, no file
// is written, and the window, its fields and the keyboard focus stay as they were.
#include "tests/widget/tquirb_test_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

// A folder this user may not create files in; sysfs refuses even root.
class UnwritableFolder {
public:
    UnwritableFolder()
    {
        if (geteuid() != 0)
            QFile::setPermissions(temporary_.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    ~UnwritableFolder()
    {
        QFile::setPermissions(
            temporary_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Path() const { return geteuid() == 0 ? QStringLiteral("/sys") : temporary_.path(); }

private:
    QTemporaryDir temporary_;
};

class TquirbPicture : public TquirbTest {
protected:
    void SetUp() override
    {
        ShowWindow();
        Find("FE1")->setFocus();
        ASSERT_TRUE(Find("FE1")->hasFocus());
    }

    void ExpectWindowUnchanged()
    {
        // The main window becomes active again once the platform says so.
        EXPECT_TRUE(QTest::qWaitFor([] { return Find("FE1")->hasFocus(); }))
            << "the focus returns to the field";
        EXPECT_EQ(Text("FE1"), "10.00");
        EXPECT_EQ(Caption("Wert1"), "2.000");
        EXPECT_TRUE(Shown("HilfeEin"));
        EXPECT_TRUE(Shown("Buttondruck"));
        EXPECT_FALSE(Shown("mdrucken"));
    }
};

TEST_F(TquirbPicture, SavingIntoAnUnwritableFolderTellsTheReasonAndWritesNothing)
{
    const UnwritableFolder folder;
    for (const char* name : { "spektrum.png", "spektrum.pdf" }) {
        SCOPED_TRACE(name);
        const QString path = QDir(folder.Path()).filePath(QString::fromLatin1(name));
        QString told;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            // Typed into the file name field, which selectFile() leaves alone once it has the
            // focus.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            WhenShown<QMessageBox>([&](QMessageBox& box) {
                told = box.text();
                box.accept();
            });
            // As the Save button does; QFileDialog hides accept() from callers.
            static_cast<QDialog&>(dialog).accept();
        });
        quirb.BildSpeichernClick(quirb.ControlNamed("PaintBox1"));

        EXPECT_TRUE(told.startsWith("Das Bild wurde nicht gespeichert.\n" + path + "\n"))
            << told.toStdString();
        EXPECT_GT(told.size(), QString("Das Bild wurde nicht gespeichert.\n" + path + "\n").size())
            << "a reason follows";
        EXPECT_FALSE(QFile::exists(path));
        ExpectWindowUnchanged();
    }
}

TEST_F(TquirbPicture, CancellingTheFileDialogWritesNothing)
{
    QTemporaryDir folder;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(folder.path());
        dialog.selectFile(QDir(folder.path()).filePath("spektrum.png"));
        dialog.reject();
    });
    quirb.BildSpeichernClick(quirb.ControlNamed("PaintBox1"));

    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    ExpectWindowUnchanged();
}

TEST_F(TquirbPicture, PrintingToAFileInAnUnwritableFolderTellsTheReasonAndWritesNothing)
{
    const UnwritableFolder folder;
    const QString path = QDir(folder.Path()).filePath("gedruckt.pdf");
    QString told;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        // Without printers of the system the dialog prints to the PDF file named here.
        dialog.findChild<QLineEdit*>("filename")->setText(path);
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            told = box.text();
            box.accept();
        });
        static_cast<QDialog&>(dialog).accept();
    });
    quirb.BildDruckenClick(quirb.ControlNamed("PaintBox1"));

    EXPECT_TRUE(told.startsWith("Das Bild wurde nicht gedruckt.\n" + path + "\n"))
        << told.toStdString();
    EXPECT_GT(told.size(), QString("Das Bild wurde nicht gedruckt.\n" + path + "\n").size())
        << "a reason follows";
    EXPECT_FALSE(QFile::exists(path));
    ExpectWindowUnchanged();
}

TEST_F(TquirbPicture, CancellingThePrintDialogPrintsNothing)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("gedruckt.pdf");
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        dialog.findChild<QLineEdit*>("filename")->setText(path);
        dialog.reject();
    });
    quirb.BildDruckenClick(quirb.ControlNamed("PaintBox1"));

    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    ExpectWindowUnchanged();
}

} // namespace
