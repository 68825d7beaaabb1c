// The energy windows on the Cooke triplet of data/Examples: what they show,
// list as text and export against the kernels computed on a copy of the
// design and against the spot kernels' vignetting statistics; the stored
// field and wavelength choices they apply without the settings dialog; the
// global design's focus that only their keys move; and their read-outs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "analysis/energy/EnergyTexts.h"
#include "analysis/energy/EnergyWindowFixtures.h"
#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "graphics/FloatFormat.h"
#include "optics/SpotStats.h"
#include "support/ScriptedUiServices.h"

namespace {

using C = TFrameCommand;

// The number cells of a CSV line (" ; " apart).
std::vector<double> CsvValues(const std::string& line)
{
    // Blank cells are dropped, so a line that ends in a separator gives no extra value: "0 ; 1 ;
    // 1" and "0 ; 1 ; 1 ; " both give three. An empty cell in the middle would shift the later
    // values to the left, which is why the callers check the count before they index.
    std::vector<double> v;
    for (const std::string& cell : SplitToList(line, ";"))
        if (!Trim(cell).empty()) v.push_back(StrToDouble(Trim(cell)));
    return v;
}

class EnergyWindows : public EnergyWindowTest {};

TEST_F(EnergyWindows, VignettingListsTheSpotKernelsStatistics)
{
    Use(ClippedCooke());
    // With this setting the table has 11 field angles in steps of 2 degrees, 0 to 20, below four
    // heading lines. The loop below counts on both numbers.
    Cfg.VignDensity = 0;
    for (const uint8_t plot : {0, 1}) {
        Cfg.VignPlot = plot;
        auto w = Open<TVignettingWindow>();
        const TVignetting& v = w->Results();
        ASSERT_EQ(v.Rows.size(), 3u);
        const std::vector<std::string> csv = w->CsvLines();
        ASSERT_EQ(csv.size(), 4u + 11);
        EXPECT_EQ(csv[2], plot == 0 ? ";Relative Illumination [%]" : ";Light Loss [%]");
        EXPECT_EQ(csv[3], "w [deg] ;486.13 nm ; 587.56 nm ; 656.27 nm ; ");
        for (size_t i = 0; i < 11; ++i) {
            const std::vector<double> row = CsvValues(csv[4 + i]);
            ASSERT_EQ(row.size(), 4u);
            EXPECT_FLOAT_EQ(static_cast<float>(row[0]), 2.0f * static_cast<float>(i));
            for (size_t h = 0; h < 3; ++h) {
                // CalcVignettingStats gets no field argument, so the angle has to be set just
                // before each call; otherwise the statistics would belong to another field.
                SetFieldAngle(row[0]);
                const TVignettingStats s = CalcVignettingStats(v.Rows[h].Wavelength, *global);
                // Both plots come from one count: with 30 of 100 rays vignetted the illumination
                // is 70 % and the light loss 30 %. The leading 100.0 keeps the division in
                // floating point.
                const double share = 100.0 * (plot == 0 ? s.Total - s.Vignetted : s.Vignetted) / s.Total;
                EXPECT_FLOAT_EQ(static_cast<float>(row[1 + h]), static_cast<float>(share)) << i << " " << h;
            }
        }
        const std::unique_ptr<TDsgDataObj> copy = Copy();
        EXPECT_EQ(w->BuildTextTable(), VignettingText(ComputeVignetting(*copy)));
    }
}

TEST_F(EnergyWindows, EncircledEnergyAtTheAiryRadiusIsTheSpotKernelsShare)
{
    // Grid 20 puts the first sample at 2W/21: W = 10.5 Airy radii puts it on the Airy radius.
    Cfg.GridSize = 20;
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    // 2 x 10.5 / 21 = 1. Another scale or grid size would move the first sample off the Airy
    // radius, and the comparison with WithinAiry below would no longer hold.
    Cfg.GeomEEScale = 10.5f;
    // The stored choice holds an item's ID, not its index. The kernel call below names the same
    // wavelength by its index, 1.
    Selection.AnalysisWL[EncircledEnergySlot] = global->Wavelengths.GetItem(1)->ID;
    auto w = Open<TGeomEEWindow>();
    const TEncircledEnergy& ee = w->Results();
    ASSERT_EQ(ee.Curves.size(), 3u);  // the three fields at the one wavelength
    const std::vector<std::string> csv = w->CsvLines();
    EXPECT_EQ(csv[2], "Limit [AD] ;587.56 nm ;");
    // The first line of numbers holds the radius and then one percentage for each of the three
    // fields, hence first[1 + f] in the loop.
    const std::vector<double> first = CsvValues(csv[3]);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_NEAR(first[0], 1, 1e-12);
    for (int32_t f = 0; f < 3; ++f) {
        // As with the field angle above, the field point must be set before the statistics are
        // taken, because the call names only the wavelength and the design.
        SetFieldPoint(f, *global);
        const TVignettingStats s = CalcVignettingStats(1, *global);
        EXPECT_NEAR(first[1 + static_cast<size_t>(f)], 100.0 * s.WithinAiry / s.Total, 1e-9) << f;
    }
    const std::unique_ptr<TDsgDataObj> copy = Copy();
    EXPECT_EQ(w->BuildTextTable(), EncircledEnergyText(ComputeEncircledEnergy(*copy, w->AiryRadius())));
    // The axial curve reaches 100 % within 11 Airy radii.
    EXPECT_DOUBLE_EQ(ee.Curves[0].Percent.back(), 100);
}

TEST_F(EnergyWindows, TheMtfWindowsShowTheKernelsOfTheirChoice)
{
    // Both slots are filled before either window opens. They store IDs, while the results checked
    // below report the indexes, here 1 and 1.
    Selection.AnalysisFLD[GeomMTFSlot] = Selection.AnalysisFLD[ThroughFocusMtfSlot] = global->Fields.GetItem(1)->ID;
    Selection.AnalysisWL[GeomMTFSlot] = Selection.AnalysisWL[ThroughFocusMtfSlot] = global->Wavelengths.GetItem(1)->ID;
    auto mtf = Open<TGeomMTFWindow>();
    // Without the settings dialog the window's own choice is applied to the global design.
    EXPECT_EQ(global->GetActiveFieldCount(), 1);
    EXPECT_EQ(global->GetActiveWavelengthCount(), 1);
    const TGeomMtf& m = mtf->Results();
    EXPECT_EQ(m.Field, 1);
    EXPECT_EQ(m.Wavelength, 1);
    // A literal count, so that a change in the ray grid shows even when the window and the kernel
    // change together and still agree with each other.
    EXPECT_EQ(m.Counted, 126);
    // The kernel is given neither field nor wavelength, so the copy is taken after the window has
    // applied its choice to the global design.
    std::unique_ptr<TDsgDataObj> copy = Copy();
    // The result is optional and must be checked before it is dereferenced; ASSERT_TRUE leaves the
    // test if the kernel gives nothing.
    const std::optional<TGeomMtf> expected = ComputeGeomMtf(*copy);
    ASSERT_TRUE(expected);
    EXPECT_EQ(m.Tangential, expected->Tangential);
    EXPECT_EQ(m.Sagittal, expected->Sagittal);
    EXPECT_EQ(mtf->BuildTextTable(), GeomMtfText(*expected));
    EXPECT_EQ(mtf->CsvLines(), GeomMtfCsvLines(*expected));

    auto tf = Open<TGeomTFMTFWindow>();
    copy = Copy();
    const std::optional<TThroughFocusMtf> sweep = ComputeThroughFocusMtf(*copy);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(tf->Results().Tangential, sweep->Tangential);
    EXPECT_EQ(tf->Results().Sagittal, sweep->Sagittal);
    EXPECT_EQ(tf->BuildTextTable(), ThroughFocusMtfText(*sweep));
    EXPECT_EQ(tf->CsvLines(), ThroughFocusMtfCsvLines(*sweep));
    // At defocus 0 the sweep's spot is the geometric MTF's.
    const size_t centre = sweep->Defocus.size() / 2;
    // The sweep keeps one value for each defocus, the mean of the MTF over its GeomMtfSamples
    // frequencies. Averaging the curve of the first window must therefore give the sweep's middle
    // entry.
    float tangential = 0, sagittal = 0;
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        tangential += m.Tangential[k];
        sagittal += m.Sagittal[k];
    }
    EXPECT_FLOAT_EQ(tf->Results().Tangential[centre], tangential / GeomMtfSamples);
    EXPECT_FLOAT_EQ(tf->Results().Sagittal[centre], sagittal / GeomMtfSamples);
}

