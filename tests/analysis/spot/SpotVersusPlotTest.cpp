// Spot size versus focus, field and wavelength as the windows show them:
// through focus a defocused paraboloid and a spherical mirror against
// their closed forms (the smallest spot where the geometry puts it, the
// values at the ends), across the spectrum a singlet against its paraxial
// focus shift; the picture's curves, scales and texts, the text table and
// CSV rows, the read-outs, the keys, and the notes of sweeps with nothing
// to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/SpotVersusDlg.h"
#include "analysis/spot/SpotVersusPlot.h"
#include "analysis/spot/SpotWindowFixture.h"
#include "base/FormatReal.h"
#include "optics/Paraxial.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"
#include "optics/sweeps/SpotClosedForm.h"

namespace {

class SpotVersus : public SpotWindowTest {
protected:
    void SetUp() override
    {
        SpotWindowTest::SetUp();
        Cfg.ddmax = 0.1f;
        Cfg.SSFDensity = Cfg.SSFLDDensity = Cfg.SSWLDensity = 0;  // ten steps
        Cfg.SSFScale = Cfg.SSFLDScale = Cfg.SSWLScale = 0;
        Cfg.SSFUnit = Cfg.SSFLDUnit = Cfg.SSWLUnit = 0;
        Cfg.SSFData = Cfg.SSFLDData = Cfg.SSWLData = 0;
    }

    static size_t Smallest(const std::vector<TVersusValue>& points)
    {
        size_t best = 0;
        for (size_t k = 1; k < points.size(); ++k)
            if (points[k].V[0] < points[best].V[0]) best = k;
        return best;
    }

    // The world points of the polyline drawn in the colour, in the plot area.
    std::vector<std::pair<int, int>> LinesInColour(TColor color) const
    {
        char pen[32];
        std::snprintf(pen, sizeof pen, "Pen 0x%06X", color);
        std::vector<std::pair<int, int>> ends;
        bool on = false;
        for (const std::string& line : host.Canvas->Log) {
            if (line.rfind("Pen ", 0) == 0) on = line.rfind(pen, 0) == 0;
            int x0, y0, x1, y1;
            if (on && std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) == 4) ends.emplace_back(x1, y1);
        }
        return ends;
    }
};

// The paraboloid of f = 500 mm at F/5 with its image plane 0.04 mm nearer
// the mirror than the focus: the sweep of +/- 0.1 mm in ten steps finds the
// spot of size 0 at the defocus -0.04 (the fourth sample), and every
// sample the defocus times the rays' slopes.
TEST_F(SpotVersus, ADefocusedParaboloidHasItsSmallestSpotWhereItsFocusIs)
{
    const double f = 500, delta = 0.04;
    Use(MirrorDesign(2 * f, -1, f - delta, 100));
    for (uint8_t pattern : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(pattern));
        Cfg.RayPattern = pattern;
        auto w = Open<TSSvsFocus>();
        const TVersusResult& r = w->Result();
        ASSERT_EQ(r.Curves.size(), 1u);
        ASSERT_EQ(r.X.size(), 11u);
        const std::vector<TVersusValue>& points = r.Curves[0].Points;
        for (size_t k = 0; k < points.size(); ++k) {
            const double x = delta + r.X[k];
            const std::array<double, 3> want = SpotOf(50, [&](double h) { return ParaboloidLanding(f, h, x); });
            for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(points[k].V[i], want[i], 1e-7 * want[0] + 1e-13) << k << " " << i;
        }
        // The samples step by the range in single precision, as the setting
        // holds it: the fourth lies within 1e-9 mm of the focus.
        EXPECT_EQ(Smallest(points), 3u);
        EXPECT_NEAR(r.X[3], -delta, 1e-9);
        EXPECT_LT(points[3].V[0], 1e-7 * points[0].V[0]);
        // The ends, 0.06 and 0.14 mm off the focus: the spot grows with the defocus.
        EXPECT_NEAR(points[10].V[0] / points[0].V[0], -(delta + r.X[10]) / (delta + r.X[0]), 1e-7);
        EXPECT_EQ(w->Design().GetBFL(), -(f - delta));
    }
}

