/*
 * Hands the image to the clipboard object of the Qt application.
 */
#include "toolkit/qt/picture_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {

void CopyToClipboard(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace toolkit
