// The merit function settings dialog as a widget: its title from the
// command, the sampling pairs following the radio buttons and the merit
// kind, the ray total, and what OK stores.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "app/dialogs/ui/MeritFuncDlg.h"
#include "core/Settings.h"

namespace {

using namespace framewidget;

// These tests use the real Qt widget, so the link between controls and settings is checked through
// the widgets' own signals and enabled states.
class MeritFuncDlgWidget : public FrameWidgetTest {
protected:
    // Sets up the next modal run: acts is called while the dialog runs and result ends it. The
    // hook holds its own copy of acts because it is called after this function has returned.
    // Dialogs of another class are passed over.
    static void WhenShown(std::function<void(TFrmMeritFuncDlg&)> acts, int result)
    {
        TestUi().ModalResults = {result};
        TestUi().OnModal = [acts](TModalDialog& dialog) {
            if (auto* d = dynamic_cast<TFrmMeritFuncDlg*>(&dialog)) acts(*d);
        };
    }
};

// Finds a control by its object name and type. EXPECT_NE is used because the ASSERT forms work
// only in functions that return void; the name in the message tells which control was not found.
template <class T>
T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST_F(MeritFuncDlgWidget, TheRadioButtonsChooseTheSamplingPairAndOkStoresIt)
{
    // The numbers give each sampling its own total: polar 6 x 36 = 216 and rectangular 20 x 30 =
    // 600. The label therefore shows which pair is in use.
    Cfg.RayPattern = 0;
    Cfg.Nzo = 5;
    Cfg.Tio = 10;
    Cfg.Xno = 20;
    Cfg.Yno = 30;
    WhenShown(
        [](TFrmMeritFuncDlg& d) {
            EXPECT_EQ(d.windowTitle(), "Merit function Settings - Autofocus");
            EXPECT_TRUE(Control<QRadioButton>(d, "RbPolar")->isChecked());
            EXPECT_TRUE(Control<QSpinBox>(d, "EdNzo")->isEnabled());
            EXPECT_FALSE(Control<QSpinBox>(d, "EdXno")->isEnabled());
            EXPECT_EQ(Control<QLabel>(d, "LbTotalRays")->text(), "Total 216 rays");
            // click() acts as the user would and sends the clicked signal, so the pairs and the
            // total have to follow without a further call.
            Control<QRadioButton>(d, "RbRect")->click();
            EXPECT_FALSE(Control<QSpinBox>(d, "EdNzo")->isEnabled());
            EXPECT_TRUE(Control<QSpinBox>(d, "EdYno")->isEnabled());
            EXPECT_EQ(Control<QLabel>(d, "LbTotalRays")->text(), "Total 600 rays");
            Control<QSpinBox>(d, "EdYno")->setValue(40);
            Control<QCheckBox>(d, "CbUpdate")->setChecked(true);
            d.done(QDialog::Accepted);
        },
        mrOk);
    EXPECT_TRUE(ExecuteMeritFuncDlg("Merit function Settings - Autofocus"));
    // Rectangular was chosen and Yno raised from 30 to 40, and both arrive in the settings
    // together.
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(Cfg.Yno, 40);
    EXPECT_TRUE(Cfg.UpdateBFL);

    // Cancelled, nothing is stored; from the merit editor the title is empty.
    WhenShown(
        [](TFrmMeritFuncDlg& d) {
            EXPECT_EQ(d.windowTitle(), "");
            // Polar would store 0 on OK, so the 2 still in place afterwards shows that Cancel
            // dropped the click.
            Control<QRadioButton>(d, "RbPolar")->click();
        },
        mrCancel);
    EXPECT_FALSE(ExecuteMeritFuncDlg(""));
    EXPECT_EQ(Cfg.RayPattern, 2);
}

TEST_F(MeritFuncDlgWidget, WavefrontKindsSamplePolarOnly)
{
    Cfg.RayPattern = 2;
    Cfg.MeritFunction = 0;
    WhenShown(
        [](TFrmMeritFuncDlg& d) {
            auto* kinds = Control<QComboBox>(d, "ComboMFType");
            EXPECT_EQ(kinds->count(), 5);
            EXPECT_TRUE(Control<QRadioButton>(d, "RbRect")->isChecked());
            kinds->setCurrentIndex(3);
            // Qt sends a combo box's activated signal for a choice by the user, not for an index
            // set in code, so the handler is called directly.
            d.ComboMFTypeChange();
            EXPECT_TRUE(Control<QRadioButton>(d, "RbPolar")->isChecked());
            EXPECT_FALSE(Control<QRadioButton>(d, "RbRect")->isEnabled());
            EXPECT_TRUE(Control<QSpinBox>(d, "EdTio")->isEnabled());
            EXPECT_FALSE(Control<QSpinBox>(d, "EdXno")->isEnabled());
            d.done(QDialog::Accepted);
        },
        mrOk);
    EXPECT_TRUE(ExecuteMeritFuncDlg(""));
    EXPECT_EQ(Cfg.MeritFunction, 3);
    // The pattern was 2 before and no radio button was clicked. Choosing the wavefront kind alone
    // turned it into polar, and OK stores that.
    EXPECT_EQ(Cfg.RayPattern, 0);
}

}  // namespace