TEST_F(EnergyWindows, WithTheDialogShownTheWindowsTakeTheDesignsActiveFlags)
{
    Cfg.ShowDlg = true;
    // Field 2 and wavelength 0 differ from each other and from the items used in the test before,
    // so swapped or left-over indexes would show.
    ActivateOnly(*global, {2}, {0});
    // Had the stored "all" been applied, every field would be active; the count of 1 at the end
    // shows that the flags set above were left as they were.
    Selection.AnalysisFLD[GeomMTFSlot] = Selection.AnalysisWL[GeomMTFSlot] = SelectAll;
    auto w = Open<TGeomMTFWindow>();
    EXPECT_EQ(w->Results().Field, 2);
    EXPECT_EQ(w->Results().Wavelength, 0);
    EXPECT_EQ(global->GetActiveFieldCount(), 1);
}

TEST_F(EnergyWindows, TheSurfacePsfCountsTheKernelsGrid)
{
    Selection.AnalysisFLD[SurfacePsfSlot] = global->Fields.GetItem(1)->ID;
    Cfg.ADNum = 3;
    auto w = Open<TGeomSurfPSFWindow>();
    const TSurfacePsf& psf = w->Results();
    ASSERT_EQ(psf.Surfaces.size(), 3u);
    const std::unique_ptr<TDsgDataObj> copy = Copy();
    // The kernel gets the window's own Airy radius, so both grids have the same scale and the
    // heights can be compared exactly.
    const TSurfacePsf expected = ComputeSurfacePsf(*copy, w->AiryRadius());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(psf.Surfaces[i].Heights, expected.Surfaces[i].Heights);
        EXPECT_EQ(psf.Surfaces[i].Counted, expected.Surfaces[i].Counted);
    }
    EXPECT_TRUE(Logged("TextOut 215,180  3.00"));
    EXPECT_TRUE(Logged("TextOut 115,90 Momochromatic Scaling"));
}

