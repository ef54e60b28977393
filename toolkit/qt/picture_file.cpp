#include "toolkit/qt/picture_file.h"

#include "toolkit/qt/page_picture.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace toolkit {

namespace {

constexpr double ScreenPixelsPerInch = 96;
constexpr double PointsPerInch = 72;

QPageLayout PictureSizedPage(const QImage& image)
{
    const QSizeF points = image.deviceIndependentSize() * (PointsPerInch / ScreenPixelsPerInch);
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF());
}

} // namespace

std::optional<QString> SavePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return file.errorString().isEmpty() ? QStringLiteral("cannot encode the picture as PNG")
                                            : file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> SavePdf(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("quirnax"));
        writer.setPageLayout(PictureSizedPage(image));
        // Qt rounds the page up to whole points; the picture keeps its exact size from the top
        // left corner, which a viewer at 96 pixels an inch shows pixel for pixel.
        writer.setResolution(int(ScreenPixelsPerInch));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return QStringLiteral("cannot start the PDF document");
        }
        PaintPictureOnPage(painter, QRect(QPoint(), image.deviceIndependentSize().toSize()), image);
        painter.end();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace toolkit
