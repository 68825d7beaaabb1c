// The spot windows and dialogs as widgets: the detail spot diagram's
// settings dialog bound to its logic (keys of the dialog frame, the close
// question, Load, Save and Restore on the settings file, the unit change,
// the Ray Pattern button), the ray distribution dialog, the animation
// settings dialog, the ray pattern window with its tool bar and status
// bar, and the Analysis menu's commands that open them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <filesystem>

#include "analysis/frame/ui/AnimFocusDlg.h"
#include "analysis/spot/ui/SpotDialogFixture.h"
#include "analysis/spot/RayDistr.h"
#include "analysis/spot/ui/DetailSDDlg.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "analysis/spot/ui/RayDistrWindow.h"
#include "app/controls/ui/NumEdit.h"
#include "app/ui/UiTestKeys.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "platform/RasterCanvas.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

using SpotWidgets = SpotDialogTest;

// The lambda given to WhenShown runs while ExecuteDetailSDDlg has the dialog open, so the checks
// inside it see the dialog's controls, and those after the call see what OK left in Cfg and in the
// design. The Cfg values must therefore be set before the call.
TEST_F(SpotWidgets, TheDetailDialogShowsTheSettingsAndF10StoresTheControls)
{
    Cfg.DSDScale = 20;
    Cfg.DSDScaleUnit = 0;
    Cfg.DSDShowGrid = false;
    Cfg.ShowCloseQueryDlg = true;
    // Read before the dialog opens, because the same design is changed on OK and the last checks
    // need the original value to compare with.
    const double bfl = Design().GetBFL();
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Detail Spot Diagram Settings");
            // Wider than the designed 410 so that the unit and colour lists show their whole texts.
            EXPECT_EQ(d.size(), QSize(445, 240));
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "20.0");
            EXPECT_EQ(Control<TNumberEdit>(d, "EdBFL")->text(), QString::number(bfl, 'f', 5));
            QComboBox* fields = Control<QComboBox>(d, "ComboFLD");
            EXPECT_EQ(fields->count(), 4) << "three fields and All";
            EXPECT_EQ(fields->currentText(), "All");
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Hexapolar");
            EXPECT_FALSE(Control<QAbstractButton>(d, "BtLoad")->isEnabled()) << "no settings file yet";
            EXPECT_FALSE(Control<QAbstractButton>(d, "BtHelp")->isEnabled());
            EXPECT_FALSE(Control<QCheckBox>(d, "CbUseVign")->isVisibleTo(&d));
            // Enter moves on, as Tab does.
            TNumberEdit* bflEdit = Control<TNumberEdit>(d, "EdBFL");
            d.show();
            // The focus is put on a known edit first, so that a different focus widget after
            // Return proves that the key moved it.
            bflEdit->setFocus();
            PressKey(&d, Qt::Key_Return);
            EXPECT_NE(d.focusWidget(), bflEdit);
            bflEdit->SetValue(bfl + 0.5);
            // Entry 1 stands for a single field, in place of the initial "All". The active field
            // count of 1 after the dialog relies on this choice.
            fields->setCurrentIndex(1);
            Control<QCheckBox>(d, "CbShowGrid")->setChecked(true);
            Control<QComboBox>(d, "ComboScaleAs")->setCurrentIndex(2);
            PressKey(&d, Qt::Key_F10);
            EXPECT_EQ(d.result(), mrOk);
        },
        mrOk);
    ASSERT_TRUE(ExecuteDetailSDDlg(Design()));
    // The whole log is compared, so a question box would show up as a second entry. The close
    // question is switched on and several controls were changed, which makes its absence
    // meaningful.
    EXPECT_TRUE(TestUi().Calls == TLog{"RunModal FrmDetailSDDlg"}) << "F10 asks nothing";
    EXPECT_TRUE(Cfg.DSDShowGrid);
    EXPECT_EQ(Cfg.DSDSpotDgrScale, 2);
    // The tolerance is much finer than the 5 decimals the edit displays, so the value has to come
    // back from the number the edit holds and not from a rounded text.
    EXPECT_NEAR(Design().GetBFL(), bfl + 0.5, 1e-9) << "the copy's focus back into the design";
    EXPECT_EQ(Design().GetActiveFieldCount(), 1) << "the chosen field";
}

