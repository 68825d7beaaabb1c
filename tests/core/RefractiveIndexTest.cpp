/*
 * Checks how a design works out the refractive index of the space behind each surface, per
 * wavelength. Design and AddConstantGlass build a small lens system, UpdateRefractiveIndices fills
 * the index slots of its surfaces, and Indices reads them back. The sign of an index carries the
 * direction of the light, and its size comes from air, a catalog glass, a model glass or a glass
 * pickup. The update also writes to the surfaces themselves, such as the catalog name, the glass
 * solve values or the glass "MIRROR", so several tests check these too. Messages to the user are
 * caught by TestUi.
 */
#include <gtest/gtest.h>

#include "core/DsgDataObj.h"
#include "core/ModelGlass.h"
#include "support/ScriptedUiServices.h"

namespace {
struct TSurf {
    const char* glass;
    double thickness;
};

// Builds surfaces and wavelengths in the order given and leaves all other fields at their
// defaults. The indices are not worked out here: a test first adds its glasses and then calls
// UpdateRefractiveIndices.
std::unique_ptr<TDsgDataObj> Design(std::initializer_list<TSurf> surfaces, std::initializer_list<double> wavelengths)
{
    auto d = std::make_unique<TDsgDataObj>();
    for (const TSurf& s : surfaces) {
        auto surf = std::make_unique<TSurfDataObj>();
        surf->Glass = s.glass;
        surf->Thickness = s.thickness;
        d->Surfaces.Add(std::move(surf));
    }
    for (double w : wavelengths) {
        auto wl = std::make_unique<TWLDataObj>();
        wl->Value = w;
        d->Wavelengths.Add(std::move(wl));
    }
    return d;
}

// A catalog glass with a constant index (Schott formula, c1 = n^2).
void AddConstantGlass(TDsgDataObj& d, const char* name, double n)
{
    auto g = std::make_unique<TGLSDataObj>();
    g->Name = name;
    g->Catalog = "test.gls";
    g->FormulaCode = dfSchott;
    // With the other coefficients left at 0 the formula reduces to n^2 = c1 at every wavelength,
    // so 1.5 is stored as 2.25 and comes back as 1.5.
    g->Coeff[1] = n * n;
    // These three are stored beside the formula and do not enter the index; they are what the Vd
    // and dPgF lookups return.
    g->Nd = n;
    g->Vd = 55;
    g->dPgF = 0.002;
    d.GlassSet.Add(std::move(g));
}

// Reads the first count slots of one surface, in the order of the wavelengths.
std::vector<double> Indices(const TDsgDataObj& d, int surface, int count)
{
    std::vector<double> out;
    for (int j = 0; j < count; ++j) out.push_back(d.Surfaces.GetItem(surface)->GetNidx(j));
    return out;
}
}  // namespace

