// An analysis window on a screen of device pixel ratio 2 draws its picture
// with twice the pixels each way, not as the doubled picture, and keeps
// its size on the screen. The program is started once more for that, as a
// scale factor of 2 makes it: QT_SCALE_FACTOR=2.
#include <QProcess>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/spot/ui/DetailSDWindow.h"

namespace {

using namespace framewidget;

class PlotPixelRatio : public FrameWidgetTest {};

// Run by the test below in a program of scale factor 2 only.
TEST_F(PlotPixelRatio, DISABLED_AtScaleFactorTwo)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    ShowDetailSD();
    Settle();
    TFrmAnalysis* form = AnalysisWindows().back();
    const TPlotImage* image = form->Image();
    const QSize picture(DefaultPictureSize.Width, DefaultPictureSize.Height);
    EXPECT_EQ(image->size(), picture);
    EXPECT_EQ(const_cast<TPlotImage*>(image)->Image().size(), 2 * picture);
    EXPECT_EQ(image->Picture().size(), picture);
    // Some 2 x 2 block is not of one colour: the strokes are finer.
    const QImage& fine = const_cast<TPlotImage*>(image)->Image();
    bool finer = false;
    for (int y = 0; y + 1 < fine.height() && !finer; y += 2)
        for (int x = 0; x + 1 < fine.width() && !finer; x += 2)
            finer = fine.pixel(x, y) != fine.pixel(x + 1, y + 1) || fine.pixel(x, y) != fine.pixel(x + 1, y);
    EXPECT_TRUE(finer);
}

TEST(PlotPixelRatioScreen, TheWindowsPictureHasTheScreensPixels)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", "2");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", "--gtest_filter=PlotPixelRatio.DISABLED_AtScaleFactorTwo"});
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(program.readAll());
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