// A spherical mirror of radius 1000 mm (F/5) swept +/- 1 mm in 40 steps:
// the squared RMS radius is a quadratic in the image plane's place, and the
// smallest spot lies at its vertex, between the paraxial and the marginal
// focus; the ends have the closed form's values.
TEST_F(SpotVersus, ASphericalMirrorHasItsSmallestSpotBetweenItsFoci)
{
    const double rho = 1000;
    Use(MirrorDesign(rho, 0, rho / 2, 100));
    Cfg.RayPattern = 0;
    Cfg.ddmax = 1;
    Cfg.SSFDensity = 3;  // 40 steps
    auto w = Open<TSSvsFocus>();
    const TVersusResult& r = w->Result();
    ASSERT_EQ(r.Curves.size(), 1u);
    const std::vector<TVersusValue>& points = r.Curves[0].Points;
    ASSERT_EQ(points.size(), 41u);
    const auto spot = [&](double z) { return SpotOf(50, [&](double h) { return SphereLanding(rho, h, z); }); };
    for (const size_t k : {size_t{0}, size_t{40}}) {
        const std::array<double, 3> want = spot(-rho / 2 + r.X[k]);
        EXPECT_NEAR(points[k].V[0], want[0], 1e-7 * want[0]) << k;
    }
    const auto r2 = [&](double z) { return std::pow(spot(z)[0], 2); };
    const double z0 = -rho / 2, e = 0.5, a = r2(z0 - e), b = r2(z0), c = r2(z0 + e);
    const double best = e * (a - c) / (2 * (a - 2 * b + c));  // defocus of the vertex
    EXPECT_EQ(Smallest(points), static_cast<size_t>(std::lround((best + 1) / 0.05)));
    EXPECT_GT(best, 0.2);
    EXPECT_LT(best, 0.63);
}

// The curve's points in the picture, at (round(X kx + 320), round(Y ky))
// with kx = 640 / 2 ddmax and ky = 420 000 / q (microns); the full scale q
// is twice the largest deviation of the active fields in microns.
TEST_F(SpotVersus, TheFocusCurvesArePlacedByTheScales)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TSSvsFocus>();
    TDsgDataObj d;
    d.Assign(*global);
    const double q = 1000 * GetSpotPlotScale(d, 1);
    EXPECT_DOUBLE_EQ(w->FullScale(), q);
    EXPECT_DOUBLE_EQ(w->Kx(), 640 / (2 * static_cast<double>(0.1f)));
    EXPECT_DOUBLE_EQ(w->Ky(), 420000 / q);
    const TVersusResult& r = w->Result();
    ASSERT_EQ(r.Curves.size(), 3u);
    for (const TVersusCurve& c : r.Curves) {
        SCOPED_TRACE(c.Index);
        const std::vector<std::pair<int, int>> drawn = LinesInColour(global->Fields.GetItem(c.Index)->Color);
        // Each curve's points, then its legend line in the information block.
        ASSERT_GE(drawn.size(), c.Points.size());
        RecordingCanvas mapping(512, 385);
        const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
        for (size_t k = 0; k < c.Points.size(); ++k) {
            int x = 0, y = 0;
            plot.WorldToDevice(HomVector2D(std::nearbyint(r.X[k] * w->Kx() + 320), std::nearbyint(c.Points[k].V[0] * w->Ky())),
                               x, y);
            EXPECT_EQ(drawn[k], std::make_pair(x, plot.DeviceMaxY() - y)) << k;
        }
    }
    EXPECT_EQ(w->PlotTitle(), "RMS Spot Radius vs. Focus");
    EXPECT_EQ(w->ColumnLabel(), "RMS Spot Radius [mc]");
    EXPECT_EQ(w->CurveLegend(2), "3");
}