TEST_F(EnergyWindows, OnlyTheKeysMoveTheGlobalDesignsFocus)
{
    const double bfl = global->GetBFL();
    auto tf = Open<TGeomTFMTFWindow>();  // its sweep runs on a copy
    EXPECT_EQ(global->GetBFL(), bfl);
    // The middle axis label is the back focal length itself, not a defocus of 0.
    EXPECT_EQ(ThroughFocusMtfAxisLabels(tf->Results())[1], FormatReal(4, 2, bfl));
    tf->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(global->GetBFL(), bfl + 0.05, 1e-12);
    // The sweep is centred on the moved focus, and the labels say so.
    EXPECT_NEAR(tf->Results().CentreBFL, bfl + 0.05, 1e-12);
    tf->KeyDown(TPlotKey::Left);
    // Compared with a tolerance, since adding and then subtracting 0.05 need not give back the
    // same double.
    EXPECT_NEAR(global->GetBFL(), bfl, 1e-12);
    auto v = Open<TVignettingWindow>();
    v->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(global->GetBFL(), bfl + 0.01, 1e-12);
    auto psf = Open<TGeomSurfPSFWindow>();
    // The moves add up over the windows: the vignetting window left the focus at +0.01, and a step
    // of -0.05 here gives -0.04 from the start.
    psf->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(global->GetBFL(), bfl - 0.04, 1e-12);
}

