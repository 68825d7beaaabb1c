// The optimization window on the main window's Cooke triplet: its settings
// go to the settings and the variable flags, Optimize improves a perturbed
// design and leaves the result in it, Terminate ends a run between passes,
// and the thumbnails answer the cursor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>

#include "app/DataModule.h"
#include "app/editors/EditorFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "app/optimize/ui/OptimizeDlg.h"
#include "app/optimize/ui/Thumbnail.h"
#include "app/ui/FrmMain.h"
#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/OptToolsState.h"

namespace fs = std::filesystem;
using namespace editorfixture;

namespace {

// Holds a main window with the triplet loaded and the optimization window built on it. A run works
// on global state (settings, arrays, selection, report), so the fixture saves those globals and
// puts them back after each test.
class OptimizeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        fs::create_directory_symlink(ShippedData() + "GlassCat", folder_ + "GlassCat");
        fs::create_directory(folder_ + "Examples");
        main_ = std::make_unique<TFrmMain>();
        DM().DMCreate();
        main_->show();
        const std::string file = folder_ + "Examples/CookeTriplet.dsg";
        fs::copy_file(ShippedData() + "Examples/CookeTriplet.dsg", file, fs::copy_options::overwrite_existing);
        main_->OpenDesign(file);
        QApplication::processEvents();
        // Fixed starting settings, made before the window is built, so that a test does not depend
        // on the defaults or on what ran earlier.
        Cfg.MeritFunction = 0;
        Cfg.RayPattern = 0;
        Cfg.Variables = 1;
        Cfg.Iteration = 1;
        dlg_ = std::make_unique<TFrmOptimizeDlg>(main_.get());
        TestUi().Reset();
    }
    void TearDown() override
    {
        TestUi().OnModal = nullptr;
        TestUi().OnProcessMessages = nullptr;
        TestUi().Reset();
        // The window was given the main window when it was built, so it goes first and never
        // outlives it. The globals are restored only after both are gone, so nothing the
        // destructors do can overwrite them.
        dlg_.reset();
        main_.reset();
        Globals.DesignModified = false;
        Globals.OptTerminate = false;
        Globals.OptReport = report_;
        OptTools = opt_;
        Cfg = cfg_;
        ArraySys = *arrays_;
        Selection = selection_;
        fs::remove_all(folder_ + "GlassCat");
        fs::remove_all(folder_ + "Examples");
    }

    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // The first radius 1 mm off; the radii the variables (Group, r only).
    void Perturb()
    {
        Design().Surfaces.GetItem(1)->Radius += 1;
        // The handler is called directly, so the controls are filled without the window being
        // shown. The group button is clicked before the box is checked, because choosing Group
        // starts with the boxes cleared.
        dlg_->FormShow();
        dlg_->RbVar(1)->click();
        dlg_->CbGroup(1)->setChecked(true);
    }
    // std::stod throws on text that does not begin with a number, so an empty read-out fails the
    // test and is not taken for zero.
    double Shown(const char* name) { return std::stod(dlg_->Readout(name)->text().toStdString()); }

    std::string folder_;
    std::unique_ptr<TFrmMain> main_;
    std::unique_ptr<TFrmOptimizeDlg> dlg_;
    // These initializers run when the fixture is constructed, ahead of SetUp, and so catch the
    // globals before the tests change them.
    TConfig cfg_ = Cfg;
    TOptToolsState opt_ = OptTools;
    TSelectionSlots selection_ = Selection;
    std::vector<std::string> report_ = Globals.OptReport;
    // Kept on the heap because the arrays are too large for a comfortable stack copy.
    std::unique_ptr<TArraySystem> arrays_ = std::make_unique<TArraySystem>(ArraySys);
};

