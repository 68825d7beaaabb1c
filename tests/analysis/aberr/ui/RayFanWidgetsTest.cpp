// The ray aberration fans and the through-focus ray aberrations as
// widgets: the Analysis menu's items open their dialogs and windows, the
// dialogs' values reach the windows' drawings, the unit list converts the
// scale, and the dialogs' records go from one dialog to its partner.
#include <QCheckBox>
#include <QComboBox>
#include <filesystem>

#include "analysis/aberr/RayFan.h"
#include "analysis/aberr/ThroughFocusRA.h"
#include "analysis/aberr/ui/RayFanDlg.h"
#include "analysis/aberr/ui/ThroughFocusFansDlg.h"
#include "analysis/frame/ui/AnalysisMenuFixture.h"
#include "analysis/frame/ui/DialogControls.h"
#include "analysis/wavefront/ui/WavefrontFanDlg.h"
#include "app/controls/ui/NumEdit.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "optics/SpotStats.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

using RayFanWidgets = AnalysisMenuTest;

// Each item runs its dialog (with ShowDlg) and opens its window under the
// captions of its descriptor; without ShowDlg the window opens at once.
TEST_F(RayFanWidgets, TheAnalysisMenuOpensTheFanWindowsWithTheirDialogs)
{
    const TMenuWindow items[] = {{"MiFansRA", "TFrmFansRA", "FrmFansRADlg", "FrmFansRA"},
                                 {"MiTangRayAberr", "TFrmTangRA", "FrmTangRADlg", "FrmTangRA"},
                                 {"MiSagRayAberr", "TFrmSagRA", "FrmSagRADlg", "FrmSagRA"}};
    for (const TMenuWindow& it : items) ExpectItemOpensItsWindow(it);
}

// The focus, the scale and its unit, the density and the field chosen in
// the ray fans' dialog are what the window draws with.
TEST_F(RayFanWidgets, TheFanDialogsValuesReachTheRayFans)
{
    Cfg.FRAScale = 0;
    Cfg.FRAScaleUnit = 0;
    const double bfl = Design().GetBFL();
    TFrmAnalysis* form = RunItem("MiFansRA", [&](QDialog& d) {
        EXPECT_EQ(Control<QComboBox>(d, "ComboUnits")->count(), 3);
        EXPECT_EQ(Control<QComboBox>(d, "ComboFLD")->count(), 4) << "three fields and All";
        Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl + 0.05);
        Control<QComboBox>(d, "ComboFLD")->setCurrentIndex(1);
        Control<QComboBox>(d, "ComboDensity")->setCurrentIndex(3);
        Control<TNumberEdit>(d, "EdScale")->SetValue(40);
        Control<QCheckBox>(d, "CbShowGrid")->setChecked(true);
    });
    ASSERT_NE(form, nullptr);
    auto& w = static_cast<TFansRA&>(form->Window());
    EXPECT_NEAR(w.Design().GetBFL(), bfl + 0.05, 1e-9);
    EXPECT_EQ(w.Design().GetActiveFieldCount(), 1);
    EXPECT_EQ(w.Layout().Cells.Count, 1);
    EXPECT_DOUBLE_EQ(w.FullScale(), 40);
    EXPECT_DOUBLE_EQ(w.HalfScale(), 0.02);
    EXPECT_EQ(Cfg.FRADensity, 3);
    EXPECT_TRUE(Cfg.FRAShowGrid);
    EXPECT_NEAR(Design().GetBFL(), bfl + 0.05, 1e-9) << "the dialog ran on the design it opens the window on";
}

// The unit list converts the value shown; Cancel keeps the settings.
TEST_F(RayFanWidgets, TheUnitListConvertsAndCancelKeepsTheUnit)
{
    Cfg.FRAScale = 50;
    Cfg.FRAScaleUnit = 0;
    Cfg.ShowCloseQueryDlg = false;
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmFansRADlg&>(d);
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "50.0");
            Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(1);
            dialog.ComboUnitsChange(1);
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "0.050");
            Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(2);
            dialog.ComboUnitsChange(2);
            EXPECT_NEAR(dialog.Logic().EdScale.Value, 0.05 / Design().GetAiryDiameter(), 1e-9);
            PressKey(&d, Qt::Key_Escape);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteFansRADlg(Design()));
    EXPECT_FLOAT_EQ(Cfg.FRAScale, 50);
    EXPECT_EQ(Cfg.FRAScaleUnit, 0);
}

