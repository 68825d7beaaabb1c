// The initialisation settings dialog: the settings it opens with and
// stores on OK (the grid style codes, the obstruction in either unit, the
// back focal distance carried into the design), its record through Save,
// Load and Restore, and the close question.
#include <gtest/gtest.h>

#include "app/dialogs/InitDlg.h"
#include "app/dialogs/ToolHostDouble.h"
#include "core/ArraySystem.h"

namespace {

class InitDlg : public ToolTest {
protected:
    TWidgetDouble widget{"FrmInitDlg"};
};

TEST_F(InitDlg, OpensOnTheSettingsAndOkStoresThem)
{
    Cfg.GridType = 2;
    Cfg.HardCopy = 1;
    Cfg.ddmax = 0.25f;
    Cfg.CO = 3;
    TInitDlg dlg;
    const double bfl = cooke->GetBFL();
    ASSERT_TRUE(RunDialog(dlg, widget, mrOk, [&] {
        EXPECT_EQ(dlg.EdBFL, bfl);
        EXPECT_EQ(dlg.Eddd, 0.25f);
        EXPECT_EQ(dlg.EdCO, 3);
        EXPECT_FALSE(dlg.RbPercent);
        EXPECT_EQ(dlg.ComboGridType, 2);  // "Dashed"
        EXPECT_EQ(dlg.ComboPrint, 1);
        EXPECT_TRUE(dlg.CbUseSymbols);
        dlg.EdBFL = bfl + 0.5;
        dlg.Eddd = 0.5;
        dlg.ComboGridType = 0;  // "None"
        dlg.ComboRayTrace = 2;
        dlg.CbAutoInit = dlg.CbVign = true;
        dlg.CbUseSymbols = false;
    }));
    EXPECT_EQ(Cfg.GridType, 3);
    EXPECT_EQ(Cfg.ddmax, 0.5f);
    EXPECT_EQ(Cfg.RayTraceType, 2);
    EXPECT_TRUE(Cfg.AutoInit);
    EXPECT_TRUE(Cfg.Vignetting);
    EXPECT_FALSE(Cfg.UseSymbols);
    // The back focal distance goes into the design, nothing else changes.
    EXPECT_EQ(cooke->GetBFL(), bfl + 0.5);
    EXPECT_EQ(ArraySys.SurfThickness[static_cast<size_t>(ArraySys.ImageSurface())], bfl + 0.5);
    EXPECT_EQ(cooke->Surfaces.GetItem(3)->Thickness, 0.99997);

    const std::pair<int, uint8_t> items[] = {{0, 3}, {1, 1}, {2, 2}, {3, 0}};
    for (const auto& [item, code] : items) {
        EXPECT_EQ(GridTypeOfItem(item), code);
        EXPECT_EQ(ItemOfGridType(code), item);
    }
    EXPECT_EQ(ItemOfGridType(7), 0);  // no grid: "None"
}

TEST_F(InitDlg, TheObstructionIsShownInEitherUnitAndStoredInMillimetres)
{
    cooke->ApertureValue = 200;  // GlobalEPD 200
    cooke->UpdateAperture(cooke->EFL);
    TInitDlg dlg;
    ASSERT_TRUE(RunDialog(dlg, widget, mrOk, [&] {
        dlg.EdCO = 50;
        dlg.SelectPercent(true);
        EXPECT_EQ(dlg.EdCO, 25);
        dlg.SelectPercent(true);  // already percent: no second conversion
        EXPECT_EQ(dlg.EdCO, 25);
    }));
    EXPECT_EQ(Cfg.CO, 50);
    TInitDlg back;
    back.Open();
    back.SelectPercent(true);
    back.SelectPercent(false);
    EXPECT_EQ(back.EdCO, 50);
}

TEST_F(InitDlg, SaveLoadAndRestoreOfItsRecord)
{
    cooke->ApertureValue = 200;
    cooke->UpdateAperture(cooke->EFL);
    TInitDlg dlg;
    dlg.Open();
    dlg.Load();  // no record yet: nothing changes
    EXPECT_EQ(dlg.Eddd, Cfg.ddmax);
    dlg.EdCO = 40;
    dlg.SelectPercent(true);  // 20 %
    dlg.Eddd = 2.5;
    dlg.ComboPrint = 0;
    dlg.CbUseSymbols = false;
    dlg.CbPrnToFit = true;
    dlg.Save();
    EXPECT_TRUE(dlg.BtLoadEnabled);
    EXPECT_EQ(SettingsRecs.Analysis.Init.CbUseSymbols, 0);
    EXPECT_TRUE(Cfg.UseSymbols);  // the setting waits for OK
    EXPECT_EQ(SettingsRecs.Analysis.Init.EdCO, 20);

    dlg.Restore();
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    EXPECT_EQ(dlg.Eddd, 1.0);
    EXPECT_EQ(dlg.EdCO, 0);
    EXPECT_FALSE(dlg.RbPercent);
    EXPECT_EQ(dlg.ComboGridType, 0);
    EXPECT_FALSE(dlg.CbPrnToFit);

    SettingsRecs = {};
    TInitDlg again;
    again.Open();
    again.EdBFL = 1;
    again.Load();
    EXPECT_EQ(again.EdBFL, cooke->GetBFL());  // the design's, not the record's
    EXPECT_EQ(again.Eddd, 2.5);
    // Stored as shown, in percent: not converted a second time.
    EXPECT_TRUE(again.RbPercent);
    EXPECT_EQ(again.EdCO, 20);
    EXPECT_EQ(again.ComboPrint, 0);
    EXPECT_FALSE(again.CbUseSymbols);
    EXPECT_TRUE(again.CbPrnToFit);
}

TEST_F(InitDlg, EscAsksEvenWithNothingChanged)
{
    Cfg.ShowCloseQueryDlg = true;
    TInitDlg dlg;
    dlg.Open();
    EXPECT_EQ(dlg.KeyResult(TDialogKey::F10), mrOk);
    EXPECT_EQ(dlg.KeyResult(TDialogKey::Enter), mrNone);
    EXPECT_FALSE(dlg.CloseQuery(dlg.KeyResult(TDialogKey::Esc)));
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(dlg.CloseQuery(mrCancel));
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Ignore changes?",
                                                        "MessageBox YesNo [ Confirmation] Ignore changes?"}));
}

}  // namespace
