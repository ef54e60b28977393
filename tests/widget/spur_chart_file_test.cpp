#include "plan_window/spur_chart_file.h"
#include "tests/widget/file_size_limit.h"
#include "tests/widget/plan_chart_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <vector>

namespace plan_window {
namespace {

using namespace plan_chart_testing;

// A PDF file as a viewer shows it at 96 dots an inch, a pixel of the chart for each 3/4 point.
QImage RenderedPdf(const QString& pdf)
{
    const QString stem = pdf.chopped(4) + QStringLiteral("-rendered");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, stem });
    EXPECT_TRUE(pdftoppm.waitForFinished(30000));
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
}

// A column covered by the forbidden shading for the most part, and one it does not touch: the
// shading is the only colour that is not grey.
bool IsShaded(const QColor& c)
{
    return c.red() - c.green() >= 20;
}
bool IsUnshaded(const QColor& c)
{
    return std::abs(c.red() - c.green()) <= 3 && std::abs(c.green() - c.blue()) <= 3;
}
// The strips of order 5, in an olive: red and green alike, much more than blue.
bool IsOrderFiveStrip(const QColor& c)
{
    return c.red() - c.blue() >= 25 && std::abs(c.red() - c.green()) <= 6;
}

class SpurChartFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    const analysis::SpurChart chart_ = ChartOf(ConverterExample);
    const ChartScene scene_ { WholeView(chart_), 112.5 };

private:
    QTemporaryDir folder_;
};