TEST_F(EnergyWindows, TheReadOutsInTheCurveArea)
{
    // The window is taken by value: a temporary from Open moves in and lives until the caption has
    // been read, while a plain pointer leaves its window open for further read-outs.
    const auto readout = [&](auto w, int x, int y) {
        w->MouseMove(x, y);
        return host.LastCaption();
    };
    EXPECT_EQ(readout(Open<TVignettingWindow>(), 465, 265),
              " Vignetting 1    Half Field Angle=10.0000 [deg]   Illumination=50.000 [%]");
    // The first setting turns the horizontal axis from field angle into image distance, the second
    // the vertical one from illumination into loss. The same pixel still means 10 degrees, so the
    // distance is EFL tan 10, about 8.8 mm for a focal length of 50 mm.
    Cfg.VignImage = Cfg.VignPlot = 1;
    const double distance = global->EFL * std::tan(10 * std::numbers::pi / 180);
    EXPECT_EQ(readout(Open<TVignettingWindow>(), 465, 265),
              " Vignetting 1    Off Axis Distance=" + FloatToStrFixed(distance, 4, 4) + " [mm]   Light Loss=50.000 [%]");
    EXPECT_EQ(readout(Open<TGeomEEWindow>(), 465, 265),
              " Encircled Energy 1    Radial Distance=2.50 [AD]   Relative Energy=50.00 [%]");
    Cfg.GeomEEScaleUnit = eeMicrons;
    Cfg.GeomEEScale = 20;
    Cfg.Energy = 1;
    // The value follows the height in the plot: 34 pixels below the 50 % of y = 265 it is 30 %, so
    // 1.7 pixels make one per cent. Plotting the loss changes what the height is called, not how
    // it is read.
    EXPECT_EQ(readout(Open<TGeomEEWindow>(), 465, 299),
              " Encircled Energy 1    Radial Distance=10.0 [mc]   Energy Loss=30.00 [%]");
    EXPECT_EQ(readout(Open<TGeomMTFWindow>(), 465, 265), " Geometrical MTF 1    Freq=50.00 [cycles/mm]   MTF=0.50");
    auto tf = Open<TGeomTFMTFWindow>();
    EXPECT_EQ(readout(tf.get(), 408, 180), " Geometrical TF MTF 1    Defocus=-0.05   MTF=1.00");
    // Outside the curve area the caption is the window's again.
    EXPECT_EQ(readout(tf.get(), 580, 300), " Geometrical TF MTF 1");
    // At 1.7 pixels per cent the scale from 1 at y = 180 reaches 0 at y = 350, and that row
    // already counts as outside.
    EXPECT_EQ(readout(tf.get(), 400, 350), " Geometrical TF MTF 1");
}

TEST_F(EnergyWindows, TextViewsAndCsvFilesThroughTheFrame)
{
    Cfg.ExportPath = MakeTempFolder();
    auto w = Open<TGeomMTFWindow>();
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Geometrical MTF");
    EXPECT_EQ(host.TextWindows[0].second, w->BuildTextTable());
    EXPECT_NE(host.TextWindows[0].second.find("[cycles/mm]   Sagittal           Tangential\r\n"), std::string::npos);
    const std::string file = Cfg.ExportPath + "mtf.csv";
    // The scripted answer to the file dialog has to be in place before the command asks for a
    // name.
    TestUi().FileNames = {file};
    w->Command(C::ExportToExcel);
    // Binary mode keeps the \r\n line ends, which text mode would turn into \n on Windows.
    std::ifstream f(file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(f), {});
    // A search from the back that may start only at position 0 is a test for the beginning of the
    // text. At frequency 0 both MTFs are 1.
    EXPECT_EQ(text.rfind("Cooke Triplet 50 mm f/5, File: [CookeTriplet.dsg]\r\n\r\nWavelength 486.13 nm\r\n"
                         "Frequency ; Sag.MTF ; Tang.MTF\r\n0 ; 1 ; 1\r\n",
                         0),
              0u);
    std::filesystem::remove_all(Cfg.ExportPath);
}

}  // namespace
