#include "plan_window/spur_chart_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <functional>

namespace plan_window {

namespace {

// Larger pictures are refused rather than left to fail on memory.
constexpr int LargestSide = 16384;
// SVG and PDF files have 96 units an inch, as a screen: a unit is a pixel of the PNG.
constexpr int UnitsPerInch = 96;
constexpr double PointsPerInch = 72;
const QString Creator = QStringLiteral("quirnax");

enum class FileKind { Png, Svg, Pdf };

std::optional<FileKind> KindOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return FileKind::Png;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return FileKind::Svg;
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return FileKind::Pdf;
    return std::nullopt;
}

// Opens the file, lets write fill it, and commits it; the reason where any step fails.
std::optional<std::string> Written(
    const QString& path, const std::function<std::optional<std::string>(QSaveFile&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    if (auto failure = write(file)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}

std::optional<std::string> WritePng(const QImage& image, QSaveFile& file)
{
    if (!image.save(&file, "PNG"))
        return file.errorString().isEmpty() ? "cannot encode the chart as PNG"
                                            : file.errorString().toStdString();
    return std::nullopt;
}

std::optional<std::string> WriteSvg(
    const analysis::SpurChart& chart, const ChartScene& scene, QSize size, QSaveFile& file)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(UnitsPerInch);
    generator.setTitle(QStringLiteral("Frequenzplan"));
    generator.setDescription(Creator);
    QPainter painter;
    if (!painter.begin(&generator))
        return "cannot start the SVG document";
    PaintSpurChart(painter, QSizeF(size), chart, scene);
    if (!painter.end())
        return "cannot finish the SVG document";
    return file.error() == QFileDevice::NoError ? std::nullopt
                                                : std::optional(file.errorString().toStdString());
}

std::optional<std::string> WritePdf(
    const analysis::SpurChart& chart, const ChartScene& scene, QSize size, QSaveFile& file)
{
    QPdfWriter writer(&file);
    writer.setCreator(Creator);
    writer.setTitle(QStringLiteral("Frequenzplan"));
    const QSizeF points = QSizeF(size) * (PointsPerInch / UnitsPerInch);
    writer.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(UnitsPerInch);
    QPainter painter;
    if (!painter.begin(&writer))
        return "cannot start the PDF document";
    PaintSpurChart(painter, QSizeF(size), chart, scene);
    if (!painter.end())
        return "cannot finish the PDF document";
    return file.error() == QFileDevice::NoError ? std::nullopt
                                                : std::optional(file.errorString().toStdString());
}

} // namespace

std::optional<ChartFileFailure> WriteSpurChart(const analysis::PlanQuestion& question,
    const QString& path, QSize size, std::optional<double> cursor)
{
    auto chart = analysis::SpurChartOf(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&chart))
        return *refusal;
    const analysis::SpurChart& made = std::get<analysis::SpurChart>(chart);
    if (auto failure = WriteSpurChart(made, { WholeView(made), cursor }, path, size))
        return *failure;
    return std::nullopt;
}

std::optional<std::string> WriteSpurChart(
    const analysis::SpurChart& chart, const ChartScene& scene, const QString& path, QSize size)
{
    const std::optional<FileKind> kind = KindOf(path);
    if (!kind)
        return "the file name ends in none of .png, .svg and .pdf";
    if (size.width() < 1 || size.height() < 1 || size.width() > LargestSide
        || size.height() > LargestSide)
        return "the size is not from 1x1 to " + std::to_string(LargestSide) + "x"
            + std::to_string(LargestSide) + " pixels";
    switch (*kind) {
    case FileKind::Png: {
        const QImage image = SpurChartImage(chart, scene, size);
        return Written(path, [&](QSaveFile& file) { return WritePng(image, file); });
    }
    case FileKind::Svg:
        return Written(path, [&](QSaveFile& file) { return WriteSvg(chart, scene, size, file); });
    case FileKind::Pdf:
        break;
    }
    return Written(path, [&](QSaveFile& file) { return WritePdf(chart, scene, size, file); });
}

} // namespace plan_window