TEST_F(SpurChartFile, APngHoldsTheChartsPixels)
{
    const QSize size(900, 560);
    ASSERT_EQ(WriteSpurChart(chart_, scene_, Path("plan.png"), size), std::nullopt);
    const QImage written(Path("plan.png"));
    const QImage painted = SpurChartImage(chart_, scene_, size);
    ASSERT_EQ(written.size(), size);
    EXPECT_TRUE(written.convertToFormat(QImage::Format_ARGB32)
        == painted.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(SpurChartFile, TheQuestionsFileHasTheDefaultSizeTheWholeRangeAndTheQuestionAsTitle)
{
    ASSERT_EQ(WriteSpurChart(PlanQuestion(ConverterExample), Path("plan.PNG")), std::nullopt);
    const QImage written = QImage(Path("plan.PNG")).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(written.size(), DefaultChartSize);
    // Below the title line lies the untitled chart of the size less the line, pixel for pixel.
    const QSize chartSize = DefaultChartSize - QSize(0, TitleHeight);
    const QImage untitled = SpurChartImage(chart_, { WholeView(chart_), std::nullopt }, chartSize)
                                .convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(written.copy(QRect(QPoint(0, TitleHeight), chartSize)) == untitled);
    EXPECT_EQ(ChartTitle(ConverterExample),
        "quirnax --plan 100:130 144:146 --band 28:30 --order 5 --wanted \"f2 - f1\" --search f1");
    bool titled = false;
    for (int x = 0; x < written.width() && !titled; ++x)
        titled = written.pixelColor(x, TitleHeight / 2).value() < 128;
    EXPECT_TRUE(titled) << "no text in the title line";
    // The whole range at 1280x776, worked out as below: 129 to 130 MHz, forbidden, lie from
    // column 74 + (129 - 99.1) * 1188 / 31.8 = 1191.02 to 1228.38.
    const int row = TitleHeight + 40;
    EXPECT_TRUE(IsUnshaded(written.pixelColor(1190, row)));
    EXPECT_TRUE(IsShaded(written.pixelColor(1191, row)));
    EXPECT_TRUE(IsShaded(written.pixelColor(1227, row)));
    EXPECT_TRUE(IsUnshaded(written.pixelColor(1229, row)));

    // SVG and PDF carry the question as the document's title too.
    ASSERT_EQ(WriteSpurChart(PlanQuestion(ConverterExample), Path("plan.svg")), std::nullopt);
    QFile svg(Path("plan.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(
        "<title>quirnax --plan 100:130 144:146 --band 28:30 --order 5 --wanted \"f2 - f1\" "
        "--search f1</title>"));
}

TEST_F(SpurChartFile, SvgAndPdfShowTheSamePicture)
{
    const QSize size(1280, 800);
    ASSERT_EQ(WriteSpurChart(chart_, scene_, Path("plan.svg"), size), std::nullopt);
    ASSERT_EQ(WriteSpurChart(chart_, scene_, Path("plan.pdf"), size), std::nullopt);

    QSvgRenderer svg(Path("plan.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 1280, 800));
    QImage rendered(size, QImage::Format_ARGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    EXPECT_TRUE(IsReddish(PixelAt(rendered, chart_, scene_.view, 106.3, 5.3)));
    EXPECT_TRUE(IsGrey(PixelAt(rendered, chart_, scene_.view, 118.3, 29)));
    EXPECT_TRUE(IsWhite(PixelAt(rendered, chart_, scene_.view, 118.3, 15.3)));

    const QImage pdf = RenderedPdf(Path("plan.pdf"));
    ASSERT_EQ(pdf.size(), size) << "a pixel is 3/4 of a point";
    EXPECT_TRUE(IsReddish(PixelAt(pdf, chart_, scene_.view, 106.3, 5.3)));
    EXPECT_TRUE(IsGrey(PixelAt(pdf, chart_, scene_.view, 118.3, 29)));
    EXPECT_TRUE(IsWhite(PixelAt(pdf, chart_, scene_.view, 118.3, 15.3)));
}

// The worked examples at 1000x640 pixels, their columns and rows worked out by hand from the
// chart's layout: the plot from x = 74 to 982 (74 pixels left for the axis, 18 right) and from
// y = 34 (the legend's one line, 10 + 18 pixels, and 6 more) to 584 (56 pixels below it); x the
// searched range with 3 % of its width on each side, y from 0 to 1.5 times the channel's top.
// The converter: x from 99.1 to 130.9 MHz, 908 / 31.8 pixels a MHz; y from 0 to 45 MHz, 550 / 45
// pixels a MHz. The receiver: x from -3.17 to 144.17 MHz, 908 / 147.34 pixels a MHz.
struct ShadedColumns {
    const char* name;
    int unshadedLeft;
    int firstShaded;
    int lastShaded;
    int unshadedRight;
};

struct WorkedChart {
    const char* name;
    analysis::SpurChart chart;
    int row; // where nothing else lies beside the ranges' ends
    std::vector<ShadedColumns> ranges;
};

std::vector<WorkedChart> WorkedCharts()
{
    return {
        { "converter", ChartOf(ConverterExample), 40,
            {
                // 316/3 to 322/3 MHz: columns 251.98 to 309.09.
                { "from 316/3 to 322/3", 251, 252, 308, 310 },
                // 129 to 130 MHz: columns 927.75 to 956.30.
                { "from 129 to 130", 926, 928, 955, 957 },
            } },
        { "receiver", ChartOf(ReceiverExample), 40,
            {
                // 1 to 15/4 MHz: columns 99.70 to 116.65.
                { "from 1 to 15/4", 98, 100, 115, 117 },
                // 187/4 to 599/12 MHz: columns 381.64 to 401.15.
                { "from 187/4 to 599/12", 380, 382, 400, 402 },
                // 71 to 74 MHz: columns 531.08 to 549.57.
                { "from 71 to 74", 530, 531, 548, 550 },
            } },
    };
}

void ExpectWorkedPixels(const QImage& image, const WorkedChart& worked)
{
    ASSERT_EQ(image.size(), QSize(1000, 640));
    for (const ShadedColumns& range : worked.ranges) {
        SCOPED_TRACE(range.name);
        const auto at = [&](int column) { return image.pixelColor(column, worked.row); };
        EXPECT_TRUE(IsUnshaded(at(range.unshadedLeft)))
            << ::testing::PrintToString(at(range.unshadedLeft));
        EXPECT_TRUE(IsShaded(at(range.firstShaded)))
            << ::testing::PrintToString(at(range.firstShaded));
        EXPECT_TRUE(IsShaded(at(range.lastShaded)))
            << ::testing::PrintToString(at(range.lastShaded));
        EXPECT_TRUE(IsUnshaded(at(range.unshadedRight)))
            << ::testing::PrintToString(at(range.unshadedRight));
    }
    if (std::string_view(worked.name) != "converter")
        return;
    // 3*f1 - 2*f2 at F1 = 102 MHz (column 156.81) runs from 14 MHz (row 412.89) to 18 MHz
    // (row 364.00); the strip's edges are lines of a pixel that rise 1.28 rows a column, so in
    // column 156, from 101.97 to 102.01 MHz, the upper one crosses rows 363.75 to 365.04 and the
    // lower one rows 412.64 to 413.93; rows 361 and 417 outside them show the background (a PDF
    // viewer smooths the edges over a row further).
    const int column = 156;
    for (int row : { 364, 390, 412 })
        EXPECT_TRUE(IsOrderFiveStrip(image.pixelColor(column, row)))
            << "row " << row << " " << ::testing::PrintToString(image.pixelColor(column, row));
    for (int row : { 361, 417 })
        EXPECT_TRUE(IsWhite(image.pixelColor(column, row)))
            << "row " << row << " " << ::testing::PrintToString(image.pixelColor(column, row));
}

TEST_F(SpurChartFile, PngAndPdfShowTheRangesAndTracesWhereTheyLie)
{
    for (const WorkedChart& worked : WorkedCharts()) {
        SCOPED_TRACE(worked.name);
        const ChartScene scene { WholeView(worked.chart), std::nullopt };
        ASSERT_EQ(
            WriteSpurChart(worked.chart, scene, Path("plan.png"), QSize(1000, 640)), std::nullopt);
        ASSERT_EQ(
            WriteSpurChart(worked.chart, scene, Path("plan.pdf"), QSize(1000, 640)), std::nullopt);
        {
            SCOPED_TRACE("PNG");
            ExpectWorkedPixels(QImage(Path("plan.png")), worked);
        }
        {
            SCOPED_TRACE("PDF");
            ExpectWorkedPixels(RenderedPdf(Path("plan.pdf")), worked);
        }
    }
}

TEST_F(SpurChartFile, AWriteCutShortFailsAndLeavesNoFile)
{
    for (const char* name : { "plan.png", "plan.svg", "plan.pdf" }) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        std::optional<std::string> failure;
        {
            // Below each of the three files.
            const FileSizeLimit limit(4096);
            failure = WriteSpurChart(chart_, scene_, path, QSize(1280, 800));
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_FALSE(failure->empty());
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "neither the file nor a part of it";
    }
}

TEST_F(SpurChartFile, AFileThatCannotBeWrittenIsNotWrittenAtAll)
{
    struct Case {
        const char* name;
        QString path;
        QSize size;
    };
    const Case cases[] = {
        { "a name of no known kind", Path("plan.jpg"), QSize(100, 100) },
        { "a folder that is not there", Path("missing/plan.png"), QSize(100, 100) },
        { "an empty picture", Path("empty.png"), QSize(0, 100) },
        { "a picture too large", Path("huge.svg"), QSize(20000, 100) },
    };
    for (const Case& c : cases) {
        const std::optional<std::string> failure = WriteSpurChart(chart_, scene_, c.path, c.size);
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_FALSE(failure->empty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(c.path)) << c.name;
    }
    // A refused question is told apart from a file that failed.
    analysis::ConverterQuestion reversed = ConverterExample;
    reversed.f1 = { 150, 160 };
    const auto refused = WriteSpurChart(PlanQuestion(reversed), Path("refused.png"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(std::get<analysis::PlanRefusal>(*refused), analysis::PlanRefusal::F1NotBelowF2);
    EXPECT_FALSE(QFileInfo::exists(Path("refused.png")));
}

} // namespace
} // namespace plan_window
