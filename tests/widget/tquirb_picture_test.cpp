// The picture commands where they fail or are cancelled: a message box gives the reason, no file
// is written, and the window, its fields and the keyboard focus stay as they were.
#include "tests/widget/file_size_limit.h"
#include "tests/widget/tquirb_test_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

// A folder this user may not create files in; sysfs refuses even root.
class UnwritableFolder {
public:
    // A user other than root loses write permission on the folder; root is not stopped by
    // permission bits, so for root the folder stays as it is and Path() names /sys.
    UnwritableFolder()
    {
        if (geteuid() != 0)
            QFile::setPermissions(temporary_.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    // Gives the owner write permission back, so QTemporaryDir can remove the folder when the
    // member is destroyed right after.
    ~UnwritableFolder()
    {
        QFile::setPermissions(
            temporary_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Path() const { return geteuid() == 0 ? QStringLiteral("/sys") : temporary_.path(); }

private:
    QTemporaryDir temporary_;
};

// Each test starts with the window shown and the focus in FE1, so ExpectWindowUnchanged can check
// that the picture command hands the focus back.
class TquirbPicture : public TquirbTest {
protected:
    void SetUp() override
    {
        ShowWindow();
        Find("FE1")->setFocus();
        // An ASSERT in SetUp skips the test body; without the focus in FE1 the later focus checks
        // would prove nothing.
        ASSERT_TRUE(Find("FE1")->hasFocus());
    }

    // Compares against the start-up state: FE1's text, the result in Wert1, and the chart view's
    // buttons with the print hint closed.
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
    // One folder serves both formats, so PNG and PDF are each refused in the same place.
    const UnwritableFolder folder;
    for (const char* name : { "spektrum.png", "spektrum.pdf" }) {
        SCOPED_TRACE(name);
        const QString path = QDir(folder.Path()).filePath(QString::fromLatin1(name));
        QString told;
        // Queued before the click because the dialog is modal; BildSpeichernClick returns only
        // after the dialog and the message box have closed.
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            // Typed into the file name field, which selectFile() leaves alone once it has the
            // focus.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            // Queued inside the dialog's step, so it keeps polling past the file dialog and
            // catches the box that the failed save shows.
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
        // The message is the save's text, the path on its own line, and then the reason; the size
        // check shows the reason is not empty.
        EXPECT_GT(told.size(), QString("Das Bild wurde nicht gespeichert.\n" + path + "\n").size())
            << "a reason follows";
        EXPECT_FALSE(QFile::exists(path));
        ExpectWindowUnchanged();
    }
}

// Types the path into the save dialog once it shows and saves, as the user does with Ctrl+S.
void SaveWithCtrlS(const QString& path, QPointer<QFileDialog>* shown = nullptr)
{
    // The caller gets the dialog only on request, for a test that checks the same dialog is shown
    // on the next save.
    WhenShown<QFileDialog>([path, shown](QFileDialog& dialog) {
        if (shown)
            *shown = &dialog;
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
    // Sent to the main window, whose command runs on these keys while it is active.
    QTest::keyClick(MainWindowWidget(), Qt::Key_S, Qt::ControlModifier);
}

TEST_F(TquirbPicture, ASaveCutShortTellsTheReasonAndLeavesNoFile)
{
    for (const char* name : { "spektrum.png", "spektrum.pdf" }) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        QString told;
        {
            // Below each of the two files.
            const FileSizeLimit limit(4096);
            // Queued first because the file dialog is accepted at once and the error box follows
            // while the key press is still being handled.
            WhenShown<QMessageBox>([&](QMessageBox& box) {
                told = box.text();
                box.accept();
            });
            SaveWithCtrlS(path);
        }
        EXPECT_TRUE(told.startsWith("Das Bild wurde nicht gespeichert.\n" + path + "\n"))
            << told.toStdString();
        // An empty folder shows that a save cut short left no partial file behind.
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "neither the file nor a part of it";
        ExpectWindowUnchanged();
    }
}

TEST_F(TquirbPicture, TheSaveDialogIsShownAgainInTheFolderOfTheLastSave)
{
    QTemporaryDir folder;
    const QString first = QDir(folder.path()).filePath("erstes.png");
    QPointer<QFileDialog> firstDialog;
    SaveWithCtrlS(first, &firstDialog);
    ASSERT_TRUE(QFile::exists(first));
    // A QPointer turns null when its object is deleted, so a non-null one shows the closed dialog
    // was kept.
    ASSERT_FALSE(firstDialog.isNull()) << "kept for the next save";
    ExpectWindowUnchanged();

    QFileDialog* again = nullptr;
    QString shownIn;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        again = &dialog;
        // Read while the dialog is still shown, before reject() closes it.
        shownIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    quirb.BildSpeichernClick(quirb.ControlNamed("PaintBox1"));
    // Equal pointers show the second save reuses the first dialog object instead of building a new
    // one.
    EXPECT_EQ(again, firstDialog.data()) << "one dialog, not one for each save";
    EXPECT_EQ(shownIn, QDir(folder.path()).absolutePath());
    ExpectWindowUnchanged();
}

TEST_F(TquirbPicture, CancellingTheFileDialogWritesNothing)
{
    QTemporaryDir folder;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        // A folder and a file name are set before reject(), so only the cancel keeps the file from
        // being written.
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
        // Accepted as the Print button does; printing to the unwritable path then fails and raises
        // the box queued above.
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
        // A file name in the empty folder means any print that went ahead would leave a file
        // there, which the check below would see.
        dialog.findChild<QLineEdit*>("filename")->setText(path);
        dialog.reject();
    });
    quirb.BildDruckenClick(quirb.ControlNamed("PaintBox1"));

    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    ExpectWindowUnchanged();
}

} // namespace
