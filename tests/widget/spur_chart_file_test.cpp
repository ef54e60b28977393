#include "plan_window/spur_chart_file.h"
#include "tests/widget/plan_chart_support.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace plan_window {
namespace {

using namespace plan_chart_testing;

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

TEST_F(SpurChartFile, TheQuestionsFileHasTheDefaultSizeAndTheWholeRange)
{
    ASSERT_EQ(WriteSpurChart(PlanQuestion(ConverterExample), Path("plan.PNG")), std::nullopt);
    const QImage written(Path("plan.PNG"));
    EXPECT_EQ(written.size(), DefaultChartSize);
    const QImage painted
        = SpurChartImage(chart_, { WholeView(chart_), std::nullopt }, DefaultChartSize);
    EXPECT_TRUE(written.convertToFormat(QImage::Format_ARGB32)
        == painted.convertToFormat(QImage::Format_ARGB32));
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

    QFile pdf(Path("plan.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 960.000000 600.000000]"))
        << "a pixel is 3/4 of a point";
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