// A single field's curve is labelled with its number; one active
// wavelength is named in the information block, more read "Polychromatic".
TEST_F(SpotVersus, TheLegendNamesTheFieldsAndTheWavelength)
{
    TDsgDataObj& d = Use(ShippedDesign("CookeTriplet.dsg"));
    Selection.AnalysisFLD[SSvsFocusSlot] = d.Fields.GetItem(1)->ID;
    Selection.AnalysisWL[SSvsFocusSlot] = d.Wavelengths.GetItem(0)->ID;
    auto w = Open<TSSvsFocus>();
    ASSERT_EQ(w->Result().Curves.size(), 1u);
    EXPECT_EQ(w->CurveLegend(0), "2");
    // The progress ran through the captions and ended on the numbered caption.
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption());
    EXPECT_NE(std::find(host.Captions.begin(), host.Captions.end(), " Wait computing... 100 % done"), host.Captions.end());
}

// The text table and the CSV rows of the focus plot: its column headings,
// the defocus in 6.3 and the values in microns in 15.8, the CSV cells
// each followed by ";".
TEST_F(SpotVersus, TheFocusTableAndCsvHoldTheCurves)
{
    TDsgDataObj& d = Use(ShippedDesign("CookeTriplet.dsg"));
    Globals.DsgFileName = "CookeTriplet.dsg";
    auto w = Open<TSSvsFocus>();
    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, w->NumberedCaption());
    const std::string& text = host.TextWindows[0].second;
    const TVersusResult& r = w->Result();
    std::string heads = std::string(13, ' ');
    for (int f = 0; f < 3; ++f) heads += d.Fields.GetItem(f)->GetFieldText() + "     ";
    std::string expected = "RMS Spot Radius vs. Focus\r\n\r\n" + d.Title + "\r\n" + d.FilePath + d.FileName +
                           "\r\n\r\nDef.[mm]     RMS Spot Radius [mc]\r\n\r\n" + heads + "\r\n";
    for (size_t k = 0; k < r.X.size(); ++k) {
        expected += FormatReal(6, 3, r.X[k]);
        for (const TVersusCurve& c : r.Curves) expected += "   " + FormatReal(15, 8, 1000 * c.Points[k].V[0]);
        expected += "\r\n";
    }
    EXPECT_EQ(text, expected);

    std::string csv = "RMS Spot Radius vs. Focus\r\n\r\n" + d.Title + "\r\n" + d.FilePath + d.FileName +
                      "\r\n\r\nDefocus [mm];RMS Spot Radius [mc];\r\n;";
    for (int f = 0; f < 3; ++f) csv += d.Fields.GetItem(f)->GetFieldText() + ";";
    csv += "\r\n";
    for (size_t k = 0; k < r.X.size(); ++k) {
        csv += FormatReal(6, 3, r.X[k]) + ";";
        for (const TVersusCurve& c : r.Curves) csv += FormatReal(15, 8, 1000 * c.Points[k].V[0]) + ";";
        csv += "\r\n";
    }
    EXPECT_EQ(ExportedCsv(*w), csv);
}