// Esc is pressed twice in the same open dialog, answered No and then Yes, so one run covers both
// outcomes of the question.
TEST_F(SpotWidgets, EscAsksWhetherToIgnoreTheChangesAndNoKeepsTheDialog)
{
    Cfg.ShowCloseQueryDlg = true;
    Cfg.DSDScaleUnit = 1;
    Cfg.DSDScale = 0.05f;
    WhenShown(
        [&](QDialog& d) {
            // The unit converts the edit: 0.05 mm are 50.0 microns.
            auto& dialog = static_cast<TFrmDetailSDDlg&>(d);
            Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(0);
            // The handler is called directly after the index is set, so the conversion does not
            // depend on a programmatic selection reaching it.
            dialog.ComboUnitsChange(0);
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "50.0");
            // The answer has to be in place before the key press, since the message box is raised
            // and answered while the key is being handled.
            TestUi().MessageResults = {mrNo};
            PressKey(&d, Qt::Key_Escape);
            EXPECT_NE(d.result(), mrCancel) << "No keeps it open";
            TestUi().MessageResults = {mrYes};
            PressKey(&d, Qt::Key_Escape);
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteDetailSDDlg(Design()));
    // One question for each Esc: the first answered No, the second Yes. The full text of the call
    // is matched, so the box's buttons, title and wording are checked too.
    EXPECT_EQ(std::count(TestUi().Calls.begin(), TestUi().Calls.end(),
                         "MessageBox YesNo [ Confirmation] Ignore changes?"),
              2);
    // Inside the dialog the unit was 0 and the edit read 50.0, so finding 1 and 0.05 here shows
    // that neither the new unit nor the converted number reached Cfg.
    EXPECT_EQ(Cfg.DSDScaleUnit, 1) << "Cancel leaves the unit";
    EXPECT_FLOAT_EQ(Cfg.DSDScale, 0.05f);
}

// Restore is placed between Save and Load on purpose: it moves the controls away from the saved
// values, so that 35.0 and the checked frame box can come back only through the file.
TEST_F(SpotWidgets, SaveLoadAndRestoreOnTheDesignsSettingsFile)
{
    const std::string file = SettingsFileName(TSettingsFileKind::Analysis);
    // If the file were already there, its existence after the save would prove nothing, so the
    // test stops here in that case.
    ASSERT_FALSE(fs::exists(file));
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmDetailSDDlg&>(d);
            TNumberEdit* scale = Control<TNumberEdit>(d, "EdScale");
            scale->SetValue(35);
            Control<QCheckBox>(d, "CbShowFrame")->setChecked(true);
            dialog.BtSaveClick();
            EXPECT_TRUE(fs::exists(file));
            EXPECT_TRUE(dialog.BtLoad()->isEnabled());
            dialog.BtRestoreClick();
            EXPECT_EQ(scale->text(), "0.0");
            EXPECT_FALSE(Control<QCheckBox>(d, "CbShowFrame")->isChecked());
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Regular Polar");
            EXPECT_EQ(Cfg.RayPattern, 0) << "Restore sets the pattern at once";
            dialog.BtLoadClick();
            EXPECT_EQ(scale->text(), "35.0");
            EXPECT_TRUE(Control<QCheckBox>(d, "CbShowFrame")->isChecked());
            // Restore had switched the label to Regular Polar, so its return to Hexapolar shows
            // that the ray pattern is kept in the settings file along with the scale and the frame
            // box.
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Hexapolar");
        },
        mrCancel);
    EXPECT_FALSE(ExecuteDetailSDDlg(Design()));
    EXPECT_FLOAT_EQ(Cfg.DSDScale, 0) << "only OK stores the scale";
    // The next dialog can load.
    WhenShown([](QDialog& d) { EXPECT_TRUE(Control<QAbstractButton>(d, "BtLoad")->isEnabled()); }, mrCancel);
    // The return value is ignored because the check is made in the lambda while the dialog is
    // open.
    ExecuteDetailSDDlg(Design());
}