TEST_F(OptimizeWindow, SettingsGoToTheSettingsAndTheVariableFlags)
{
    // Pattern 1 belongs to neither radio button, so both stay unchecked and saving the controls
    // must not replace it.
    Cfg.RayPattern = 1;
    Cfg.Tio = 15;
    Cfg.Nzo = 3;
    dlg_->FormShow();
    EXPECT_EQ(dlg_->windowTitle(), "Optimization Settings");
    EXPECT_FALSE(dlg_->RbPolar()->isChecked());
    EXPECT_FALSE(dlg_->RbRect()->isChecked());
    EXPECT_EQ(dlg_->LbTotalRays()->text(), "Total 96 rays");
    EXPECT_EQ(dlg_->Readout("LbStatusVal")->text(), "Optimize");
    EXPECT_FALSE(dlg_->Button("BtTerminate")->isEnabled());
    EXPECT_FALSE(dlg_->Button("BtReport")->isEnabled());
    EXPECT_EQ(dlg_->ComboFLD()->itemText(dlg_->ComboFLD()->count() - 1), "All");

    // A pattern neither button names stays as it is.
    dlg_->RbVar(0)->click();
    // With all variables chosen the group boxes show what is included but cannot be changed.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(dlg_->CbGroup(k)->isChecked() && !dlg_->CbGroup(k)->isEnabled()) << k;
    dlg_->ControlsToSettings();
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_EQ(Cfg.Variables, 0);
    // Surfaces count from one, so the count is also the index of the last one, the image.
    const int image = ArraySys.SurfaceCount;
    // Choosing everything still leaves some flags off: the first surface gets no thickness
    // variable while the image surface does, and for the radii it is the other way round.
    EXPECT_EQ(ArraySys.VarThickness[1], 0);
    EXPECT_EQ(ArraySys.VarThickness[image], 1);
    EXPECT_EQ(ArraySys.VarRadius[1], 1);
    EXPECT_EQ(ArraySys.VarRadius[image], 0);  // the plane image surface
    EXPECT_EQ(ArraySys.VarConic[3], 1);

    dlg_->RbVar(1)->click();
    EXPECT_FALSE(dlg_->CbGroup(3)->isChecked());
    dlg_->CbGroup(3)->setChecked(true);
    dlg_->ControlsToSettings();
    // The flags were 1 from the previous choice, so a zero here shows that they are rewritten as a
    // whole and not merely added to.
    EXPECT_EQ(ArraySys.VarRadius[1], 0);
    EXPECT_EQ(ArraySys.VarThickness[2], 1);

    // The wavefront kinds sample polar only.
    dlg_->ComboMFType()->setCurrentIndex(3);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand.
    emit dlg_->ComboMFType()->activated(3);
    EXPECT_TRUE(dlg_->RbPolar()->isChecked());
    EXPECT_FALSE(dlg_->RbRect()->isEnabled());
}

TEST_F(OptimizeWindow, CustomWithoutFlagsHasNoVariables)
{
    Cfg.Variables = 2;
    dlg_->FormShow();
    // The arrays are filled from the design first and the flags cleared afterwards, so whatever
    // the fill leaves in them is gone. Setting 2 takes the flags as they stand, and with all at
    // zero there is nothing to vary.
    FillArraySystem(Design());
    ArraySys.VarRadius.fill(0);
    ArraySys.VarConic.fill(0);
    ArraySys.VarThickness.fill(0);
    dlg_->Button("BtOptimize")->click();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Info [ Information] No Optimization Variables!"});
    // A refused start must leave the buttons as before it, or the window could not be used again.
    EXPECT_TRUE(dlg_->Button("BtOptimize")->isEnabled());
    EXPECT_FALSE(dlg_->Button("BtTerminate")->isEnabled());
}

TEST_F(OptimizeWindow, OnlyLocalSearchRuns)
{
    // A search kind other than the local one is answered with a message instead of a run.
    Cfg.Optimization = 1;
    dlg_->FormShow();
    dlg_->Button("BtOptimize")->click();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Info [ Information] Only Local Search supported!"});
}

TEST_F(OptimizeWindow, APerturbedTripletImprovesAndTheResultIsInTheDesign)
{
    Perturb();
    const float start = CalcMerit(Design());
    dlg_->Button("BtOptimize")->click();
    EXPECT_TRUE(Boxes().empty());
    const float end = CalcMerit(Design());
    // Merit is better when smaller; the run has to at least halve it. Both figures are calculated
    // from the design, so the improvement must have arrived there and not just in the arrays.
    EXPECT_LT(end, 0.5 * start);
    // The read-out is rounded to eight decimals, hence the tolerance of 1e-8.
    EXPECT_NEAR(Shown("LbMFVal"), end, 1e-8);
    EXPECT_GT(std::stoi(dlg_->Readout("LbIterVal")->text().toStdString()), 0);
    EXPECT_NE(Design().Surfaces.GetItem(1)->Radius, 23.01359);
    EXPECT_TRUE(dlg_->Button("BtReport")->isEnabled());
    EXPECT_TRUE(dlg_->Button("BtOptimize")->isEnabled());
    EXPECT_FALSE(dlg_->Button("BtTerminate")->isEnabled());

    dlg_->Button("BtReport")->click();
    auto* viewer = FindFormByClass<TFrmTextViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->windowTitle().startsWith("Optimization Data"));
}