// The field plot: one curve per active wavelength and the polychromatic
// mean, its table headed by the wavelengths in nanometres (the mean has
// no head), its CSV rows in the general float form, each cell ended by " ; ".
TEST_F(SpotVersus, TheFieldPlotHasAWavelengthCurveEachAndTheirMean)
{
    TDsgDataObj& d = Use(ShippedDesign("CookeTriplet.dsg"));
    Globals.DsgFileName = "COOKE.DSG";
    Cfg.Ws = 0;
    Cfg.We = 20;
    Cfg.SSFLDShowPolyChr = true;
    auto w = Open<TSSvsField>();
    const TVersusResult& r = w->Result();
    ASSERT_EQ(r.Curves.size(), 4u);
    EXPECT_EQ(r.Curves[3].Of, TCurveOf::Polychromatic);
    EXPECT_EQ(w->CurveLegend(0), "1");
    EXPECT_EQ(w->CurveLegend(3), "Poly");
    EXPECT_DOUBLE_EQ(r.X[5], 10);
    for (size_t k = 0; k < r.X.size(); ++k)
        EXPECT_NEAR(r.Curves[3].Points[k].V[0],
                    (r.Curves[0].Points[k].V[0] + r.Curves[1].Points[k].V[0] + r.Curves[2].Points[k].V[0]) / 3, 1e-15);

    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Spot Size vs. Field");  // the caption without its number
    std::string heads = std::string(15, ' ');
    for (int i = 0; i < 3; ++i) heads += d.Wavelengths.GetItem(i)->GetValueNmText() + " nm" + std::string(9, ' ');
    const std::string& text = host.TextWindows[0].second;
    EXPECT_NE(text.find("\r\n\r\nField [deg]   RMS Spot Radius [mc]\r\n" + heads + "\r\n"), std::string::npos);
    std::string row = FormatReal(6, 3, 10.0);
    for (const TVersusCurve& c : r.Curves) row += "   " + FormatReal(15, 8, 1000 * c.Points[5].V[0]);
    EXPECT_NE(text.find("\r\n" + row + "\r\n"), std::string::npos);

    const std::string csv = ExportedCsv(*w);
    std::string head = "Field [deg];";
    for (int i = 0; i < 3; ++i) head += d.Wavelengths.GetItem(i)->GetValueNmText() + " nm ; ";
    EXPECT_NE(csv.find("\r\n" + d.Title + ", File: [COOKE.DSG]\r\n\r\n;RMS Spot Radius [mc]\r\n" + head + "\r\n"),
              std::string::npos);
    std::string csvRow = "10 ; ";
    for (const TVersusCurve& c : r.Curves) csvRow += FloatToStrGeneral(1000 * c.Points[5].V[0]) + " ; ";
    EXPECT_NE(csv.find("\r\n" + csvRow + "\r\n"), std::string::npos);
}

// A slow singlet of a model glass (F/100, f about 200 mm) focused
// paraxially at 587.56 nm: across 486.13 .. 656.27 nm its image plane
// stays and the paraxial focus moves with the glass's dispersion, so every
// ray lands about eps rho from the axis, eps the paraxial rim ray's height
// on the image plane at that wavelength: the spot RMS is |eps| times the
// RMS of the relative pupil radii, smallest at 587.56 nm.
TEST_F(SpotVersus, ASingletAcrossTheSpectrumShowsItsFocusShift)
{
    auto singlet = DesignOf({{0, 0, {1, 1, 1}}, {206.7, 4, {1, 1, 1}, "1.5168"}, {-206.7, 200, {1, 1, 1}}, {0, 0, {1, 1, 1}}},
                            {0.48613, 0.58756, 0.65627}, 2);
    singlet->Surfaces.GetItem(1)->GlassSolve.Prm1 = 1.5168;
    singlet->Surfaces.GetItem(1)->GlassSolve.Prm2 = 64.17;
    singlet->PrimaryWL = 2;
    singlet->UpdateRefractiveIndices();
    SetParaxialFocus(1, *singlet);
    CompleteDesignOptics(*singlet);
    TDsgDataObj& d = Use(std::move(singlet));
    Cfg.RayPattern = 0;
    auto w = Open<TSSvsWL>();
    const TVersusResult& r = w->Result();
    ASSERT_EQ(r.Curves.size(), 1u);
    EXPECT_DOUBLE_EQ(r.From, 486.13);
    EXPECT_DOUBLE_EQ(r.To, 656.27);
    EXPECT_FLOAT_EQ(Cfg.WLs, 486.13f);
    EXPECT_FLOAT_EQ(Cfg.WLe, 656.27f);
    EXPECT_EQ(w->Design().Wavelengths.Count(), 3);
    const double unit = SpotOf(1, [](double rho) { return rho; })[0];
    for (size_t k = 0; k < r.X.size(); ++k) {
        TDsgDataObj at;
        at.Assign(d);
        at.Wavelengths.Clear();
        at.Wavelengths.Add(std::make_unique<TWLDataObj>());
        at.Wavelengths.GetItem(0)->Value = r.X[k] / 1000;
        at.PrimaryWL = 1;
        at.UpdateRefractiveIndices();
        const double want = std::fabs(ParaxialImageHeight(0, at, 1, 0)) * unit;
        EXPECT_NEAR(r.Curves[0].Points[k].V[0], want, 0.01 * want + 3e-5) << r.X[k];
    }
    // 486.13 + 6 x 17.014 = 588.2 nm is the sample nearest the focus.
    size_t best = 0;
    for (size_t k = 1; k < r.X.size(); ++k)
        if (r.Curves[0].Points[k].V[0] < r.Curves[0].Points[best].V[0]) best = k;
    EXPECT_EQ(best, 6u);
    EXPECT_EQ(w->Units().UnitText, "[mc]");
    EXPECT_EQ(w->PlotTitle(), "RMS Spot Radius vs. Wavelength");
}

