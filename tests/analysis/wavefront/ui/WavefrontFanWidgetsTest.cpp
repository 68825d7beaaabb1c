// The wavefront fans, the through-focus wavefront fans and wavefront error
// versus focus, field and wavelength as widgets: the Analysis menu's items
// open their dialogs and windows, the dialogs' values reach the drawings
// (whose numbers are the sweep's), the data list writes its setting at once
// and fixes the Strehl ratio's scale, each dialog has the controls of its
// axis, and the copy routines put a picture on the clipboard.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/ui/AnalysisMenuFixture.h"
#include "analysis/frame/ui/DialogControls.h"
#include "analysis/wavefront/ThroughFocusWF.h"
#include "analysis/wavefront/WavefrontFan.h"
#include "analysis/wavefront/WavefrontVersus.h"
#include "analysis/wavefront/ui/ThroughFocusWFDlg.h"
#include "analysis/wavefront/ui/ThroughFocusWFWindow.h"
#include "analysis/wavefront/ui/WavefrontVersusDlg.h"
#include "analysis/wavefront/ui/WavefrontVersusWindow.h"
#include "app/controls/ui/NumEdit.h"
#include "core/DsgDataObj.h"

namespace {

using namespace framewidget;

class WavefrontFanWidgets : public AnalysisMenuTest {
protected:
    void SetUp() override
    {
        AnalysisMenuTest::SetUp();
        Cfg.ddmax = 0.1f;
        Cfg.WFFDensity = Cfg.WFFLDDensity = Cfg.WFWLDensity = 0;
        Cfg.WFFData = Cfg.WFFLDData = Cfg.WFWLData = 0;
        Cfg.WFFScale = Cfg.WFFLDScale = Cfg.WFWLScale = 0;
        Cfg.ShowCloseQueryDlg = false;
    }
};

TEST_F(WavefrontFanWidgets, TheAnalysisMenuOpensTheWavefrontWindowsWithTheirDialogs)
{
    const TMenuWindow items[] = {{"MiFansWF", "TFrmFansWF", "FrmFansWFDlg", "FrmFansWF"},
                                 {"MiTangentialWF", "TFrmTangWF", "FrmTangWFDlg", "FrmTangWF"},
                                 {"MiSagittalWF", "TFrmSagWF", "FrmSagWFDlg", "FrmSagWF"},
                                 {"MiWFvsFocus", "TFrmWFvsFocus", "FrmWFvsFocusDlg", "FrmWFvsFocus"},
                                 {"MiWFvsField", "TFrmWFvsField", "FrmWFvsFieldDlg", "FrmWFvsField"},
                                 {"MiWFvsWL", "TFrmWFvsWL", "FrmWFvsWLDlg", "FrmWFvsWL"}};
    for (const TMenuWindow& it : items) ExpectItemOpensItsWindow(it);
}

// Each versus dialog has the controls of its axis: the defocus range and
// both lists through focus, the wavelength list and the fixed field
// direction across the field, the field list across the spectrum.
TEST_F(WavefrontFanWidgets, EachVersusDialogHasTheControlsOfItsAxis)
{
    const struct {
        bool (*Execute)(TDsgDataObj&);
        bool Range, Fields, Wavelengths, Direction, PolyChr;
        const char* Density;
    } dialogs[] = {{&ExecuteWFvsFocusDlg, true, true, true, false, false, "Focus Density"},
                   {&ExecuteWFvsFieldDlg, false, false, true, true, true, "Field Density"},
                   {&ExecuteWFvsWLDlg, false, true, false, false, false, "Wave Density"}};
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.Density);
        WhenShown(
            [&](QDialog& d) {
                EXPECT_EQ(d.findChild<QWidget*>("Eddd") != nullptr, c.Range);
                EXPECT_EQ(d.findChild<QComboBox*>("ComboFLD") != nullptr, c.Fields);
                EXPECT_EQ(d.findChild<QComboBox*>("ComboWL") != nullptr, c.Wavelengths);
                EXPECT_EQ(d.findChild<QComboBox*>("ComboFieldDir") != nullptr, c.Direction);
                EXPECT_EQ(d.findChild<QCheckBox*>("CbShowPolyChr") != nullptr, c.PolyChr);
                if (c.Direction) EXPECT_FALSE(Control<QComboBox>(d, "ComboFieldDir")->isEnabled());
                EXPECT_EQ(Control<QLabel>(d, "LbDensity")->text(), c.Density);
                EXPECT_EQ(Control<QComboBox>(d, "ComboData")->itemText(1), "PTV  Wavefront");
            },
            mrCancel);
        EXPECT_FALSE(c.Execute(Design()));
    }
}

