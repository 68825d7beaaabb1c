// What the refractor designers hand over traces as the objective they
// describe, measured by the program's own chromatic aberration window: the
// doublet brings the F and C lines to one focus and leaves the secondary
// spectrum of an achromat; the triplet brings three colours together and
// leaves a residual several times smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/LensDesignerFixtures.h"
#include "teldesign/LensDesigners.h"
#include "teldesign/TripletDsg.h"

namespace {

class LensDesignerApply : public AberrWindowTest<TChrAberr> {
protected:
    void SetUp() override { UseLensDesignerSettings(); }

    // The objective a designer hands over for glasses of the shipped Schott
    // catalog, the clear diameter D, the focal length F and lenses of
    // thickness T (edge thickness of the positive, centre thickness of the
    // negative lenses).
    static std::unique_ptr<TDsgDataObj> Applied(const TLensDesignerDef& lenses, const std::vector<std::string>& glasses,
                                                float D, float F, float T)
    {
        TDesignerTestHost host;
        TDesignerFrame frame(lenses.Kind(), host);
        for (size_t i = 0; i < glasses.size(); ++i)
            ChooseGlass(lenses, i, frame.Controls(), frame.Design(), *frame.Design().FindGlass(glasses[i]));
        TDesignerControls& c = frame.Controls();
        c.Edit("EdDiam").Value = D;
        c.Edit("EdF").Value = F;
        for (const auto& [name, edit] : c.Edits())
            if (name.rfind("EdT", 0) == 0 && name != "EdTa") c.Edit(name).Value = T;
        frame.Shown();
        frame.Apply();
        auto design = std::make_unique<TDsgDataObj>();
        design->Assign(host.Applied);
        return design;
    }

    // The focus of the half-pupil zone against the wavelength, F to C: its
    // shifts from the e line's paraxial focus.
    std::vector<double> Colour(std::unique_ptr<TDsgDataObj> design, const char* title)
    {
        Open(std::move(design));
        const TWavelengthCurve& zone = Curve(0);
        std::vector<double> shifts;
        std::printf("%s, zone %s mm\n", title, w->ZoneLabels()[0].c_str());
        for (const TCurveSample& s : zone.Samples) {
            EXPECT_TRUE(s.Valid) << s.Arg;
            shifts.push_back(s.Value);
            std::printf("  %7.2f nm  %+.5f mm\n", s.Arg, s.Value);
        }
        return shifts;
    }

    // Where the focus turns back along the wavelengths.
    static int TurningPoints(const std::vector<double>& shifts)
    {
        int turns = 0;
        for (size_t k = 2; k < shifts.size(); ++k)
            if ((shifts[k] - shifts[k - 1]) * (shifts[k - 1] - shifts[k - 2]) < 0) ++turns;
        return turns;
    }

    static double Spread(const std::vector<double>& shifts)
    {
        const auto [low, high] = std::minmax_element(shifts.begin(), shifts.end());
        return *high - *low;
    }
};

// The secondary spectrum of a thin achromat of N-BK7 and N-F2: the e
// line's focus lies F (P1 - P2) / (V1 - V2) from the common F and C focus.
double SecondarySpectrum(float F)
{
    const TLensGlass crown = CatalogGlass("N-BK7"), flint = CatalogGlass("N-F2");
    return F * std::fabs((crown.P - flint.P) / (crown.V - flint.V));
}

constexpr float D = 60, F = 1000, T = 4;

// The samples of the F line, of 545.68 nm (next to the e line) and of the C line.
constexpr size_t LineF = 0, NearE = 7, LineC = 20;

TEST_F(LensDesignerApply, TheDoubletIsAnAchromat)
{
    auto doublet = Applied(DoubletLenses(), {"N-BK7", "N-F2"}, D, F, T);
    EXPECT_NEAR(doublet->EFL, F, 0.02 * F);
    const std::vector<double> focus = Colour(std::move(doublet), "Doublet N-BK7 + N-F2");
    // A singlet of this power would spread its focus over F / V, some 15 mm:
    // the doublet brings F and C within a few per cent of that together.
    EXPECT_LT(std::fabs(focus[LineF] - focus[LineC]), 0.05 * F / 64);
    // Between them the focus turns once, by the secondary spectrum.
    EXPECT_EQ(TurningPoints(focus), 1);
    const double secondary = (focus[LineF] + focus[LineC]) / 2 - *std::min_element(focus.begin(), focus.end());
    EXPECT_NEAR(secondary, SecondarySpectrum(F), 0.1 * SecondarySpectrum(F));
}

TEST_F(LensDesignerApply, TheTripletIsAnApochromat)
{
    auto triplet = Applied(TripletLenses(), {"N-FK51A", "N-KZFS4", "N-F2"}, D, F, T);
    EXPECT_NEAR(triplet->EFL, F, 0.02 * F);
    const std::vector<double> focus = Colour(std::move(triplet), "Triplet N-FK51A + N-KZFS4 + N-F2");
    // The F, e and C foci meet, and the whole range of colours spreads far
    // less than the secondary spectrum of a crown and flint achromat.
    EXPECT_LT(std::fabs((focus[LineF] + focus[LineC]) / 2 - focus[NearE]), SecondarySpectrum(F) / 20);
    EXPECT_LT(std::fabs(focus[LineF] - focus[LineC]), SecondarySpectrum(F) / 4);
    EXPECT_LT(Spread(focus), SecondarySpectrum(F) / 4);
}

}  // namespace