TEST(RefractiveIndices, SignFollowsTheDirectionOfTravel)
{
    struct Case {
        const char* name;
        std::initializer_list<TSurf> surfaces;
        std::vector<double> indices;  // at the one wavelength, per surface
        int becomesMirror;            // surface whose air turns into "MIRROR", -1 none
    };
    // Each mirror flips the sign, and the sign then holds until the next one. In "second mirror
    // turns forward" the light starts at 1, becomes -1 at surface 1 and 1 again at surface 2.
    // Glass takes the same sign, so K travelled backwards gives -1.5. The image surface repeats
    // the index of the space before it.
    const Case cases[] = {
        {"mirror folds back", {{"", 50}, {"MIRROR", -50}, {"", 0}}, {1, -1, -1}, -1},
        {"air behind a fold is a mirror", {{"", 1e10}, {"", 40}, {"", -30}, {"", 0}}, {1, 1, -1, -1}, 2},
        {"second mirror turns forward", {{"", 10}, {"MIRROR", -50}, {"MIRROR", 40}, {"", 0}}, {1, -1, 1, 1}, -1},
        {"glass", {{"", 10}, {"K", 5}, {"", 20}, {"", 0}}, {1, 1.5, 1, 1}, -1},
        {"glass travelled backwards", {{"", 10}, {"MIRROR", -20}, {"K", -5}, {"", -30}, {"", 0}},
         {1, -1, -1.5, -1, -1}, -1},
        // Zero thicknesses carry no direction: a fold mirror of thickness 0
        // (its coordinate break carries the distance) still turns the light.
        {"fold mirror of thickness 0", {{"", 10}, {"MIRROR", 0}, {"", -30}, {"", 0}}, {1, -1, -1, -1}, -1},
        {"dummy surface after a mirror", {{"", 10}, {"MIRROR", -20}, {"", 0}, {"K", -5}, {"", 0}},
         {1, -1, -1, -1.5, -1.5}, -1},
        {"two folds of thickness 0", {{"", 10}, {"MIRROR", 0}, {"", -5}, {"MIRROR", 0}, {"", 20}, {"", 0}},
         {1, -1, -1, 1, 1, 1}, -1},
        // The direction is the one the indices carry: the light turns back
        // at surface 1 whether the object is at distance 0 or at infinity,
        // and behind a dummy surface of thickness 0.
        {"object at distance 0", {{"", 0}, {"", -30}, {"", 0}}, {1, -1, -1}, 1},
        {"object at infinity", {{"", 1e10}, {"", -30}, {"", 0}}, {1, -1, -1}, 1},
        {"behind a zero thickness", {{"", 10}, {"", 0}, {"", -30}, {"", 0}}, {1, 1, -1, -1}, 2},
    };
    for (const Case& c : cases) {
        auto d = Design(c.surfaces, {0.55});
        AddConstantGlass(*d, "K", 1.5);
        d->UpdateRefractiveIndices();
        for (int i = 0; i < d->GetSurfaceCount(); ++i) {
            EXPECT_DOUBLE_EQ(d->Surfaces.GetItem(i)->GetNidx(0), c.indices[static_cast<size_t>(i)]) << c.name << " " << i;
            const bool mirror = d->Surfaces.GetItem(i)->Glass == "MIRROR";
            // The update may rename the glass of a surface in the design, so the name before it
            // has to come from the case table.
            const bool wasMirror = std::string(std::data(c.surfaces)[i].glass) == "MIRROR";
            EXPECT_EQ(mirror, wasMirror || i == c.becomesMirror) << c.name << " " << i;
        }
        // Air and "MIRROR" must not be looked up as catalog glasses, which would report them as
        // not found.
        EXPECT_TRUE(TestUi().Calls.empty()) << c.name;
    }
}