// One lambda serves two dialogs. It first runs for the detail dialog, whose Ray Pattern button
// opens the ray distribution dialog, and that runs the lambda again, nested. The object name tells
// the two apart.
TEST_F(SpotWidgets, TheRayPatternButtonAndTheRayDistributionDialog)
{
    Cfg.RayPattern = 1;
    Cfg.Rd = 6;
    WhenShown(
        [&](QDialog& d) {
            if (d.objectName() == "FrmRayDistrDlg") {
                EXPECT_EQ(d.windowTitle(), "Ray Distribution Settings");
                EXPECT_EQ(d.size(), QSize(302, 135));
                // The total fits a centre ray with six hexapolar rings of 6, 12, 18, 24, 30 and 36
                // rays: 1 + 126 = 127.
                EXPECT_EQ(Control<QLabel>(d, "LbTotalRays")->text(), "Total 127 rays");
                EXPECT_FALSE(Control<QSpinBox>(d, "EdNr")->isEnabled());
                EXPECT_TRUE(Control<QSpinBox>(d, "EdRd")->isEnabled());
                Control<QComboBox>(d, "ComboRayDist")->setCurrentIndex(0);
                // Choosing pattern 0 swaps which of the two spin boxes can be edited, the reverse
                // of the state checked just above.
                static_cast<TFrmRayDistrDlg&>(d).ComboRayDistChange();
                EXPECT_TRUE(Control<QSpinBox>(d, "EdNr")->isEnabled());
                EXPECT_FALSE(Control<QSpinBox>(d, "EdRd")->isEnabled());
                // No handler is called by hand here, unlike for the combo box: changing the spin
                // box value must update the total by itself.
                Control<QSpinBox>(d, "EdNr")->setValue(10);
                EXPECT_EQ(Control<QLabel>(d, "LbTotalRays")->text(), "Total 360 rays");
                Control<QAbstractButton>(d, "BtOk")->click();
                TestUi().ModalResults = {mrOk};
                // Without this return the nested dialog would go on to the cast below, which is
                // valid for the detail dialog alone.
                return;
            }
            static_cast<TFrmDetailSDDlg&>(d).BtRayDistrClick();
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Regular Polar");
        },
        mrCancel);
    ExecuteDetailSDDlg(Design());
    // The outer detail dialog ends with Cancel, yet the pattern stays changed, because the nested
    // dialog writes to Cfg on its own OK.
    EXPECT_EQ(Cfg.RayPattern, 0) << "the ray distribution dialog stored it on OK";
    EXPECT_EQ(Cfg.Nr, 10);

    // Cancelled, it stores nothing.
    WhenShown([](QDialog& d) { Control<QComboBox>(d, "ComboRayDist")->setCurrentIndex(2); }, mrCancel);
    EXPECT_FALSE(ExecuteRayDistrDlg());
    EXPECT_EQ(Cfg.RayPattern, 0);
}

// The destination decides which controls can be used: with 0 the name and delay are off, with 1
// the name and type are on, and with 2 the delay is on and the type is off. The test steps through
// all three and presses OK on the last.
TEST_F(SpotWidgets, TheAnimationDialogFollowsItsDestinationRule)
{
    Globals.AnimName = "Animate Detail SD cooke";
    Globals.AnimDest = 0;
    WhenShown(
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Animation Settings");
            EXPECT_EQ(d.size(), QSize(349, 145));
            auto& dialog = static_cast<TFrmAnimFocusDlg&>(d);
            QLineEdit* name = Control<QLineEdit>(d, "EdName");
            EXPECT_FALSE(name->isEnabled());
            // Globals.AnimName is already set, but the edit stays empty until a destination that
            // uses the name is chosen.
            EXPECT_TRUE(name->text().isEmpty());
            EXPECT_FALSE(Control<QSpinBox>(d, "EdAnimDelay")->isEnabled());
            Control<QComboBox>(d, "ComboDest")->setCurrentIndex(1);
            dialog.ComboDestChange();
            EXPECT_TRUE(name->isEnabled());
            EXPECT_EQ(name->text(), "Animate Detail SD cooke");
            EXPECT_TRUE(Control<QComboBox>(d, "ComboType")->isEnabled());
            Control<QComboBox>(d, "ComboDest")->setCurrentIndex(2);
            dialog.ComboDestChange();
            EXPECT_TRUE(Control<QSpinBox>(d, "EdAnimDelay")->isEnabled());
            EXPECT_FALSE(Control<QComboBox>(d, "ComboType")->isEnabled());
            Control<QSpinBox>(d, "EdAnimDelay")->setValue(300);
            Control<TNumberEdit>(d, "EddFi")->SetValue(0.25);
            Control<QAbstractButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteAnimFocusDlg());
    EXPECT_EQ(Globals.AnimDest, 2);
    EXPECT_TRUE(Cfg.VSaveSequence);
    EXPECT_EQ(Globals.AnimDelay, 300);
    EXPECT_FLOAT_EQ(Globals.AnimFocusStep, 0.25f);
}

