/*
 * Writes a spur chart to a PNG, SVG or PDF file, choosing the format by the file's extension. The
 * name and size are checked first. EncodedChart then builds the whole file in memory, and it is
 * written in one go only when encoding succeeded, so a failed encoding writes nothing. The
 * question overload first makes the chart, and a planner refusal is passed back unchanged. Success
 * returns nothing; otherwise the result holds a reason.
 */
#include "plan_window/spur_chart_file.h"

#include "analysis/plan_command.h"
#include "toolkit/qt/whole_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <variant>

namespace plan_window {

namespace {

// Larger pictures are refused rather than left to fail on memory.
constexpr int LargestSide = 16384;
// SVG and PDF files have 96 units an inch, as a screen: a unit is a pixel of the PNG.
constexpr int UnitsPerInch = 96;
// A 960-unit side gives 960 × 72 / 96 = 720 points, which is 10 inches.
constexpr double PointsPerInch = 72;
const QString Creator = QStringLiteral("quirnax");

// The document's title: the question where the picture names it.
QString DocumentTitle(const ChartScene& scene)
{
    // An empty title falls back to "Frequenzplan".
    return scene.title.isEmpty() ? QStringLiteral("Frequenzplan") : scene.title;
}

enum class FileKind { Png, Svg, Pdf };

// The match ignores case, so "Plan.PDF" is a PDF; any other ending gives nothing.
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

// The picture's bytes, made in memory where nothing fails midway; the reason where they cannot
// be made.
using Encoded = std::variant<QByteArray, std::string>;
using namespace std::string_literals;

Encoded EncodedPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into bytes, so success returns everything that was encoded.
    if (!image.save(&buffer, "PNG"))
        return "cannot encode the chart as PNG"s;
    return bytes;
}

Encoded EncodedSvg(const analysis::SpurChart& chart, const ChartScene& scene, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit equal one picture pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(UnitsPerInch);
    generator.setTitle(DocumentTitle(scene));
    generator.setDescription(Creator);
    QPainter painter;
    if (!painter.begin(&generator))
        return "cannot start the SVG document"s;
    PaintSpurChart(painter, QSizeF(size), chart, scene);
    if (!painter.end())
        return "cannot finish the SVG document"s;
    return bytes;
}

Encoded EncodedPdf(const analysis::SpurChart& chart, const ChartScene& scene, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(Creator);
    writer.setTitle(DocumentTitle(scene));
    const QSizeF points = QSizeF(size) * (PointsPerInch / UnitsPerInch);
    writer.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
    // At 96 units an inch, painting in picture units fills the page made from the point size above
    // exactly.
    writer.setResolution(UnitsPerInch);
    QPainter painter;
    if (!painter.begin(&writer))
        return "cannot start the PDF document"s;
    PaintSpurChart(painter, QSizeF(size), chart, scene);
    if (!painter.end())
        return "cannot finish the PDF document"s;
    return bytes;
}

Encoded EncodedChart(
    FileKind kind, const analysis::SpurChart& chart, const ChartScene& scene, QSize size)
{
    switch (kind) {
    case FileKind::Png:
        return EncodedPng(SpurChartImage(chart, scene, size));
    case FileKind::Svg:
        return EncodedSvg(chart, scene, size);
    case FileKind::Pdf:
        // Pdf breaks out of the switch to the return below, so the function returns on every path.
        break;
    }
    return EncodedPdf(chart, scene, size);
}

} // namespace

QString ChartTitle(const analysis::PlanQuestion& question)
{
    return QString::fromStdString(analysis::PlanCommandLine(question));
}

std::optional<ChartFileFailure> WriteSpurChart(const analysis::PlanQuestion& question,
    const QString& path, QSize size, std::optional<double> cursor)
{
    auto chart = analysis::SpurChartOf(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&chart))
        return *refusal;
    const analysis::SpurChart& made = std::get<analysis::SpurChart>(chart);
    // The scene shows the whole chart, the given cursor, and the question's command line as its
    // title.
    const ChartScene scene { WholeView(made), cursor, ChartTitle(question) };
    if (auto failure = WriteSpurChart(made, scene, path, size))
        return *failure;
    return std::nullopt;
}

std::optional<std::string> WriteSpurChart(
    const analysis::SpurChart& chart, const ChartScene& scene, const QString& path, QSize size)
{
    const std::optional<FileKind> kind = KindOf(path);
    if (!kind)
        return "the file name ends in none of .png, .svg and .pdf";
    // Each side must be from 1 to 16384 inclusive: 0x100 is refused, while 16384x16384 is
    // accepted.
    if (size.width() < 1 || size.height() < 1 || size.width() > LargestSide
        || size.height() > LargestSide)
        return "the size is not from 1x1 to " + std::to_string(LargestSide) + "x"
            + std::to_string(LargestSide) + " pixels";
    const Encoded encoded = EncodedChart(*kind, chart, scene, size);
    if (const auto* failure = std::get_if<std::string>(&encoded))
        return *failure;
    // The file is written only once the bytes are complete; a write failure comes back as its
    // message.
    if (const auto failure = toolkit::WriteWholeFile(path, std::get<QByteArray>(encoded)))
        return failure->toStdString();
    return std::nullopt;
}

} // namespace plan_window
