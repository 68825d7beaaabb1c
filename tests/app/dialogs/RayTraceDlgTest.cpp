// The Ray Trace Settings dialog: what it opens with, the ray kind and pupil
// point it stores on OK (polar and rectangular), the pattern in force kept
// where the dialog's choice allows, Cancel, the keys, and the reports it
// leads to in text windows under their captions.
#include <gtest/gtest.h>

#include "app/dialogs/RayTraceDlg.h"
#include "app/dialogs/TextReports.h"
#include "app/dialogs/ToolHostDouble.h"
#include "core/SelectionSlots.h"
#include "optics/RayTraceReports.h"
#include "optics/RaySampling.h"

namespace {

// Each test gets a fresh triplet as the current design. The widget is needed where a test runs the
// dialog modally, and Open alone is enough for the rest.
class RayTraceDlg : public ToolTest {
protected:
    TWidgetDouble widget{"FrmRayTraceDlg"};
};

TEST_F(RayTraceDlg, OpensOnTheHalfPupilAndThePatternInForce)
{
    Selection.AnalysisFLD[RayTraceSlot] = SelectAll;
    // Hexapolar, pattern 1, has no button of its own here and opens on the polar side, so 2 is the
    // one pattern that enables the rectangular pair.
    for (const uint8_t pattern : {0, 1, 2}) {
        Cfg.RayPattern = pattern;
        TRayTraceDlg dlg;
        dlg.Open();
        EXPECT_EQ(dlg.RbPolar, pattern != 2) << int(pattern);
        EXPECT_EQ(dlg.PolarEnabled, pattern != 2);
        EXPECT_EQ(dlg.RectEnabled, pattern == 2);
        EXPECT_EQ(dlg.EdH1, cooke->EPD / 2);
        EXPECT_EQ(dlg.EdY1, cooke->EPD / 2);
        EXPECT_EQ(dlg.EdX1, 0);
        EXPECT_EQ(dlg.EdTheta, 0);
        EXPECT_EQ(dlg.ComboFLD.Count(), 4);
        EXPECT_EQ(dlg.ComboFLD.Index, 3);  // "All"
        EXPECT_FALSE(dlg.BtLoadEnabled);
    }
    TRayTraceDlg dlg;
    dlg.SelectPolar(false);
    EXPECT_FALSE(dlg.PolarEnabled);
    EXPECT_TRUE(dlg.RectEnabled);
}

TEST_F(RayTraceDlg, OkStoresTheRayAndItsKind)
{
    // The two Before members are set before the dialog opens, and the last two are what OK must
    // leave behind. Kind 2 is meridional, 3 sagittal and 4 skew.
    struct TCase {
        bool Polar;
        double H1;
        int Theta;
        double X, Y;
        uint8_t PatternBefore, KindBefore;
        uint8_t Pattern, Kind;
    };
    // The starting kind is chosen to differ from the expected one, so a kind that was never stored
    // shows up. The last row is the exception: a point on the axis has no direction, so the kind 4
    // set beforehand must still be there.
    const TCase cases[] = {
        {true, 3, 90, 0, 0, 2, 0, 0, 3},   // sagittal
        {true, 3, 180, 0, 0, 0, 0, 0, 2},  // meridional
        {true, 3, 45, 0, 0, 1, 0, 1, 4},   // skew; hexapolar stays
        {false, 0, 0, 0, 5, 1, 0, 2, 2},   // x = 0: meridional
        {false, 0, 0, 2, 0, 0, 0, 2, 3},   // y = 0: sagittal
        {false, 0, 0, 1, 1, 0, 0, 2, 4},
        {false, 0, 0, 0, 0, 0, 4, 2, 4},   // the axis: the kind stays
    };
    for (const TCase& c : cases) {
        Cfg.RayPattern = c.PatternBefore;
        Globals.TraceRayKind = c.KindBefore;
        TRayTraceDlg dlg;
        ASSERT_TRUE(RunDialog(dlg, widget, mrOk, [&] {
            // The choice of side decides which pair of numbers counts. For polar the angle gives
            // the kind; for rectangular it is which of x and y is zero.
            dlg.SelectPolar(c.Polar);
            dlg.EdH1 = c.H1;
            dlg.EdTheta = c.Theta;
            dlg.EdX1 = c.X;
            dlg.EdY1 = c.Y;
        }));
        // Polar keeps a pattern of 0 or 1 and turns 2 into 0, while rectangular stores 2 whatever
        // was there before.
        EXPECT_EQ(Cfg.RayPattern, c.Pattern) << c.Theta << " " << c.X << " " << c.Y;
        EXPECT_EQ(Globals.TraceRayKind, c.Kind) << c.Theta << " " << c.X << " " << c.Y;
        if (c.Polar) {
            // The expected value is narrowed to float before the exact comparison, so both sides
            // have the same precision.
            EXPECT_EQ(RaySampling.PupilRadius, static_cast<float>(c.H1));
            EXPECT_EQ(RaySampling.PupilAngle, static_cast<float>(c.Theta));
        } else {
            EXPECT_EQ(RaySampling.PupilX, c.X);
            EXPECT_EQ(RaySampling.PupilY, c.Y);
        }
    }
}

TEST_F(RayTraceDlg, CancelAndEscStoreNothing)
{
    Cfg.ShowCloseQueryDlg = true;
    Globals.TraceRayKind = 4;
    TRayTraceDlg dlg;
    // The checks run inside the modal hook, while the dialog is open with a changed angle. F10 is
    // merely translated to its result here and closes nothing.
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.EdTheta = 90;
        EXPECT_EQ(dlg.KeyResult(TDialogKey::F10), mrOk);
        EXPECT_FALSE(dlg.CloseQuery(dlg.KeyResult(TDialogKey::Esc)));  // "Ignore changes?" No: stays open
    };
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, nullptr));
    // An angle of 90 would have stored kind 3, so the 4 that remains shows that the edit was
    // dropped.
    EXPECT_EQ(Globals.TraceRayKind, 4);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 3);
}