// The read-outs by the axis and the unit: defocus in mm and the value with
// its label; the field from Ws; the wavelength in micrometres.
TEST_F(SpotVersus, TheReadoutsFollowTheAxisAndTheUnit)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto focus = Open<TSSvsFocus>();
    RecordingCanvas mapping(512, 385);
    const TPantoGraph plot = PlotterPlotView(mapping, focus->Descriptor());
    const auto pixel = [&](double wx, double wy) {
        int x = 0, y = 0;
        plot.WorldToDevice(HomVector2D(wx, wy), x, y);
        return std::make_pair(x, plot.DeviceMaxY() - y);
    };
    const auto [zx, zy] = pixel(320, 210);
    focus->MouseMove(zx, zy);
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(zx, zy, wx, wy));
    const std::string value = FloatToStrFixed(wy / focus->Ky() * 1000, 4, 1);
    EXPECT_EQ(host.LastCaption(), focus->NumberedCaption() + "    Defocus=" + FloatToStrFixed((wx - 320) / focus->Kx(), 4, 2) +
                                      " [mm]   Spot Radius=" + value + " [mc]");
    EXPECT_NE(host.LastCaption().find("Defocus=0.00 [mm]"), std::string::npos);
    focus->MouseMove(2, 2);  // outside the plot area
    EXPECT_EQ(host.LastCaption(), focus->NumberedCaption());

    Cfg.Ws = 0.1f;
    Cfg.SSFLDData = 2;
    Cfg.SSFLDUnit = 1;
    auto field = Open<TSSvsField>();
    const auto [lx, ly] = pixel(0, 0);
    field->MouseMove(lx + 1, ly - 1);
    ASSERT_TRUE(plot.DeviceToWorld(lx + 1, ly - 1, wx, wy));
    EXPECT_EQ(host.LastCaption(), field->NumberedCaption() + "    Field=" + FloatToStrFixed(0.1f + wx / field->Kx(), 4, 2) +
                                      " [deg]   RMS Spot Y=" + FloatToStrFixed(wy / field->Ky(), 4, 4) + " [mm]");

    Cfg.SSWLUnit = 2;
    auto wl = Open<TSSvsWL>();
    wl->MouseMove(zx, zy);
    ASSERT_TRUE(plot.DeviceToWorld(zx, zy, wx, wy));
    EXPECT_EQ(host.LastCaption(), wl->NumberedCaption() + "    Wavelength=" +
                                      FloatToStrFixed((wl->Result().From + wx / wl->Kx()) / 1000, 5, 3) +
                                      " [mc]   RMS Spot Radius=" + FloatToStrFixed(wy / wl->Ky() / wl->AiryRadius(), 4, 2) +
                                      " [AD]");
}