TEST(RefractiveIndices, CatalogGlassPerWavelength)
{
    // The surface spells the glass in small letters and the catalog in capitals; the lookup has to
    // match them all the same.
    auto d = Design({{"", 1e10}, {"n-bk7", 5}, {"", 95}, {"", 0}}, {0.48613, 0.58756, 0.65627});
    auto g = std::make_unique<TGLSDataObj>();
    g->Name = "N-BK7";
    g->Catalog = "schott.gls";
    g->FormulaCode = dfSellmeier1;
    const double coeff[] = {1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945, 103.560653};
    // Coefficients are numbered from 1, the array here from 0.
    for (int i = 1; i <= 6; ++i) g->Coeff[i] = coeff[i - 1];
    g->Nd = 1.5168;
    g->Vd = 64.17;
    g->dPgF = -0.0009;
    d->GlassSet.Add(std::move(g));
    d->Surfaces.GetItem(2)->SetNidx(3, 7.0);  // beyond the wavelengths: untouched
    d->UpdateRefractiveIndices();

    const TSurfDataObj& lens = *d->Surfaces.GetItem(1);
    EXPECT_NEAR(lens.GetNidx(1), 1.51680, 5e-6);
    EXPECT_GT(lens.GetNidx(0), lens.GetNidx(1));
    EXPECT_GT(lens.GetNidx(1), lens.GetNidx(2));
    EXPECT_EQ(lens.Catalog, "schott.gls");
    // The update copies Nd, Vd and dPgF of the catalog glass into the glass solve of the surface.
    EXPECT_EQ(lens.GlassSolve.Prm1, 1.5168);
    EXPECT_EQ(lens.GlassSolve.Prm2, 64.17);
    EXPECT_EQ(lens.GlassSolve.Prm3, -0.0009);
    EXPECT_EQ(Indices(*d, 2, 3), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(d->Surfaces.GetItem(2)->GetNidx(3), 7.0);
    // The last surface has no space behind it and takes over the indices of the one before.
    EXPECT_EQ(Indices(*d, 3, 3), Indices(*d, 2, 3));
}

TEST(RefractiveIndices, ModelGlassFromItsSolveValues)
{
    auto d = Design({{"", 1e10}, {"1.62", 5}, {"", -20}, {"", 0}}, {0.48613, 0.58756});
    TSurfDataObj& lens = *d->Surfaces.GetItem(1);
    lens.Catalog = "old.gls";
    lens.GlassSolve.Prm1 = 1.62;
    lens.GlassSolve.Prm2 = 36;
    lens.GlassSolve.Prm3 = 0;
    // The negative thickness makes the light run backwards here, so both indices below are
    // expected with a minus sign.
    lens.Thickness = -5;  // travelled backwards
    d->UpdateRefractiveIndices();
    EXPECT_DOUBLE_EQ(lens.GetNidx(0), -ModelGlassIndex(1.62, 36, 0, 0.48613));
    EXPECT_NEAR(lens.GetNidx(1), -1.62, 1e-12);
    // A model glass belongs to no catalog, so the old catalog name must be cleared.
    EXPECT_EQ(lens.Catalog, "");
}

TEST(RefractiveIndices, AGlassPickupKeepsItsSourceAndTakesTheSourcesModelGlass)
{
    // Surface 5 picks up the glass of surface 3, surface 7 that of surface 5;
    // surface 3 is a model glass, surface 1 another glass.
    auto d = Design({{"", 1e10}, {"A", 5}, {"", 10}, {"1.62", 5}, {"", 10}, {"1.62", 5}, {"", 10}, {"1.62", 5}, {"", 0}},
                    {0.48613, 0.58756});
    AddConstantGlass(*d, "A", 1.7);
    TSurfDataObj& model = *d->Surfaces.GetItem(3);
    model.GlassSolve.SolveType = solveVariable;  // Model
    model.GlassSolve.Prm1 = 1.62;
    model.GlassSolve.Prm2 = 36;
    model.GlassSolve.Prm3 = 0.001;
    for (int i : {5, 7}) {
        TnSolveObj& pickup = d->Surfaces.GetItem(i)->GlassSolve;
        pickup.SolveType = solvePickup;
        // On a pickup Prm1 is a surface number and not an index. Read as Nd, it would give surface
        // 5 the index 3.
        pickup.Prm1 = i - 2;  // source surface
        pickup.Prm2 = 1;      // scale
    }
    d->UpdateRefractiveIndices();
    // Surface 7 reaches the model glass through surface 5, so the pickup is followed over more
    // than one step. Both must keep their source number, or the next update would look in the
    // wrong place.
    for (int i : {5, 7}) {
        EXPECT_EQ(Indices(*d, i, 2), Indices(*d, 3, 2)) << i;
        EXPECT_EQ(d->Surfaces.GetItem(i)->GlassSolve.Prm1, i - 2) << i;
    }
    EXPECT_DOUBLE_EQ(d->Surfaces.GetItem(3)->GetNidx(0), ModelGlassIndex(1.62, 36, 0.001, 0.48613));

    // A catalog glass on a pickup surface leaves the pickup's values alone.
    TSurfDataObj& catalogPickup = *d->Surfaces.GetItem(5);
    // Surface 5 still has the solve type pickup but now names a catalog glass. Copying Nd and Vd
    // into its solve, as for a plain surface, would overwrite the source number and the scale.
    catalogPickup.Glass = "A";
    catalogPickup.GlassSolve.Prm1 = 1;
    catalogPickup.GlassSolve.Prm2 = 0;
    d->UpdateRefractiveIndices();
    EXPECT_EQ(catalogPickup.GlassSolve.Prm1, 1);
    EXPECT_EQ(catalogPickup.GlassSolve.Prm2, 0);
    EXPECT_EQ(Indices(*d, 5, 2), (std::vector<double>{1.7, 1.7}));
    // A pickup of no earlier surface carries no model values: the name is the index.
    TSurfDataObj& badPickup = *d->Surfaces.GetItem(7);
    // Surface 7 now names itself as its source. The name "1.62" then serves as a constant index,
    // equal at both wavelengths.
    badPickup.GlassSolve.Prm1 = 7;
    d->UpdateRefractiveIndices();
    EXPECT_EQ(Indices(*d, 7, 2), (std::vector<double>{1.62, 1.62}));
}

TEST(RefractiveIndices, ModelGlassNamedByItsIndexOnly)
{
    // Typed as a number with no model values stored: the number is the index.
    auto d = Design({{"", 1e10}, {"  1.51680", 5}, {"", 20}, {"", 0}}, {0.5, 0.6});
    d->UpdateRefractiveIndices();
    EXPECT_EQ(Indices(*d, 1, 2), (std::vector<double>{1.5168, 1.5168}));
}

TEST(RefractiveIndices, MissingGlassIsReportedAndKeepsItsIndices)
{
    // None of these counts as glass. "mirror" must be in capitals to be a mirror here, "1.5x" and
    // "1.5 2" are numbers only in part, and "inf", "-nan" and "1e999" give no finite value.
    for (const char* name : {"mirror", "SF66", "1.5x", "inf", "-nan", "1e999", "1.5 2"}) {
        TestUi().Calls.clear();
        auto d = Design({{"", 10}, {name, 5}, {"", 20}, {"", 0}}, {0.55, 0.65});
        // Only slot 0 is preset. The expected pair 1.7 and 0 shows that neither slot was written,
        // while surface 2 behind it still gets the index of air.
        d->Surfaces.GetItem(1)->SetNidx(0, 1.7);
        d->UpdateRefractiveIndices();
        EXPECT_EQ(Indices(*d, 1, 2), (std::vector<double>{1.7, 0})) << name;
        EXPECT_EQ(Indices(*d, 2, 2), (std::vector<double>{1, 1})) << name;
        // One message per missing glass, although there are two wavelengths.
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{std::string("MessageBox Info [ Information] Cannot find glass ") + name + "!"});
    }
}

