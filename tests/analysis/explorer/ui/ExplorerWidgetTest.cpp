// The Optical Explorer as a widget beside the main window and its analysis
// windows: the Explorer items show and close it, and a bar the user moves
// redraws exactly the windows that answer the numbers the refresh table
// posts for the visible windows, each with the changed design.
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>

#include "analysis/explorer/ui/FrmExplorerDlg.h"
#include "analysis/frame/RefreshRouting.h"
#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/spot/ui/DetailSDWindow.h"
#include "analysis/spot/ui/SpotWindows.h"
#include "core/ArraySystem.h"
#include "core/DsgDataObj.h"

namespace {

using namespace framewidget;

class ExplorerWidget : public FrameWidgetTest {
protected:
    void SetUp() override
    {
        FrameWidgetTest::SetUp();
        explorer_ = new TFrmExplorerDlg(main_.get());
    }
    static TFrmAnalysis* Newest()
    {
        Settle();
        return AnalysisWindows().back();
    }
    TFrmExplorerDlg* explorer_ = nullptr;
};

TEST_F(ExplorerWidget, TheExplorerItemShowsAndClosesTheExplorer)
{
    ShowDetailSD();
    TFrmAnalysis* spots = Newest();
    EXPECT_FALSE(explorer_->isVisible()) << "made hidden";
    Item(spots, "MiExplorer")->trigger();
    Settle();
    EXPECT_TRUE(explorer_->isVisible());
    EXPECT_TRUE(Item(spots, "MiExplorer")->isChecked());
    EXPECT_EQ(explorer_->windowTitle(), "Optical Explorer");
    EXPECT_TRUE(explorer_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(explorer_->EdSurface()->maximum(), ArraySys.SurfaceCount);
    EXPECT_EQ(explorer_->pos(), QPoint(5, 70));
    // Another window's item shows the Explorer's state when it is made.
    ShowDetailSD();
    EXPECT_TRUE(Item(Newest(), "MiExplorer")->isChecked());
    Item(spots, "MiExplorer")->trigger();
    Settle();
    EXPECT_FALSE(explorer_->isVisible());
    EXPECT_NE(FindFormByClass<TFrmExplorerDlg>(), nullptr) << "closing hides it";
}

TEST_F(ExplorerWidget, ABarMovedRedrawsExactlyTheWindowsTheTableNames)
{
    ShowDetailSD();
    TFrmAnalysis* spots = Newest();
    ShowCombPlot();
    TFrmAnalysis* comb = Newest();
    ShowSSvsFocus();
    TFrmAnalysis* versus = Newest();
    TFrmAnalysis* plot = Open(TestKind);    // answers 0x08
    TFrmAnalysis* other = Open(OtherKind);  // answers 0x0F, which the Explorer never posts
    explorer_->show();
    Settle();
    explorer_->EdSurface()->setValue(3);
    Settle();

    const qint64 spotPicture = spots->Image()->Picture().cacheKey();
    const qint64 combPicture = comb->Image()->Picture().cacheKey();
    const qint64 versusPicture = versus->Image()->Picture().cacheKey();
    const int plotDrawings = Plot(plot).Drawings, otherDrawings = Plot(other).Drawings;
    QScrollBar* radius = explorer_->Bar(TExplorerBar::R);
    radius->setValue(radius->value() - 300);
    EXPECT_EQ(explorer_->findChild<QLabel*>("LbVar")->text(), "r[3]");
    Settle();
    EXPECT_DOUBLE_EQ(main_->CurrentDesign().Surfaces.GetItem(3)->Radius, radius->value() / 100.0);
    // Detail, combination and the test window at 0x08 redraw once each, with the new radius.
    EXPECT_NE(spots->Image()->Picture().cacheKey(), spotPicture);
    EXPECT_DOUBLE_EQ(spots->Window().Design().Surfaces.GetItem(3)->Radius, radius->value() / 100.0);
    EXPECT_NE(comb->Image()->Picture().cacheKey(), combPicture);
    EXPECT_EQ(Plot(plot).Drawings - plotDrawings, 1) << "one 0x08 for the one detail window";
    EXPECT_EQ(Plot(other).Drawings, otherDrawings);
    EXPECT_EQ(versus->Image()->Picture().cacheKey(), versusPicture) << "0x0F is answered, never posted";

    // A locked window stays as it is.
    Item(spots, "MiLock")->trigger();
    const qint64 locked = spots->Image()->Picture().cacheKey();
    radius->setValue(radius->value() - 300);
    Settle();
    EXPECT_EQ(spots->Image()->Picture().cacheKey(), locked);
    EXPECT_EQ(Plot(plot).Drawings - plotDrawings, 2) << "the locked window is still visible: 0x08 is posted";
}

TEST_F(ExplorerWidget, PositionsSetByTheProgramRunNothingAndRestoreReadsTheFile)
{
    ShowDetailSD();
    TFrmAnalysis* spots = Newest();
    explorer_->show();
    Settle();
    explorer_->EdSurface()->setValue(2);
    Settle();
    const qint64 picture = spots->Image()->Picture().cacheKey();
    explorer_->FormActivate();
    Settle();
    EXPECT_EQ(spots->Image()->Picture().cacheKey(), picture) << "loading positions posts nothing";

    QScrollBar* height = explorer_->Bar(TExplorerBar::H);
    const int before = height->value();
    height->setValue(250);
    Settle();
    EXPECT_DOUBLE_EQ(main_->CurrentDesign().Surfaces.GetItem(2)->SemiDiameter, 2.5);
    explorer_->BtRestoreClick();
    Settle();
    EXPECT_EQ(height->value(), before) << "the design as its file has it";
    EXPECT_EQ(explorer_->findChild<QLabel*>("LbVar")->text(), "");
}

}  // namespace
