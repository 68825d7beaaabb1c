// The Foucault dialog and window as widgets on the main window: the Tools
// command's road to them, the dialog's controls against the settings
// (Restore, the unit buttons, the source location, OK), the window's menu
// and Settings, and the pictures of both, single and through focus, for a
// look (VIRON_SCREENSHOTS).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/frame/ui/AnalysisMenuFixture.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "core/ArraySystem.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"
#include "mirrortest/ui/MirrorTestWindows.h"

namespace {

using namespace framewidget;

// Takes the Foucault test from its menu command through the settings dialog to the window, with
// the same mirror settings stored before each test. WhenShown is given the steps for a dialog and
// the result to expect, and has to be called before the function that opens the dialog. What the
// dialog accepted is then read back from Cfg, while the windows are found through AnalysisWindows
// and worked by their menu items.
class FoucaultWidgets : public AnalysisMenuTest {
protected:
    void SetUp() override
    {
        AnalysisMenuTest::SetUp();
        // On by default here, so the command goes by way of the dialog; the first test switches it
        // off to reach the window directly.
        Cfg.ShowDlg = true;
        Cfg.D1 = 200;
        Cfg.F1 = 1200;
        Cfg.E1 = 1;
        Cfg.dF = 0;
        Cfg.dXke = 0;
    }
};

TEST_F(FoucaultWidgets, TheToolsCommandOpensTheDialogAndTheWindow)
{
    ExpectItemOpensItsWindow({"MiFoucault", "TFrmFoucault", "FrmFoucaultDlg", "FrmFoucault"});
    Cfg.ShowDlg = false;
    main_->findChild<QAction*>("MiFoucault")->trigger();
    Settle();
    // Exactly one window also means that the helper above left none of its own open.
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    TFrmAnalysis* form = AnalysisWindows()[0];
    EXPECT_EQ(form->windowTitle(), " Foucaultgrams 1");
    EXPECT_EQ(WindowMenuItems()[3], "Foucaultgrams 1");
    EXPECT_EQ(Item(form, "MiSettings")->shortcut().toString(), "Ctrl+I");
    EXPECT_EQ(Item(form, "MiSaveGraphicAs")->text(), "Save Graphic &As...");
    // Item gives null for a command that this window's menu does not have.
    EXPECT_EQ(Item(form, "MiShowAsText"), nullptr);
    EXPECT_TRUE(Item(form, "MiKeyControl")->isChecked());
}

TEST_F(FoucaultWidgets, TheDialogRestoresConvertsAndStores)
{
    ArraySys.GlobalEPD = 200;
    // Differs from the 0.2 typed below, so the value found at the end must have come from the
    // dialog.
    Cfg.dXmax = 0.05f;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Foucaultgrams Settings");
            EXPECT_FALSE(Control<QPushButton>(d, "BtLoad")->isEnabled());
            EXPECT_FALSE(Control<TNumberEdit>(d, "EdSrcZ")->isEnabled());
            Control<TNumberEdit>(d, "EddXmax")->SetValue(0.2);
            Control<QPushButton>(d, "BtRestore")->click();
            EXPECT_EQ(Control<QComboBox>(d, "ComboSP")->currentText(), "Gray");
            EXPECT_EQ(Control<QComboBox>(d, "ComboST")->currentText(), "Moved");
            EXPECT_EQ(Control<QLineEdit>(d, "EdTitle")->text(), "Mirror has not title");
            Control<QSpinBox>(d, "EdCO")->setValue(40);
            // The click converts the number in the box: 40 of a diameter of 200 is 20 percent.
            Control<QRadioButton>(d, "RbPercent")->click();
            EXPECT_EQ(Control<QSpinBox>(d, "EdCO")->value(), 20);
            EXPECT_FALSE(Control<QLabel>(d, "LbMM")->isEnabled());
            Control<QComboBox>(d, "ComboFM")->setCurrentIndex(1);
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteFoucaultDlg());
    // The setting stays in millimetres: the box showed 20 percent when OK was pressed, and 40 is
    // stored.
    EXPECT_EQ(Cfg.CO, 40);
    EXPECT_EQ(Cfg.FoucaultMode, 1);
    EXPECT_EQ(Cfg.FoucaultSrc, 1);
    // 0.2 has no exact binary form and passes from double to float, so the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(Cfg.dXmax, 0.2f);
}

TEST_F(FoucaultWidgets, PicturesSingleAndThroughFocus)
{
    Globals.FoucaultTitle = "200 mm f/6 paraboloid";
    Cfg.FoucaultMode = 0;
    Cfg.FoucaultSrc = 0;
    Cfg.dF = 1.5f;
    Cfg.dXke = 0.01f;
    ShowFoucault();
    Settle();
    TFrmAnalysis* form = AnalysisWindows().back();
    form->show();
    Settle();
    editorfixture::Shoot(*form, "viron_foucault_single.png");
    EXPECT_EQ(form->Window().Sizes().Picture, (TPictureSize{512, 385}));
    // The open window takes the new mode from Cfg when the size command redraws it.
    Cfg.FoucaultMode = 1;
    Cfg.FGShowFrame = true;
    Item(form, "Mi800x600")->trigger();
    Settle();
    editorfixture::Shoot(*form, "viron_foucault_through.png");
    // The 1.5 set for the single picture is gone: going through focus puts dF back to 0.
    EXPECT_EQ(Cfg.dF, 0);
    Item(form, "MiBlackBkgr")->trigger();
    Settle();
    editorfixture::Shoot(*form, "viron_foucault_black.png");
    // A mirror without a diameter comes last among the window's pictures, since Cfg keeps the 0
    // from here on.
    Cfg.D1 = 0;
    Item(form, "MiUpdate")->trigger();
    Settle();
    editorfixture::Shoot(*form, "viron_foucault_empty.png");
    WhenShown(
        [&](QDialog& d) {
            d.show();
            editorfixture::Shoot(d, "viron_foucault_dialog.png");
        },
        mrCancel);
    // Cancel makes the call return false.
    EXPECT_FALSE(ExecuteFoucaultDlg());
}

}  // namespace