// A design of one surface (the object alone) has no space in front of its
// image surface: it gets the index of air.
TEST(RefractiveIndices, OneSurfaceDesignIsAir)
{
    auto d = Design({{"", 0}}, {0.55, 0.65});
    d->UpdateRefractiveIndices();
    EXPECT_EQ(Indices(*d, 0, 2), (std::vector<double>{1, 1}));
}

TEST(RefractiveIndices, MoreWavelengthsThanSlotsRaise)
{
    auto d = Design({{"", 10}, {"", 0}}, {});
    // The loop runs up to and including MaxWavelengthSlots and so adds one wavelength more than a
    // surface has room for.
    for (int i = 0; i <= MaxWavelengthSlots; ++i) d->Wavelengths.Add(std::make_unique<TWLDataObj>());
    EXPECT_THROW(d->UpdateRefractiveIndices(), Exception);
}

TEST(GlassLookups, IndexVdAndDPgF)
{
    auto d = Design({}, {});
    AddConstantGlass(*d, "K", 1.5);
    EXPECT_EQ(d->GetGlassIndex("k", 0.5876), 1.5);
    // An unknown glass gives index 1 here, and 0 for Vd and dPgF, without the message that
    // UpdateRefractiveIndices shows.
    EXPECT_EQ(d->GetGlassIndex("X", 0.5876), 1.0);
    EXPECT_EQ(d->GetGlassVd("K"), 55);
    EXPECT_EQ(d->GetGlassDPgF("K"), 0.002);
    EXPECT_EQ(d->GetGlassVd("X"), 0);
    EXPECT_EQ(d->GetGlassDPgF("X"), 0);
    EXPECT_EQ(d->FindGlass("K")->Found, 1);
    // FindGlass gives an entry even for an unknown name; callers have to look at Found to tell the
    // two apart.
    EXPECT_EQ(d->FindGlass("X")->Found, 0);
    EXPECT_TRUE(TestUi().Calls.empty());
    // Wavelength 0 is refused even for a known glass: the user sees a message and the call ends
    // with EAbort.
    EXPECT_THROW(d->GetGlassIndex("K", 0), EAbort);
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Error [ Error] Cannot calc index for zero wavelength!"});
}
