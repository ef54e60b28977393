#include "toolkit/qt/message_box.h"

#include "toolkit/qt/qt_translation.h"
#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/window_frame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

constexpr int TextPixelSize = 11;

// Qt would centre the box over its parent; it belongs in the middle of the screen.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Comes before the box is mapped, once its size is settled.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        CentreWithFrame(*this);
    }
};

} // namespace

void ShowMessageBox(QWidget* parent, const QString& text)
{
    InstallQtTranslation();
    ScreenCentredMessageBox box(parent);
    box.setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setFont(ToQFont("Arial", TextPixelSize, true));
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace toolkit
