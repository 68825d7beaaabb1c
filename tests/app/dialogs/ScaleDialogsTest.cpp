// Make Focal and Scale System: the focal length reached exactly, every
// length doubled (the apertures too), the scroll bar and the factor,
// Restore and Cancel giving back the design as it was opened, Exit keeping
// the scaled one, and the keys.
#include <gtest/gtest.h>

#include <cmath>

#include "app/dialogs/ScaleDialogs.h"
#include "app/dialogs/ToolHostDouble.h"
#include "base/Exceptions.h"
#include "core/formats/DsgFile.h"
#include "optics/OptFixtures.h"

namespace {

// The design's text is taken before each test starts, as the mark against which Restore, Cancel
// and refused factors are compared.
class ScaleDialogs : public ToolTest {
protected:
    TWidgetDouble widget{"FrmScaleDlg"};
    std::string opened;
    // This replaces the base SetUp, so it has to call it, or the dialogs would find no current
    // design.
    void SetUp() override
    {
        ToolTest::SetUp();
        opened = DesignText(*cooke);
    }

    // Two designs count as equal when their design file texts match. That compares whatever the
    // format writes at once, without a list of members to keep up to date.
    static std::string DesignText(const TDsgDataObj& d)
    {
        std::string text;
        GetDsgText(d, text);
        return text;
    }
};

TEST_F(ScaleDialogs, MakeFocalReachesTheFocalLengthAsEntered)
{
    TMakeFocalDlg dlg(host);
    dlg.Open();
    const double efl = cooke->EFL;
    EXPECT_NEAR(efl, 50, 0.5);
    EXPECT_EQ(dlg.EdF, efl);
    EXPECT_FALSE(dlg.BtRestoreEnabled);
    const double epd = cooke->EPD;
    // Each Apply works from the focal length the design has at that moment. The first factor is
    // 100 / efl and the second is 37.25 / 100 = 0.3725, not 37.25 / efl.
    for (double f : {100.0, 37.25}) {
        dlg.EdF = f;
        dlg.Apply();
        EXPECT_NEAR(cooke->EFL, f, 1e-9 * f);
        EXPECT_FLOAT_EQ(Cfg.ScaleFactor, static_cast<float>(f / (f == 100 ? efl : 100.0)));
    }
    EXPECT_TRUE(dlg.BtRestoreEnabled);
    // Unlike Scale System, this leaves the entrance pupil exactly as it was, so the f-number
    // changes with the focal length.
    EXPECT_EQ(cooke->EPD, epd);  // the aperture stays
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"ShowChangedDesign", "ShowChangedDesign"}));

    // The focal length it has gives the factor 1.
    dlg.EdF = cooke->EFL;
    // With the current length entered the factor is the length divided by itself. The design
    // stands at 37.25 by now, not at the length it opened with.
    dlg.Apply();
    EXPECT_FLOAT_EQ(Cfg.ScaleFactor, 1.0f);
}