// Strehl ratio in the data list: the setting at once (Cancel keeps it), the
// scale 1 and disabled; RMS enables it again.
TEST_F(WavefrontFanWidgets, TheDataListWritesItsSettingAtOnce)
{
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmWavefrontVersusDlg&>(d);
            TNumberEdit* scale = Control<TNumberEdit>(d, "EdScale");
            EXPECT_TRUE(scale->isEnabled());
            Control<QComboBox>(d, "ComboData")->setCurrentIndex(2);
            dialog.ComboDataChange(2);
            EXPECT_EQ(Cfg.WFFData, 2);
            EXPECT_FALSE(scale->isEnabled());
            EXPECT_FALSE(Control<QLabel>(d, "LbScale")->isEnabled());
            EXPECT_NEAR(ReadNumber(scale), 1, 1e-12);
            Control<QComboBox>(d, "ComboData")->setCurrentIndex(0);
            dialog.ComboDataChange(0);
            EXPECT_TRUE(scale->isEnabled());
            Control<QComboBox>(d, "ComboData")->setCurrentIndex(2);
            dialog.ComboDataChange(2);
            PressKey(&d, Qt::Key_Escape);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteWFvsFocusDlg(Design()));
    EXPECT_EQ(Cfg.WFFData, 2) << "Cancel keeps the data chosen";
    EXPECT_EQ(Cfg.WFFScale, 0) << "but not the scale";
}

// The dialog's range, density and wavelength reach the window, whose curves
// are the sweep's of its design.
TEST_F(WavefrontFanWidgets, TheVersusFocusWindowDrawsTheSweepOfTheDialogsValues)
{
    const double bfl = Design().GetBFL();
    TFrmAnalysis* form = RunItem("MiWFvsFocus", [&](QDialog& d) {
        Control<TNumberEdit>(d, "Eddd")->SetValue(0.05);
        Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl + 0.01);
        Control<QComboBox>(d, "ComboDensity")->setCurrentIndex(1);
        Control<QComboBox>(d, "ComboWL")->setCurrentIndex(1);
    });
    ASSERT_NE(form, nullptr);
    auto& w = static_cast<TWFvsFocus&>(form->Window());
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.05f);
    EXPECT_EQ(Cfg.WFFDensity, 1);
    EXPECT_EQ(w.Design().GetActiveWavelengthCount(), 1);
    EXPECT_NEAR(w.Design().GetBFL(), bfl + 0.01, 1e-9);
    const TVersusResult& r = w.Result();
    ASSERT_EQ(r.X.size(), 21u);
    EXPECT_NEAR(r.X.front(), -0.05, 1e-7);
    EXPECT_NEAR(r.X.back(), 0.05, 1e-7);
    TDsgDataObj copy;
    copy.Assign(w.Design());
    const TVersusResult want = RunVersusSweep(copy, {.Axis = TVersusAxis::Focus,
                                                     .Quantity = TVersusQuantity::Wavefront,
                                                     .Steps = 20,
                                                     .From = -Cfg.ddmax,
                                                     .To = Cfg.ddmax});
    ASSERT_EQ(r.Curves.size(), want.Curves.size());
    for (size_t c = 0; c < r.Curves.size(); ++c)
        for (size_t k = 0; k < r.X.size(); ++k) EXPECT_EQ(r.Curves[c].Points[k].V[0], want.Curves[c].Points[k].V[0]);
}

// The through-focus wavefront dialog's scale in waves reaches the window.
TEST_F(WavefrontFanWidgets, TheThroughFocusWavefrontScaleReachesTheWindow)
{
    TFrmAnalysis* form = RunItem("MiSagittalWF", [&](QDialog& d) {
        EXPECT_EQ(d.findChild<QComboBox*>("ComboUnits"), nullptr);
        EXPECT_EQ(Control<QLabel>(d, "LbScale")->text(), "Scale Factor [waves]");
        Control<TNumberEdit>(d, "EdScale")->SetValue(2.5);
    });
    ASSERT_NE(form, nullptr);
    auto& w = static_cast<TSagWF&>(form->Window());
    EXPECT_FLOAT_EQ(Cfg.SWFScale, 2.5f);
    EXPECT_DOUBLE_EQ(w.FullScale(), 2.5);
    EXPECT_DOUBLE_EQ(w.HalfScale(), 1.25);
}

// The copy routines draw a hidden picture of the designed size; no window
// stays.
TEST_F(WavefrontFanWidgets, TheCopyRoutinesPutAPictureOnTheClipboard)
{
    for (void (*copy)() :
         {&CopyTangWFToClipboard, &CopySagWFToClipboard, &CopyWFvsFocusToClipboard, &CopyWFvsFieldToClipboard}) {
        TestUi().Reset();
        copy();
        Settle();
        EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 512x385"});
        EXPECT_TRUE(AnalysisWindows().empty());
    }
}

}  // namespace
