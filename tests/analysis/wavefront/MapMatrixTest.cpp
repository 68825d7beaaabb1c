// The through-focus and matrix wavefront maps: every disc against the
// wavefront kernel at its focus, field and wavelength (the through-focus
// discs of a defocused paraboloid against the defocus term at each plane),
// the discs' places and sizes, the information block's statistics, the
// read-out over a disc and its colour bar, and the keys.
#include "analysis/wavefront/MapMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <tuple>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/wavefront/MapFixtures.h"
#include "analysis/wavefront/OpdMap.h"
#include "analysis/wavefront/WFMapDlg.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"

namespace {

class MultiWFWindow : public MapWindowTest<TMultiWF> {};
class MatrixWFWindow : public MapWindowTest<TMatrixWF> {};

// The disc's OPD at every 97th point against the kernel on a copy of the
// window's design at the disc's field and image plane.
void ExpectDiscIsTheKernel(const TMapMatrixWindow::TDisc& disc, const TDsgDataObj& design)
{
    TDsgDataObj copy;
    copy.Assign(design);
    SetFieldPoint(disc.Field, copy);
    copy.SetBFL(disc.Bfl);
    const double R = OpdReferenceRadius(copy), lambda = copy.Wavelengths.GetItem(disc.Wavelength)->GetValueMm();
    const std::vector<TPolarPoint>& p = disc.Panel.Points;
    ASSERT_EQ(p.size(), disc.Panel.Opd.size());
    ASSERT_FALSE(p.empty());
    for (size_t k = 0; k < p.size(); k += 97) {
        const double kernel = CalcPointOPD(disc.Wavelength, copy, lambda, R, p[k].H, p[k].A);
        EXPECT_NEAR(disc.Panel.Opd[k], kernel, 1e-9 * std::max(1.0, std::fabs(kernel)))
            << disc.Row << "," << disc.Column << " point " << k;
    }
}

// Each column is the paraboloid's defocus at its plane: rho^2 times the rim
// value of the column's defocus, the middle one flat.
TEST_F(MultiWFWindow, EachColumnIsTheDefocusTermAtItsPlane)
{
    Cfg.MWFddmax = 0.5f;
    Open(SlowMirror(-1, 0), MultiWFSlot);
    ASSERT_EQ(w->Discs().size(), 5u);
    const double f0 = global->GetBFL();
    const int xs[] = {89, 217, 345, 473, 601};
    for (const TMapMatrixWindow::TDisc& disc : w->Discs()) {
        const double defocus = ColumnDefocus(disc.Column, 0.5f);
        EXPECT_NEAR(disc.Bfl, f0 + defocus, 1e-12);
        EXPECT_EQ(disc.Centre, (TPoint{xs[disc.Column - 1], 210}));
        const double rim = DefocusRimWaves(defocus);
        const std::vector<double>& opd = disc.Panel.Opd;
        for (size_t k = 0; k < opd.size(); k += 53) {
            const double rho = disc.Panel.Points[k].H / 50;
            EXPECT_NEAR(std::fabs(opd[k]), rim * rho * rho, 3e-3 * std::max(rim, 1.0)) << disc.Column << " " << k;
        }
        EXPECT_NEAR(disc.Panel.Ptv, rim, 3e-3 * std::max(rim, 1.0)) << disc.Column;
        // The extremes: the rim and 0 (the flat middle column has both 0).
        EXPECT_NEAR(disc.Panel.Extremes.Max - disc.Panel.Extremes.Min, rim, 3e-3 * std::max(rim, 1.0));
        ExpectDiscIsTheKernel(disc, w->Design());
    }
    // One field: discs 64 across; the design keeps its focus.
    EXPECT_EQ(w->MapSize(), 64);
    EXPECT_EQ(w->MapScale(), 64.0 / 100);
    EXPECT_EQ(w->Design().GetBFL(), f0);
}

// Five fields or more: discs 32 across, six rows at most.
TEST_F(MultiWFWindow, FiveFieldsOrMoreGetSmallDiscs)
{
    auto d = ShippedDesign("CookeTriplet.dsg");
    for (int k = 0; k < 4; ++k) {
        auto f = std::make_unique<TFLDDataObj>();
        const TFLDDataObj& from = *d->Fields.GetItem(k % 3);
        f->Used = 1;
        f->ID = 100 + k;
        f->Digits = from.Digits;
        f->Width = from.Width;
        f->YField = from.YField * (0.9 - 0.1 * k);
        d->Fields.Add(std::move(f));
    }
    for (int k = 0; k < d->Fields.Count(); ++k) d->Fields.GetItem(k)->Active = 1;
    for (int k = 1; k < d->Wavelengths.Count(); ++k) d->Wavelengths.GetItem(k)->Active = 0;
    Cfg.ShowDlg = true;  // the design's own choice: seven fields, one wavelength
    Open(std::move(d), MultiWFSlot);
    EXPECT_EQ(w->Matrix().Rows, 6);
    EXPECT_EQ(w->MapSize(), 32);
    EXPECT_EQ(w->Discs().size(), 30u);
    EXPECT_EQ(w->Discs().back().Centre, (TPoint{601, 35}));
}

// The Cooke triplet's matrix: each disc is the kernel at its field and
// wavelength; the information block has the primary wavelength's values.
TEST_F(MatrixWFWindow, EveryDiscIsTheKernelAtItsFieldAndWavelength)
{
    Open(ShippedDesign("CookeTriplet.dsg"), MatrixWFSlot);
    ASSERT_EQ(w->Discs().size(), 9u);
    const struct {
        size_t Index;
        int Row, Column;
        int32_t Field, Wavelength;
        TPoint Centre;
    } cases[] = {
        {0, 1, 1, 0, 0, {131, 350}},
        {4, 2, 2, 1, 1, {343, 210}},
        {7, 3, 2, 2, 1, {343, 70}},
        {8, 3, 3, 2, 2, {555, 70}},
    };
    for (const auto& c : cases) {
        const TMapMatrixWindow::TDisc& disc = w->Discs()[c.Index];
        EXPECT_EQ(disc.Row, c.Row);
        EXPECT_EQ(disc.Column, c.Column);
        EXPECT_EQ(disc.Field, c.Field);
        EXPECT_EQ(disc.Wavelength, c.Wavelength);
        EXPECT_EQ(disc.Centre, c.Centre);
        EXPECT_EQ(disc.Bfl, global->GetBFL());
        ExpectDiscIsTheKernel(disc, w->Design());
        // The statistics are the polar ones of the disc's field and wavelength.
        TDsgDataObj copy;
        copy.Assign(w->Design());
        SetFieldPoint(c.Field, copy);
        double rms = 0, ptv = 0, strehl = 0;
        CalcWavefrontStatsPolar(c.Wavelength, copy, copy.Wavelengths.GetItem(c.Wavelength)->GetValueMm(), rms, ptv,
                                strehl);
        EXPECT_DOUBLE_EQ(disc.Panel.Rms, rms);
        EXPECT_DOUBLE_EQ(disc.Panel.Ptv, ptv);
    }
    EXPECT_EQ(w->MapSize(), 64);
}

// Over a disc X, Y and the OPD painted there; over its colour bar the OPD
// only; between the discs the plain caption.
TEST_F(MatrixWFWindow, TheReadoutOverADiscAndItsColourBar)
{
    Open(ShippedDesign("CookeTriplet.dsg"), MatrixWFSlot);
    const std::string base = w->NumberedCaption();
    const TMapMatrixWindow::TDisc& disc = w->Discs()[4];
    auto [x, y] = PixelOf(disc.Centre.X + 16, disc.Centre.Y);
    w->MouseMove(x, y);
    double X = 0, Y = 0, Wa = 0;
    std::string c = host.LastCaption();
    ASSERT_EQ(c.rfind(base, 0), 0u) << c;
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    X=%lf [mm]   Y=%lf [mm]   Wa=%lf [waves]", &X, &Y, &Wa), 3)
        << c;
    EXPECT_NEAR(X, 16 / w->MapScale(), 1 / w->MapScale());
    EXPECT_NEAR(Y, 0, 1 / w->MapScale());
    EXPECT_GE(Wa, disc.Panel.Extremes.Min - 1e-4);
    EXPECT_LE(Wa, disc.Panel.Extremes.Min + disc.Panel.Ptv + 1e-4);
    std::tie(x, y) = PixelOf(disc.Centre.X - 32 - 15, disc.Centre.Y + 30);
    w->MouseMove(x, y);
    c = host.LastCaption();
    ASSERT_EQ(std::sscanf(c.c_str() + base.size(), "    Wa=%lf [waves]", &Wa), 1) << c;
    // Near the top of the bar: near the greatest OPD.
    EXPECT_NEAR(Wa, disc.Panel.Extremes.Min + disc.Panel.Ptv, 0.1 * disc.Panel.Ptv);
    std::tie(x, y) = PixelOf(disc.Centre.X + 60, disc.Centre.Y + 60);
    w->MouseMove(x, y);
    EXPECT_EQ(host.LastCaption(), base);
}

TEST_F(MatrixWFWindow, KeysChangePaletteInverseAndTheWindowsFocus)
{
    Open(SlowMirror(-1, 0), MatrixWFSlot);
    Cfg.XWFPalette = paletteRainbow;
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.XWFPalette, paletteBlue);
    w->KeyDown(TPlotKey::Back);
    EXPECT_TRUE(Cfg.XWFInvScaling);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.XWFPalette, paletteGray);
    EXPECT_FALSE(Cfg.XWFInvScaling);
    const double bfl = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), bfl + 0.05, 1e-12);
    EXPECT_EQ(global->GetBFL(), bfl) << "only the window's copy";
}

TEST_F(MultiWFWindow, KeysChangeTheDefocusAndVignetting)
{
    Open(SlowMirror(-1, 0), MultiWFSlot);
    Cfg.MWFddmax = 0.05f;
    w->KeyDown(TPlotKey::Left);
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(Cfg.MWFddmax, -0.05f, 1e-6) << "no lower bound";
    // Below 0 the columns' order turns round.
    EXPECT_GT(w->Discs()[0].Bfl, w->Discs()[4].Bfl);
    w->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(Cfg.Vignetting);
    w->KeyDown(TPlotKey::Delete);
    EXPECT_FALSE(Cfg.Vignetting);
    Cfg.MWFShowFrame = true;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.MWFddmax, 1.0f);
    EXPECT_FALSE(Cfg.MWFShowFrame);
}

}  // namespace
