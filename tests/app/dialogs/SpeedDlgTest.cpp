// The performance test dialog: its caption, a measured speed in rays per
// surface and second, no value when the run cannot be measured or fails,
// the hourglass, and its close question.
#include <gtest/gtest.h>

#include "app/dialogs/SpeedDlg.h"
#include "app/dialogs/ToolHostDouble.h"
#include "optics/tools/SpeedTest.h"

namespace {

using namespace std::chrono_literals;

class SpeedDlg : public ToolTest {};

TEST_F(SpeedDlg, RunShowsTheRaysPerSurfaceAndSecond)
{
    TSpeedDlg dlg(host);
    dlg.Open();
    EXPECT_EQ(dlg.Caption, " Performance Test - CookeTriplet.dsg");
    EXPECT_EQ(dlg.LbSpeedVal, "");
    // The clock moves 2 s from the start of the run to its end.
    TestUi().ClockStep = 2s;
    for (const bool symmetry : {false, true}) {
        dlg.CbSymmetry = symmetry;
        dlg.Run();
        // 3 wavelengths x 18,000 rays in 2 s through 8 surfaces.
        EXPECT_EQ(dlg.LbSpeedVal, "3375") << symmetry;
    }
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"Hourglass", "Cursor", "Hourglass", "Cursor"}));
}

TEST_F(SpeedDlg, ARunTooShortToMeasureOrFailingShowsNoValue)
{
    TSpeedDlg dlg(host);
    dlg.Open();
    dlg.LbSpeedVal = "123";
    dlg.Run();  // the scripted clock stands still
    EXPECT_EQ(dlg.LbSpeedVal, "");

    TestUi().ClockStep = 1s;
    cooke->Surfaces.GetItem(1)->Radius = 2;  // the rim rays miss the first surface
    dlg.Run();
    EXPECT_EQ(dlg.LbSpeedVal, "");
    EXPECT_EQ(host.Calls.back(), "Cursor");
}

TEST_F(SpeedDlg, CancelAsksCloseTheTestF10ClosesWithOk)
{
    TSpeedDlg dlg(host);
    EXPECT_EQ(dlg.KeyResult(TDialogKey::F10), mrOk);
    EXPECT_TRUE(dlg.CloseQuery(mrOk));
    EXPECT_TRUE(dlg.CloseQuery(mrCancel));  // ShowCloseQueryDlg off
    Cfg.ShowCloseQueryDlg = true;
    EXPECT_FALSE(dlg.CloseQuery(dlg.KeyResult(TDialogKey::Esc)));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox YesNo [ Confirmation] Close Performance Test?"});
}

}  // namespace
