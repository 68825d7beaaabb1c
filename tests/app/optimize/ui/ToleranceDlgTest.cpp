// The tolerancing window on the main window's Cooke triplet: its settings,
// a sensitivity and a fabrication run with their read-outs and report, no
// variables, and Exit clearing the variable flags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/DataModule.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/EditorFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "app/optimize/ui/ToleranceDlg.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "optics/OptToolsState.h"

namespace fs = std::filesystem;
using namespace editorfixture;

namespace {

// Works like a bench for the tolerancing window: the triplet is opened in a real main window, the
// controls are driven directly, and the results are read from the labels, the settings and the
// global arrays. Those globals are saved at construction and restored in TearDown.
class ToleranceWindow : public ::testing::Test {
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
        // Known settings come before the window is built; modes 0 and 0 make a sensitivity run the
        // starting point that the fabrication test then switches away from.
        Cfg.MeritFunction = 0;
        Cfg.RayPattern = 0;
        Cfg.Variables = 1;
        Cfg.Tolerancing = 0;
        Cfg.Deviation = 0;
        dlg_ = std::make_unique<TFrmToleranceDlg>(main_.get());
        TestUi().Reset();
    }
    void TearDown() override
    {
        TestUi().Reset();
        // Destroyed ahead of the main window it was built on; the globals follow once neither
        // window can write to them.
        dlg_.reset();
        main_.reset();
        Globals.DesignModified = false;
        Globals.OptTerminate = false;
        Globals.TolReport = report_;
        OptTools = opt_;
        Cfg = cfg_;
        ArraySys = *arrays_;
        Selection = selection_;
        fs::remove_all(folder_ + "GlassCat");
        fs::remove_all(folder_ + "Examples");
    }

    // Makes the radii the only variables. The order matters: clicking Group clears the boxes, so a
    // box checked before it would be lost.
    void Radii()
    {
        dlg_->FormShow();
        dlg_->RbVar(1)->click();
        dlg_->CbGroup(1)->setChecked(true);
    }
    std::string Text(const char* name) { return dlg_->Readout(name)->text().toStdString(); }

    std::string folder_;
    std::unique_ptr<TFrmMain> main_;
    std::unique_ptr<TFrmToleranceDlg> dlg_;
    TConfig cfg_ = Cfg;
    TOptToolsState opt_ = OptTools;
    TSelectionSlots selection_ = Selection;
    std::vector<std::string> report_ = Globals.TolReport;
    // A heap copy, since the arrays are very large.
    std::unique_ptr<TArraySystem> arrays_ = std::make_unique<TArraySystem>(ArraySys);
};

TEST_F(ToleranceWindow, OpensWithTheFixedLimitsAndTheModesRows)
{
    // A leftover limit that must not show up: opening the window puts 0.025 in the edit, and
    // saving the controls writes that over the 1.
    OptTools.SpotSizeLimit = 1;
    dlg_->FormShow();
    EXPECT_EQ(dlg_->windowTitle(), "Tolerancing Settings");
    EXPECT_DOUBLE_EQ(static_cast<double>(dlg_->EdSSLimit()->Value()), 0.025);
    EXPECT_DOUBLE_EQ(static_cast<double>(dlg_->EdWFLimit()->Value()), 0.25);
    // The Cooke triplet at f/4.5 near 588 nm: an Airy disk of some 6.5 microns.
    const double airy = std::stod(dlg_->Readout("LbADVal")->text().toStdString());
    EXPECT_GT(airy, 0.004);
    EXPECT_LT(airy, 0.009);
    // The window is never shown here, so visibility is asked relative to it. Each mode has its own
    // rows, and switching the mode swaps them.
    EXPECT_TRUE(dlg_->Readout("LbSensVal")->isVisibleTo(dlg_.get()));
    EXPECT_FALSE(dlg_->Readout("LbActPosVar")->isVisibleTo(dlg_.get()));
    dlg_->ComboTol()->setCurrentIndex(1);
    // Called by hand because a change of index from code does not emit activated.
    dlg_->ComboTolChange();
    EXPECT_FALSE(dlg_->Readout("LbSens")->isVisibleTo(dlg_.get()));
    EXPECT_TRUE(dlg_->Readout("LbPosVarVal")->isVisibleTo(dlg_.get()));
    dlg_->ControlsToSettings();
    EXPECT_EQ(Cfg.Tolerancing, 1);
    // Compared with a float literal, as 0.025 has no exact binary form and differs between float
    // and double.
    EXPECT_FLOAT_EQ(OptTools.SpotSizeLimit, 0.025f);
}

TEST_F(ToleranceWindow, ASensitivityRunShowsItsProgressAndReport)
{
    Radii();
    dlg_->Button("BtTolerance")->click();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Text("LbStatusVal"), "Completed");
    EXPECT_FALSE(Text("LbSensVal").empty());
    EXPECT_FALSE(Text("LbMFnVal").empty());
    // Only radii vary, so the last action shown has to name one.
    EXPECT_EQ(Text("LbActNegVar").substr(0, 2), "r[");
    EXPECT_TRUE(dlg_->Button("BtReport")->isEnabled());
    EXPECT_FALSE(dlg_->Button("BtTerminate")->isEnabled());
    // The report is kept in a global list, which the Report button then opens in a text viewer.
    EXPECT_FALSE(Globals.TolReport.empty());
    dlg_->Button("BtReport")->click();
    auto* viewer = FindFormByClass<TFrmTextViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->windowTitle().startsWith("Tolerancing Data"));
}

TEST_F(ToleranceWindow, AFabricationRunWalksBothWays)
{
    Radii();
    dlg_->ComboTol()->setCurrentIndex(1);
    dlg_->ComboTolChange();
    dlg_->Button("BtTolerance")->click();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Text("LbStatusVal"), "Completed");
    // A fabrication run reports steps in both directions, each in its own label, told apart by the
    // sign after the blank.
    EXPECT_NE(Text("LbActNegVar").find(" -"), std::string::npos);
    EXPECT_NE(Text("LbActPosVar").find(" +"), std::string::npos);
    EXPECT_FALSE(Text("LbPosVarVal").empty());
}

TEST_F(ToleranceWindow, NoVariablesAndExitClearsTheFlags)
{
    Radii();
    // Radii() left one box checked; clicking Group again clears it, so no variable remains and the
    // run is refused with a message.
    dlg_->RbVar(1)->click();  // Group with nothing checked
    dlg_->Button("BtTolerance")->click();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Info [ Information] No Tolerancing Variables!"});
    EXPECT_TRUE(dlg_->Button("BtTolerance")->isEnabled());
    EXPECT_FALSE(dlg_->Button("BtReport")->isEnabled());

    dlg_->RbVar(0)->click();
    dlg_->ControlsToSettings();
    // Confirms that the flags really were set, so the zeros found after Exit are its doing.
    EXPECT_EQ(ArraySys.VarRadius[1], 1);
    dlg_->show();
    dlg_->Button("BtExit")->click();
    // Surfaces count from one, and the image surface at the end is included because it can carry a
    // thickness flag.
    for (int s = 1; s <= ArraySys.SurfaceCount; ++s) {
        EXPECT_EQ(ArraySys.VarRadius[static_cast<size_t>(s)], 0) << s;
        EXPECT_EQ(ArraySys.VarThickness[static_cast<size_t>(s)], 0) << s;
    }
}

}  // namespace