TEST_F(ScaleDialogs, ScalingByTwoDoublesEveryLengthTheAperturesToo)
{
    // Four different nonzero values, one of them negative, make a parameter that is skipped or
    // mixed up with another visible after scaling.
    TSurfDataObj& s3 = *cooke->Surfaces.GetItem(3);
    s3.ApertureType = aperCircularObscuration;
    s3.AperPrm1 = 1.5;
    s3.AperPrm2 = 2.5;
    s3.AperPrm3 = 0.25;
    s3.AperPrm4 = -0.5;
    TDsgDataObj before;
    // Apply changes the triplet in place, so the old lengths are needed in a separate copy.
    before.Assign(*cooke);
    const double fNumber = cooke->FNumber;

    TScaleSystemDlg dlg(host);
    dlg.Open();
    EXPECT_EQ(dlg.EdFactor, 1.0);
    // The scroll bar counts thousandths of the factor: 1000 stands for 1.0 and 2000 for 2.0.
    EXPECT_EQ(dlg.SbFactor, 1000);
    dlg.EdFactor = 2;
    dlg.Apply();
    EXPECT_EQ(dlg.SbFactor, 2000);
    EXPECT_EQ(Cfg.ScaleFactor, 2.0f);
    for (int k = 1; k < cooke->Surfaces.Count(); ++k) {
        const TSurfDataObj& a = *before.Surfaces.GetItem(k);
        const TSurfDataObj& b = *cooke->Surfaces.GetItem(k);
        // Doubling is exact in binary floating point, so the lengths are compared without a
        // tolerance. EPD and EFL below are given a small one.
        EXPECT_EQ(b.Radius, 2 * a.Radius) << k;
        EXPECT_EQ(b.Thickness, 2 * a.Thickness) << k;
        EXPECT_EQ(b.SemiDiameter, 2 * a.SemiDiameter) << k;
        for (double TSurfDataObj::*p : {&TSurfDataObj::AperPrm1, &TSurfDataObj::AperPrm2, &TSurfDataObj::AperPrm3,
                                        &TSurfDataObj::AperPrm4})
            EXPECT_EQ(b.*p, 2 * (a.*p)) << k;
    }
    EXPECT_EQ(cooke->ApertureValue, 2 * before.ApertureValue);
    EXPECT_NEAR(cooke->EPD, 2 * before.EPD, 1e-12);
    EXPECT_NEAR(cooke->EFL, 2 * before.EFL, 1e-9 * before.EFL);
    // The f-number is a ratio of two lengths that both double, so it stays.
    EXPECT_NEAR(cooke->FNumber, fNumber, 1e-9 * fNumber);
    EXPECT_EQ(host.Calls, std::vector<std::string>{"ShowChangedDesign"});
}

TEST_F(ScaleDialogs, TheScrollBarShowsTheFactorAndFollowsApply)
{
    TScaleSystemDlg dlg(host);
    dlg.Open();
    dlg.ScrollBarChanged(2500);
    EXPECT_EQ(dlg.EdFactor, 2.5);
    EXPECT_EQ(DesignText(*cooke), opened);  // not applied yet
    dlg.EdFactor = 0.75;
    dlg.Apply();
    EXPECT_EQ(dlg.SbFactor, 750);
    // A position beyond the end is held at ScrollMax, and the factor follows the limited position:
    // 100000 / 1000 = 100, not 200.
    dlg.ScrollBarChanged(200000);
    EXPECT_EQ(dlg.SbFactor, TScaleSystemDlg::ScrollMax);
    EXPECT_EQ(dlg.EdFactor, 100.0);
}

TEST_F(ScaleDialogs, RestoreAndCancelGiveBackTheDesignAsOpened)
{
    // An edit made before the dialog (not in any file) survives both.
    cooke->Title = "Edited, not saved";
    // The text taken in SetUp lacks the new title, so the mark is renewed before the dialog opens.
    opened = DesignText(*cooke);
    TMakeFocalDlg dlg(host);
    dlg.Open();
    const double efl = dlg.EdF;
    dlg.EdF = 80;
    dlg.Apply();
    dlg.Apply();  // Applies compound: the second one finds 80 already
    // Restore goes back to the design at opening, past both Applies, and the entered focal length
    // returns with it.
    dlg.Restore();
    EXPECT_FALSE(dlg.BtRestoreEnabled);
    EXPECT_EQ(DesignText(*cooke), opened);
    EXPECT_EQ(dlg.EdF, efl);

    dlg.EdF = 80;
    dlg.Apply();
    Cfg.ShowCloseQueryDlg = true;
    EXPECT_FALSE(dlg.CloseQuery(dlg.KeyResult(TDialogKey::Esc)));  // "Ignore changes?" answered No
    // Answering No keeps the dialog open and the design scaled. The design is given back once Yes
    // is answered.
    EXPECT_NEAR(cooke->EFL, 80, 1e-9 * 80);
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(dlg.CloseQuery(mrCancel));
    EXPECT_EQ(DesignText(*cooke), opened);
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Ignore changes?",
                                                        "MessageBox YesNo [ Confirmation] Ignore changes?"}));
}