// The keys of the family change the window's settings and draw anew.
TEST_F(SpotVersus, TheKeysChangeTheSettingsOfTheirWindow)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TSSvsFocus>();
    const int paints = host.Paints;
    const double f0 = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Up);  // from automatic
    EXPECT_EQ(Cfg.SSFScale, 5);
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.SSFScale, 10);
    w->KeyDown(TPlotKey::Back);  // microns to millimetres
    EXPECT_EQ(Cfg.SSFUnit, 1);
    EXPECT_FLOAT_EQ(Cfg.SSFScale, 0.01f);
    w->KeyDown(TPlotKey::Back);  // to Airy disks, by the Airy diameter
    EXPECT_EQ(Cfg.SSFUnit, 2);
    EXPECT_FLOAT_EQ(Cfg.SSFScale, static_cast<float>(0.01f / w->AiryDiameter()));
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.SSFData, 1);
    w->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(Cfg.SSFShowGrid);
    w->KeyDown(TPlotKey::Delete);
    EXPECT_EQ(Cfg.SSFGridType, 1);
    w->KeyDown(TPlotKey::End);
    EXPECT_TRUE(Cfg.SSFUseDashes);
    w->KeyDown(TPlotKey::Right);
    EXPECT_DOUBLE_EQ(w->Design().GetBFL(), f0 + 0.05);
    w->KeyDown(TPlotKey::PageUp);  // draws anew only
    EXPECT_EQ(host.Paints, paints + 10);
    EXPECT_EQ(w->Units().DataName, "RMS Spot X");
    EXPECT_EQ(w->Units().UnitText, "[AD]");
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.SSFScale, 0);
    EXPECT_EQ(Cfg.SSFDensity, 1);  // 20 steps, where the dialog's Restore takes 10
    EXPECT_EQ(Cfg.SSFUnit, 2);
    EXPECT_EQ(Cfg.SSFData, 0);
    EXPECT_FALSE(Cfg.SSFShowGrid || Cfg.SSFUseDashes || Cfg.SSFShowLimit || Cfg.SSFShowFrame);
    EXPECT_EQ(w->Result().X.size(), 21u);

    auto field = Open<TSSvsField>();
    const int before = host.Paints;
    field->KeyDown(TPlotKey::PageDown);  // nothing in the field plot
    EXPECT_EQ(host.Paints, before);
}

// Where a sweep has nothing to show, the picture says why and the table
// keeps its headings; an empty range gives flat curves.
TEST_F(SpotVersus, SweepsWithNothingToShowDrawANote)
{
    TDsgDataObj& d = Use(ShippedDesign("CookeTriplet.dsg"));
    Selection.AnalysisWL[SSvsFocusSlot] = 12345;  // a wavelength the design does not have
    auto w = Open<TSSvsFocus>();
    EXPECT_EQ(w->Note(), "No active wavelength");
    EXPECT_TRUE(w->Result().Curves.empty());
    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].second.find("RMS Spot Radius vs. Focus\r\n"), 0u);

    Selection.AnalysisWL[SSvsFocusSlot] = SelectAll;
    Cfg.ddmax = 0;
    w->Redraw();
    EXPECT_EQ(w->Note(), "Empty range");
    ASSERT_EQ(w->Result().Curves.size(), 3u);
    EXPECT_EQ(w->Kx(), 0);
    for (const TVersusValue& v : w->Result().Curves[0].Points) EXPECT_EQ(v.V[0], w->Result().Curves[0].Points[0].V[0]);

    // Airy disks of a design without an F-number have no size.
    Cfg.ddmax = 0.1f;
    Cfg.SSFUnit = 2;
    d.FNumber = 0;
    auto none = Open<TSSvsFocus>();
    EXPECT_EQ(none->AiryRadius(), 0);
    EXPECT_FALSE(none->Note().empty());
    EXPECT_TRUE(none->Result().Curves.empty());
}

// The field plot marks only the wavelengths of its choice and the
// wavelength plot only the fields: each keeps the other flags the design
// copy carries.
TEST_F(SpotVersus, EachAxisMarksOnlyItsOwnChoice)
{
    TDsgDataObj& d = Use(ShippedDesign("CookeTriplet.dsg"));
    d.Wavelengths.GetItem(2)->Active = 0;
    d.Fields.GetItem(0)->Active = 0;
    auto wl = Open<TSSvsWL>();
    EXPECT_EQ(wl->Design().GetActiveWavelengthCount(), 2);
    EXPECT_EQ(wl->Result().Curves.size(), 3u);  // every field: slot 23 is "All"
    EXPECT_DOUBLE_EQ(wl->Result().To, d.Wavelengths.GetItem(1)->Value * 1000);
    auto field = Open<TSSvsField>();
    EXPECT_EQ(field->Design().GetActiveFieldCount(), 2);
    EXPECT_EQ(field->Result().Curves.size(), 3u);  // every wavelength
}

}  // namespace
