// The autofocus result box: it moves a defocused lens to the engine's best
// focus and reports it, keeps or gives back the focus by UpdateBFL, names
// the field and wavelength choice, and closes by its keys.
#include <gtest/gtest.h>

#include "app/dialogs/AFMsgDlg.h"
#include "app/dialogs/MeritFuncDlg.h"
#include "app/dialogs/ToolHostDouble.h"
#include "core/SelectionSlots.h"
#include "optics/Autofocus.h"
#include "optics/MeritFunctions.h"
#include "optics/OptFixtures.h"
#include "optics/common/Selection.h"

namespace {

class AFMsgDlg : public ToolTest {
protected:
    TWidgetDouble widget{"FrmAFMsgDlg"};

    // The merit settings dialog's OK with its fields and wavelengths chosen.
    void ChooseForAutofocus(int fieldItem, int wavelengthItem)
    {
        TMeritFuncDlg merit("Merit function Settings - Autofocus");
        TWidgetDouble meritWidget("FrmMeritFuncDlg");
        ASSERT_TRUE(RunDialog(merit, meritWidget, mrOk, [&] {
            merit.ComboFLD.Index = fieldItem < 0 ? merit.ComboFLD.Count() - 1 : fieldItem;
            merit.ComboWL.Index = wavelengthItem < 0 ? merit.ComboWL.Count() - 1 : wavelengthItem;
        }));
    }
};

TEST_F(AFMsgDlg, BringsADefocusedTripletToTheBestFocusAndReportsIt)
{
    ChooseForAutofocus(-1, -1);  // "All" and "All"
    Cfg.MeritFunction = mkSpotRadius;
    Cfg.UpdateBFL = true;
    TDsgDataObj reference;
    reference.Assign(*cooke);
    const float best = RunAutoFocus(reference);
    cooke->SetBFL(cooke->GetBFL() + 1.5);

    TAFMsgDlg box(host);
    TestUi().ModalResults = {mrOk};
    // The surface editor comes once the box has closed, so it cannot cover it.
    TestUi().OnModal = [&](TModalDialog&) { EXPECT_TRUE(host.Calls.empty()); };
    ASSERT_TRUE(ExecuteAFMsgDlg(box, widget));
    TestUi().OnModal = nullptr;
    EXPECT_NEAR(cooke->GetBFL(), best, 2e-3);
    // It is the minimum: a little either way is worse.
    const float m = CalcMerit(*cooke);
    const double bfl = cooke->GetBFL();
    for (double shift : {-0.02, 0.02}) {
        cooke->SetBFL(bfl + shift);
        EXPECT_GT(CalcMerit(*cooke), m) << shift;
    }
    cooke->SetBFL(bfl);
    EXPECT_EQ(box.LbText, "Best focus is found as");
    EXPECT_EQ(box.LbFLD, "Full Field");
    EXPECT_EQ(box.LbWL, "Polychromatic");
    EXPECT_EQ(box.LbBFL, "BFL = " + reference.GetBFLText() + " mm");
    EXPECT_EQ(host.Calls, std::vector<std::string>{"ShowChangedDesign"});
}

TEST_F(AFMsgDlg, WithoutUpdateBflTheBoxOnlyReports)
{
    ChooseForAutofocus(-1, -1);
    Cfg.UpdateBFL = false;
    const double before = cooke->GetBFL() + 1.5;
    cooke->SetBFL(before);
    TAFMsgDlg box(host);
    TestUi().ModalResults = {mrOk};
    ASSERT_TRUE(ExecuteAFMsgDlg(box, widget));
    EXPECT_EQ(cooke->GetBFL(), before);
    EXPECT_NE(box.LbBFL, "BFL = " + cooke->GetBFLText() + " mm");
    EXPECT_TRUE(host.Calls.empty());
}

TEST_F(AFMsgDlg, NamesOneChosenFieldAndWavelength)
{
    ChooseForAutofocus(1, 1);  // the 14 degree field at 587.56 nm
    EXPECT_EQ(Selection.AnalysisFLD[AutofocusSlot], cooke->Fields.GetItem(1)->ID);
    TAFMsgDlg box(host);
    box.Show();
    EXPECT_EQ(box.LbFLD, cooke->Fields.GetItem(1)->GetFieldText());
    EXPECT_EQ(box.LbWL, "WL = " + cooke->Wavelengths.GetItem(1)->GetValueNmText() + " nm");
}

TEST_F(AFMsgDlg, AFocusThatChangesNothingIsNoImprovement)
{
    auto plate = PlateDesign();
    Globals.CurrentDesign = plate.get();
    const double bfl = plate->GetBFL();
    TAFMsgDlg box(host);
    box.Show();
    EXPECT_EQ(box.LbText, "No improvement");
    EXPECT_FLOAT_EQ(static_cast<float>(plate->GetBFL()), static_cast<float>(bfl));
}

TEST_F(AFMsgDlg, OkAndF10CloseWithOkEscWithoutAQuestion)
{
    Cfg.ShowCloseQueryDlg = true;
    TAFMsgDlg box(host);
    EXPECT_EQ(box.KeyResult(TDialogKey::F10), mrOk);
    EXPECT_EQ(box.KeyResult(TDialogKey::Esc), mrCancel);
    EXPECT_EQ(box.KeyResult(TDialogKey::Enter), mrNone);
    TestUi().ModalResults = {mrCancel};
    EXPECT_FALSE(ExecuteAFMsgDlg(box, widget));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"RunModal FrmAFMsgDlg"});
}

}  // namespace