TEST_F(SpotWidgets, TheRayPatternWindowWithItsToolBarAndStatusBar)
{
    Cfg.RayPattern = 1;
    Cfg.AnalysedField = 1;
    Cfg.CO = 0;
    bool ran = false;
    // The checks live in a callback, which would pass silently if it were not called. The flag is
    // set after the cast succeeds, so a missing call or a dialog of another class both fail the
    // check on it after the trigger.
    TestUi().OnModal = [&](TModalDialog& dialog) {
        auto* window = dynamic_cast<TFrmRayDistr*>(&dialog);
        ASSERT_NE(window, nullptr);
        ran = true;
        window->show();
        Settle();
        EXPECT_EQ(window->windowTitle(), "Ray Pattern") << "no number";
        EXPECT_EQ(window->Image()->size(), QSize(350, 350));
        EXPECT_EQ(window->StatusPanel(0)->text(), "Y Field");
        EXPECT_EQ(window->StatusPanel(1)->text(), "Hexapolar Ray Pattern");
        const auto redPixels = [&] {
            const QImage picture = window->Image()->Picture();
            int red = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) red += (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
            return red;
        };
        ASSERT_GT(window->Pattern().Scale(), 0);
        // The pupil circle, 300 pixels across, in red once its check box is on.
        const int cross = redPixels();
        window->CbPupil()->setChecked(true);
        // The red already in the picture is subtracted, leaving the circle alone. Its
        // circumference is about 3.14 * 300 = 942 pixels, and the bounds leave room for how the
        // line is rasterised.
        EXPECT_GT(redPixels() - cross, 600);
        EXPECT_LT(redPixels() - cross, 1200);
        // The Window menu has no item for it; F10 closes it.
        EXPECT_EQ(WindowMenuItems().size(), 3u);
        PressKey(window, Qt::Key_F10);
        EXPECT_FALSE(window->isVisible());
    };
    main_->findChild<QAction*>("MiRayPattern")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(TestUi().Calls.front(), "RunModal FrmRayDistr");
    Settle();
    // The window is looked up by class, because the pointer used in the callback may no longer be
    // valid once the window has closed.
    EXPECT_EQ(FindFormByClass<TFrmRayDistr>(), nullptr) << "freed when closed";
}

// Each row gives the ShowDlg setting, the scripted answer, the expected dialog calls and whether a
// window results. In the first row the answer is mrCancel and a window still opens, since no
// dialog is run to receive it.
TEST_F(SpotWidgets, TheAnalysisMenuOpensTheDetailSpotDiagramAndTheRayDistribution)
{
    const struct {
        bool ShowDlg;
        int Answer;
        TLog Calls;
        bool Window;
    } cases[] = {
        {false, mrCancel, {}, true},
        {true, mrCancel, {"RunModal FrmDetailSDDlg"}, false},
        {true, mrOk, {"RunModal FrmDetailSDDlg"}, true},
    };
    for (const auto& c : cases) {
        Cfg.ShowDlg = c.ShowDlg;
        // The call log is compared in full for each row, so the calls of the previous row must be
        // cleared first.
        TestUi().Reset();
        TestUi().ModalResults = {c.Answer};
        main_->findChild<QAction*>("MiDetailSD")->trigger();
        Settle();
        EXPECT_EQ(TestUi().Calls, c.Calls) << c.ShowDlg << c.Answer;
        EXPECT_EQ(AnalysisWindows().size(), c.Window ? 1u : 0u) << c.ShowDlg << c.Answer;
        if (c.Window) {
            EXPECT_EQ(AnalysisWindows()[0]->objectName(), "FrmDetailSD");
            // The first three entries are the menu's fixed items, the same three counted in the
            // ray pattern window test, so index 3 is the first open window.
            EXPECT_EQ(WindowMenuItems()[3], "Detail Spot Diagram 1");
        }
        // Closing the windows lets the next row count from zero, and lets its window be number 1
        // again, as the menu text expects.
        main_->MiCloseAllClick();
        Settle();
    }
    TestUi().Reset();
    main_->findChild<QAction*>("MiRayDistr")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmRayDistrDlg"});
}

}  // namespace
