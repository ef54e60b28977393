#include "toolkit/qt/desktop_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace toolkit {

void ApplyDesktopStyle()
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

} // namespace toolkit