TEST_F(ScaleDialogs, ExitAndF10KeepTheScaledDesignCancelWithoutApplyChangesNothing)
{
    Cfg.ShowCloseQueryDlg = true;
    // The Exit button's result and the one F10 gives are run in turn, and both must count as
    // keeping the design.
    for (const int result : {TDesignScaleDlg::ExitResult, SettingsDialogKeyResult(TDialogKey::F10)}) {
        TScaleSystemDlg dlg(host);
        TestUi().ModalResults = {result};
        TestUi().OnModal = [&](TModalDialog&) {
            dlg.EdFactor = 2;
            dlg.Apply();
            EXPECT_TRUE(dlg.CloseQuery(result));
        };
        // The radius is read anew in each pass, since the second starts from the design the first
        // one doubled and ends at four times the original.
        const double r = cooke->Surfaces.GetItem(1)->Radius;
        EXPECT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
        EXPECT_EQ(cooke->Surfaces.GetItem(1)->Radius, 2 * r);
    }
    // The log holds the two modal runs and no message box, so closing with these results asks
    // nothing even with the question switched on.
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"RunModal FrmScaleDlg", "RunModal FrmScaleDlg"}));

    // Nothing has been applied since this dialog opened, so Cancel has no scaling to take back and
    // must not report a changed design either.
    opened = DesignText(*cooke);
    TMakeFocalDlg dlg(host);
    dlg.Open();
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(dlg.CloseQuery(mrCancel));
    EXPECT_EQ(DesignText(*cooke), opened);
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"ShowChangedDesign", "ShowChangedDesign"}));  // the Applies
}

TEST_F(ScaleDialogs, MakeFocalOfAnAfocalDesignScalesNothing)
{
    // A plate has no focal length: 0.
    auto plate = PlateDesign();
    Globals.CurrentDesign = plate.get();
    const std::string before = DesignText(*plate);
    TMakeFocalDlg dlg(host);
    dlg.Open();
    EXPECT_EQ(dlg.EdF, 0);
    dlg.EdF = 100;
    // The factor would be 100 / 0. The exception comes before anything is scaled, so Restore stays
    // disabled and the host hears of no change.
    EXPECT_THROW(dlg.Apply(), EZeroDivide);
    EXPECT_FALSE(dlg.BtRestoreEnabled);
    EXPECT_EQ(DesignText(*plate), before);
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(ScaleDialogs, AFactorNotAboveZeroIsRefusedAndScalesNothing)
{
    TMakeFocalDlg focal(host);
    focal.Open();
    TScaleSystemDlg scale(host);
    scale.Open();
    // Zero, a negative number and NaN are each refused. NaN needs its own case because it compares
    // false with everything, so a plain test for "not above zero" written as value <= 0 would let
    // it pass.
    for (double value : {0.0, -50.0, std::nan("")}) {
        focal.EdF = value;
        EXPECT_THROW(focal.Apply(), Exception) << value;
        scale.EdFactor = value;
        EXPECT_THROW(scale.Apply(), Exception) << value;
    }
    // The bar may stand at 0 and show that factor. The refusal comes with Apply.
    scale.ScrollBarChanged(0);
    EXPECT_EQ(scale.EdFactor, 0);
    EXPECT_THROW(scale.Apply(), Exception) << "the scroll bar's left end";
    EXPECT_EQ(DesignText(*cooke), opened);
    EXPECT_FALSE(focal.BtRestoreEnabled);
    EXPECT_FALSE(scale.BtRestoreEnabled);
    EXPECT_TRUE(host.Calls.empty());
}

}  // namespace