// What the ray fans' dialog saves the wavefront fans' dialog loads (one
// record); the through-focus dialogs share theirs the same way, the unit
// with the scale, and leave the ray number alone.
TEST_F(RayFanWidgets, PartnerDialogsLoadWhatTheOtherSaved)
{
    const std::string file = SettingsFileName(TSettingsFileKind::Analysis);
    ASSERT_FALSE(fs::exists(file));
    const double bfl = Design().GetBFL();
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmFanPairDlg&>(d);
            Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl + 0.25);
            Control<TNumberEdit>(d, "EdScale")->SetValue(30);
            Control<QComboBox>(d, "ComboWL")->setCurrentIndex(2);
            dialog.BtSaveClick();
        },
        mrCancel);
    ExecuteFansRADlg(Design());
    ASSERT_TRUE(fs::exists(file));
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmFanPairDlg&>(d);
            EXPECT_TRUE(dialog.BtLoad()->isEnabled());
            EXPECT_EQ(d.findChild<QComboBox*>("ComboUnits"), nullptr) << "waves have no unit list";
            dialog.BtLoadClick();
            EXPECT_NEAR(ReadNumber(Control<TNumberEdit>(d, "EdBFL")), bfl + 0.25, 1e-5);
            EXPECT_NEAR(ReadNumber(Control<TNumberEdit>(d, "EdScale")), 30, 1e-9);
            EXPECT_EQ(Control<QComboBox>(d, "ComboWL")->currentIndex(), 2);
        },
        mrCancel);
    ExecuteFansWFDlg(Design());

    Cfg.SRADensity = 4;
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmThroughFocusFansDlg&>(d);
            Control<TNumberEdit>(d, "Eddd")->SetValue(0.3);
            Control<TNumberEdit>(d, "EdScale")->SetValue(20);
            Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(1);
            dialog.ComboUnitsChange(1);
            Control<QCheckBox>(d, "CbShowLimit")->setChecked(true);
            Control<QComboBox>(d, "ComboDensity")->setCurrentIndex(8);
            dialog.BtSaveClick();
        },
        mrCancel);
    ExecuteTangRADlg(Design());
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmThroughFocusFansDlg&>(d);
            dialog.BtLoadClick();
            EXPECT_NEAR(ReadNumber(Control<TNumberEdit>(d, "Eddd")), 0.3, 1e-6);
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "0.020");
            EXPECT_EQ(Control<QComboBox>(d, "ComboUnits")->currentIndex(), 1);
            EXPECT_TRUE(Control<QCheckBox>(d, "CbShowLimit")->isChecked());
            EXPECT_EQ(Control<QComboBox>(d, "ComboDensity")->currentIndex(), 4)
                << "the ray number is not in the record";
            dialog.BtRestoreClick();
            EXPECT_NEAR(ReadNumber(Control<TNumberEdit>(d, "Eddd")), 0.1, 1e-9);
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "0.0");
            EXPECT_EQ(Control<QComboBox>(d, "ComboUnits")->currentIndex(), 0);
            EXPECT_FALSE(Control<QCheckBox>(d, "CbShowLimit")->isChecked());
        },
        mrCancel);
    ExecuteSagRADlg(Design());
}

// The through-focus dialog's range and scale reach the window: its five
// columns at the focus -d .. +d and the scale in the unit chosen.
TEST_F(RayFanWidgets, TheThroughFocusDialogsRangeAndScaleReachTheWindow)
{
    Cfg.ddmax = 0.1f;
    const double bfl = Design().GetBFL();
    TFrmAnalysis* form = RunItem("MiTangRayAberr", [&](QDialog& d) {
        EXPECT_EQ(Control<QComboBox>(d, "ComboUnits")->count(), 2) << "no Airy disks";
        Control<TNumberEdit>(d, "Eddd")->SetValue(0.2);
        Control<TNumberEdit>(d, "EdScale")->SetValue(60);
    });
    ASSERT_NE(form, nullptr);
    auto& w = static_cast<TTangRA&>(form->Window());
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.2f);
    ASSERT_EQ(w.ColumnFoci().size(), 5u);
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(w.ColumnFoci()[static_cast<size_t>(c)], bfl + (c - 2) * 0.1, 1e-6);
    EXPECT_DOUBLE_EQ(w.FullScale(), 60);
    EXPECT_EQ(w.Matrix().Rows, 3);
    EXPECT_EQ(w.Note(), "");
}

}  // namespace