TEST_F(OptimizeWindow, TerminateEndsTheRunBetweenPassesWithTheShownMerit)
{
    Perturb();
    const float start = CalcMerit(Design());
    Cfg.Iteration = 3;  // automatic
    // The mode is set in the combo box as well as in the settings, so the two agree whichever of
    // them is read when the run starts.
    dlg_->ComboIteration()->setCurrentIndex(3);
    // Shown, so the passes repaint it while they run.
    dlg_->show();
    int pumps = 0;
    bool enabledDuringRun = true;
    // The run calls this in place of the message pump, so it executes inside the click on Optimize
    // further down. The third call looks at the buttons and then presses Terminate as a user
    // would.
    TestUi().OnProcessMessages = [&] {
        QApplication::processEvents();
        if (++pumps == 3) {
            enabledDuringRun = dlg_->Button("BtTerminate")->isEnabled() && !dlg_->Button("BtExit")->isEnabled();
            dlg_->Button("BtTerminate")->click();
        }
    };
    dlg_->Button("BtOptimize")->click();
    EXPECT_TRUE(enabledDuringRun);
    // The click lands in the third pump, and the run ends with its iteration count at 2.
    EXPECT_EQ(OptTools.OptIteration, 2);
    EXPECT_EQ(dlg_->Readout("LbStatusVal")->text(), "Terminated");
    const float end = CalcMerit(Design());
    EXPECT_LT(end, start);
    // Compared as text in the read-out's own format, 12 wide with 8 decimals: the merit shown has
    // to be that of the design as it was left.
    EXPECT_EQ(dlg_->Readout("LbMFVal")->text().toStdString(), FormatReal(12, 8, end));
    // The design holds the values the arrays hold.
    // (The arrays are megabytes: a copy on the stack leaves too little for painting.)
    const auto result = std::make_unique<TArraySystem>(ArraySys);
    // Refilling overwrites the arrays with the design's values, which is why the run's result was
    // copied first. The radii must then match exactly, not nearly.
    FillArraySystem(Design());
    for (size_t s = 1; s <= 7; ++s) EXPECT_EQ(ArraySys.SurfRadius[s], result->SurfRadius[s]) << s;
}

TEST_F(OptimizeWindow, ThumbnailsShowTheCursorPosition)
{
    dlg_->FormShow();
    // Both scales must be set before the mouse is used: the captions divide by them, and a zero
    // scale gives an empty caption.
    EXPECT_GT(Globals.Thumbnail.SphChrScaleX, 0);
    EXPECT_GT(Globals.Thumbnail.SpotScale, 0);
    const QImage before = dlg_->ImageSphChr()->Picture();
    dlg_->findChild<QAction*>("MiLABoth")->trigger();
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 80), QPointF(80, 80), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dlg_->ImageSphChr(), &move);
    // Pixel 80 is the zero of the axis, so dS is 0.0000. The 48 characters end right after that
    // number and leave the height out of the comparison.
    EXPECT_EQ(dlg_->windowTitle().left(48), "Optimization Settings - Aberr. Curve : dS=0.0000");
    EXPECT_NE(dlg_->ImageSphChr()->Picture(), before);
    // Position (5, 5) is outside the box that begins at pixel 21, so the cursor counts as gone and
    // the plain title returns.
    QMouseEvent out(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dlg_->ImageSphChr(), &out);
    EXPECT_EQ(dlg_->windowTitle(), "Optimization Settings");

    QApplication::sendEvent(dlg_->ImageSpotDgr(), &move);
    EXPECT_TRUE(dlg_->windowTitle().startsWith("Optimization Settings - Spot Diagram : dX="));
    // Without the cursor item nothing follows the mouse.
    dlg_->findChild<QAction*>("MiSDShowCursor")->trigger();
    EXPECT_FALSE(dlg_->findChild<QMenu*>("MiSDRuler")->isEnabled());
    // A marker title: if the move still had an effect, it would be replaced.
    dlg_->setWindowTitle("x");
    QApplication::sendEvent(dlg_->ImageSpotDgr(), &move);
    EXPECT_EQ(dlg_->windowTitle(), "x");

    dlg_->findChild<QAction*>("MiLACopy")->trigger();
    EXPECT_EQ(TestUi().ClipboardPicture.Width, 160);
}

TEST(OptimizeCursor, CaptionsAndTheBox)
{
    EXPECT_FALSE(InsideThumbnailBox(20, 50));
    // The box runs from 21 to 138 inclusive, so 20 and 139 are just outside.
    EXPECT_TRUE(InsideThumbnailBox(21, 21));
    EXPECT_FALSE(InsideThumbnailBox(139, 50));
    // Offsets are pixels divided by scale: (90 - 80) / 100 gives 0.1000 mm, and the height counts
    // up from pixel 140, (140 - 80) / 2 = 30.00 mm.
    EXPECT_EQ(SphChrCursorCaption(90, 80, 100, 2), "Optimization Settings - Aberr. Curve : dS=0.1000 mm   H=30.00 mm");
    // Both offsets are 10 pixels from the centre at 80, with y pointing up: 10 / 1000 = 0.01 mm.
    // Unit 0 shows this as 10.0 microns, unit 1 as 0.0100 mm, and unit 2 divides it by the last
    // argument, 0.01, giving 1.0.
    EXPECT_EQ(SpotCursorCaption(90, 70, 0, 1000, 0.01), "Optimization Settings - Spot Diagram : dX=10.0 mc   dY=10.0 mc");
    EXPECT_EQ(SpotCursorCaption(90, 70, 1, 1000, 0.01),
              "Optimization Settings - Spot Diagram : dX=0.0100 mm   dY=0.0100 mm");
    EXPECT_EQ(SpotCursorCaption(90, 70, 2, 1000, 0.01), "Optimization Settings - Spot Diagram : dX= 1.0 AD   dY= 1.0 AD");
    EXPECT_EQ(SphChrCursorCaption(90, 80, 0, 2), "");
}

}  // namespace