TEST_F(RayTraceDlg, RealRayListsTheChosenRayInATextWindow)
{
    TRayTraceDlg dlg;
    // The command gets the dialog run as a function, so the test can script the same dialog first
    // to end without OK and then to end with it.
    const auto execute = [&] { return ExecuteSettingsDialog(dlg, widget, nullptr); };
    // Cancel opens no window.
    EXPECT_FALSE(RunRealRayCommand(host, execute));
    EXPECT_TRUE(host.TextWindows.empty());
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.ComboFLD.Index = 2;  // 20 degrees
        dlg.ComboWL.Index = 1;   // 587.56 nm
        dlg.EdTheta = 90;
        dlg.EdH1 = 4;
    };
    ASSERT_TRUE(RunRealRayCommand(host, execute));
    // OK also sets the active flags on the design, leaving one field and one wavelength for the
    // listing.
    EXPECT_EQ(cooke->GetActiveFieldCount(), 1);
    EXPECT_EQ(cooke->GetActiveWavelengthCount(), 1);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].Caption, " Real Raytrace");
    std::string listing;
    // The listing is built again from the design and ray settings that OK left behind, so it must
    // equal the window's text exactly.
    RealRayListing(*cooke, listing);
    EXPECT_EQ(host.TextWindows[0].Text, listing);
    // A search from the end limited to position 0 is a test for the start of the text. The angle
    // of 90 degrees is what makes the ray sagittal.
    EXPECT_EQ(listing.rfind("Feder Raytrace Sagittal Ray\r\n", 0), 0u);
    // The first and the last match are at the same place, so the heading is not repeated for a
    // second wavelength or field.
    EXPECT_EQ(listing.find("Wavelength WL = "), listing.rfind("Wavelength WL = "));  // one ray block
}

TEST_F(RayTraceDlg, EveryReportOpensUnderItsCaption)
{
    // Build makes the expected text straight from the report function. Its lambda captures
    // nothing, which is what lets it convert to a plain function pointer.
    const struct {
        TTextReport Report;
        const char* Caption;
        void (*Build)(std::string&);
    } reports[] = {
        {TTextReport::ApertureRay, " Paraxial Raytrace - Aperture Ray", [](std::string& t) { RayTraceReport(0, t); }},
    };
    for (const auto& r : reports) {
        ShowTextReport(host, r.Report);
        std::string text;
        r.Build(text);
        // Windows pile up in the host, so the newest one belongs to this report. The check for
        // text below keeps two empty reports from passing as equal.
        EXPECT_EQ(host.TextWindows.back().Caption, r.Caption);
        EXPECT_EQ(host.TextWindows.back().Text, text) << r.Caption;
        EXPECT_FALSE(text.empty());
    }
}

}  // namespace
