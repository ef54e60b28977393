/*
 * Replaces the application-wide widget style with Qt's "Windows" style, once the application
 * object exists.
 */
#include "toolkit/qt/desktop_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace toolkit {

void ApplyDesktopStyle()
{
    // Where no style of that name exists, create returns null and the current style stays.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
}

} // namespace toolkit
