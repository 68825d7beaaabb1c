// The solve and surface-settings dialogs without their windows, on the
// shipped Cooke triplet.
#include <gtest/gtest.h>

#include "app/editors/EditorFixture.h"
#include "app/editors/SolveDlgLogic.h"
#include "app/editors/SurfaceDlgLogic.h"
#include "base/Exceptions.h"
#include "optics/DesignSolves.h"

using namespace editorfixture;

namespace {

// Drives the state objects behind the solve and surface-settings dialogs and checks what they
// write into the design. Each test starts from a freshly loaded triplet, builds a state from the
// design and a surface index, changes it through calls or its fields, and writes it back with
// ControlsToSettings or Apply. A stored solve is carried out separately by ApplySolves, so surface
// values are compared after that call. Refusals show up as recorded message boxes, in some cases
// with an EAbort as well.
class DialogLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed load is fatal here, so no test body runs on an empty design and dereferences
        // missing surfaces.
        ASSERT_TRUE(LoadExample(design, "CookeTriplet.dsg"));
        // Drops whatever was recorded so far, loading included, so that Boxes() holds only what
        // the test itself causes.
        TestUi().Calls.clear();
    }
    TSurfDataObj& S(int i) { return *design.Surfaces.GetItem(i); }
    TDsgDataObj design;
};

// The arguments are item, index within the item, and surface. For tilts and decenters the caption
// counts axes from 1: index 2 gives Y and index 3 gives Z.
TEST_F(DialogLogic, SolveCaptionsAndTypesByItem)
{
    EXPECT_EQ(SolveDlgCaption(1, 0, 3), "Solve Radius - Surface 3");
    EXPECT_EQ(SolveDlgCaption(0, 0, 1), "Solve Height - Surface 1");
    EXPECT_EQ(SolveDlgCaption(3, 0, 2), "Solve Tickness - Surface 2");
    EXPECT_EQ(SolveDlgCaption(5, 4, 2), "Solve Prm.4 - Surface 2");
    EXPECT_EQ(SolveDlgCaption(6, 2, 2), "Solve Tilt Y - Surface 2");
    EXPECT_EQ(SolveDlgCaption(7, 3, 2), "Solve Dec. Z - Surface 2");
    // The lists differ by item: of those checked here, only items 1 and 3 have a fourth entry, and
    // Pickup is third in each.
    EXPECT_EQ(SolveTypeNames(1), (std::vector<std::string>{"None", "Variable", "Pickup", "F/#"}));
    EXPECT_EQ(SolveTypeNames(0), (std::vector<std::string>{"None", "Auto", "Pickup"}));
    EXPECT_EQ(SolveTypeNames(3), (std::vector<std::string>{"None", "Variable", "Pickup", "Position"}));
    EXPECT_EQ(SolveTypeNames(4), (std::vector<std::string>{"None", "Model", "Pickup"}));
    EXPECT_EQ(SolveTypeNames(6), (std::vector<std::string>{"None", "Variable", "Pickup"}));
    // Addresses are compared because the caller must get the surface's own solve, not a copy. The
    // index goes into the array unshifted.
    EXPECT_EQ(&SolveOfItem(S(2), 5, 3), &S(2).PrmSolve[3]);
    EXPECT_EQ(&SolveOfItem(S(2), 7, 2), &S(2).DecenterSolve[2]);
}

TEST_F(DialogLogic, ARadiusPickupIsStoredAndApplied)
{
    TSolveDlgState state(design, 3, 1, 0);
    state.Show();
    EXPECT_EQ(state.SolveType, 0);
    EXPECT_FALSE(state.Panels().FromSurface);
    state.ChangeType(solvePickup);
    EXPECT_TRUE(state.Panels().FromSurface);
    // The source list stops before the surface itself, so surface 3 offers 0 to 2.
    EXPECT_EQ(state.SurfaceNumbers(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(state.Panels().Parameters, 1);
    EXPECT_EQ(state.Panels().Labels[0], "Scale");
    EXPECT_EQ(state.Parameters[0], 1.0);
    state.FromSurface = 1;
    state.Parameters[0] = 2.0;
    state.ControlsToSettings(design);
    EXPECT_EQ(S(3).RadiusSolve.SolveType, solvePickup);
    // For a radius pickup, Prm1 holds the source surface and Prm2 the scale.
    EXPECT_EQ(S(3).RadiusSolve.Prm1, 1);
    EXPECT_EQ(S(3).RadiusSolve.Prm2, 2.0);
    ApplySolves(design);
    EXPECT_EQ(S(3).Radius, 2 * S(1).Radius);

    // Opened again: the stored pickup with its values; None keeps them.
    TSolveDlgState again(design, 3, 1, 0);
    again.Show();
    EXPECT_EQ(again.SolveType, solvePickup);
    EXPECT_EQ(again.FromSurface, 1);
    EXPECT_EQ(again.Parameters[0], 2.0);
    again.ChangeType(solveNone);
    again.ControlsToSettings(design);
    EXPECT_EQ(S(3).RadiusSolve.SolveType, 0);
    EXPECT_EQ(S(3).RadiusSolve.Prm1, 1);
    EXPECT_EQ(S(3).RadiusSolve.Prm2, 2.0);
}

TEST_F(DialogLogic, TheOtherSolveTypesShowTheirControls)
{
    TSolveDlgState radius(design, 2, 1, 0);
    radius.ChangeType(solveSpecial);
    EXPECT_EQ(radius.Panels().Labels[0], "F/#");
    EXPECT_EQ(radius.Parameters[0], design.FNumber);
    EXPECT_FALSE(radius.Panels().FromSurface);

    TSolveDlgState thickness(design, 4, 3, 0);
    // Set before the type changes, so that a default written by ChangeType would overwrite it and
    // fail the check.
    thickness.Parameters[0] = 7.5;
    thickness.ChangeType(solveSpecial);
    EXPECT_EQ(thickness.Panels().Labels[0], "Position");
    EXPECT_EQ(thickness.Parameters[0], 7.5);  // the edit keeps its value
    EXPECT_TRUE(thickness.Panels().FromSurface);
    thickness.FromSurface = 2;
    thickness.ControlsToSettings(design);
    ApplySolves(design);
    EXPECT_EQ(S(4).Thickness, 7.5);

    TSolveDlgState height(design, 2, 0, 0);
    height.ChangeType(solvePickup);
    EXPECT_TRUE(height.Panels().FromSurface);
    // A height pickup needs only its source surface; unlike the radius pickup it has no scale to
    // edit.
    EXPECT_EQ(height.Panels().Parameters, 0);
}

TEST_F(DialogLogic, AModelGlassStartsFromTheCatalogGlass)
{
    TSolveDlgState glass(design, 1, 4, 0);
    glass.ChangeType(solveVariable);
    const TSolvePanels& p = glass.Panels();
    EXPECT_EQ(p.Parameters, 3);
    EXPECT_TRUE(p.Vary);
    EXPECT_EQ(p.Labels, (std::array<std::string, 3>{"Nd", "Vd", "dPgF"}));
    EXPECT_EQ(p.Format, "0.00000;-0.00000");
    const auto sk16 = design.FindGlass("SK16");
    // FindGlass reports a miss through Found instead of a null result, so this must stop the test
    // before the expected values are read from an unfilled glass.
    ASSERT_EQ(sk16->Found, 1);
    EXPECT_DOUBLE_EQ(glass.Parameters[0], sk16->IndexAt(0.58756));
    EXPECT_DOUBLE_EQ(glass.Parameters[1], sk16->Vd);
    EXPECT_DOUBLE_EQ(glass.Parameters[2], sk16->dPgF);
    // Different flags for the first two parameters show that each one reaches its own field.
    glass.Vary = {true, false, true};
    glass.ControlsToSettings(design);
    EXPECT_EQ(S(1).GlassSolve.SolveType, solveVariable);
    EXPECT_EQ(S(1).GlassSolve.VaryNd, 1);
    EXPECT_EQ(S(1).GlassSolve.VaryVd, 0);

    // Without a catalog entry there is nothing to start from, and the model falls back to an index
    // of 1 with the other two values at 0.
    S(2).Glass = "NOSUCH";
    TSolveDlgState none(design, 2, 4, 0);
    none.ChangeType(solveVariable);
    EXPECT_EQ(none.Parameters, (std::array<double, 3>{1.0, 0, 0}));
}

// Surface 0 has no surface before it to pick up from. The type must still be the old one after the
// throw, or a later OK would store the refused pickup.
TEST_F(DialogLogic, APickupOfTheObjectSurfaceIsRefused)
{
    TSolveDlgState object(design, 0, 1, 0);
    EXPECT_THROW(object.ChangeType(solvePickup), EAbort);
    EXPECT_EQ(object.SolveType, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Pickup for object surface not supported!"});
    EXPECT_TRUE(object.SurfaceNumbers().empty());
}

TEST_F(DialogLogic, SurfaceSettingsOfTheEndsCannotMakeAStop)
{
    EXPECT_FALSE(TSurfaceDlgState(design, 0).StopEnabled());
    EXPECT_FALSE(TSurfaceDlgState(design, 7).StopEnabled());
    TSurfaceDlgState s(design, 2);
    EXPECT_TRUE(s.StopEnabled());
    EXPECT_EQ(s.Caption(), "Surface 2 Settings");
    s.Stop = true;
    s.Apply(design);
    // Making surface 2 the stop must also clear the flag on the surface that had it, so all
    // surfaces are checked and not just the new stop.
    for (int i = 0; i < design.Surfaces.Count(); ++i) EXPECT_EQ(S(i).Stop, i == 2 ? 1 : 0) << i;
}

TEST_F(DialogLogic, SurfaceTypesAndAperturesTheDialogRefuses)
{
    TSurfaceDlgState s(design, 3);
    s.ChangeSurfaceType(surfToroidal);
    EXPECT_EQ(s.SurfaceType, surfStandard);
    s.ChangeSurfaceType(surfEvenAsphere);
    EXPECT_EQ(s.SurfaceType, surfEvenAsphere);
    // The surface has no user aperture yet, so choosing one is refused and the type stays as it
    // was.
    s.ChangeApertureType(aperUser);
    EXPECT_EQ(s.ApertureType, aperNone);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"MessageBox Info [ Information] Toroidal surface type not supported!",
                                                 "MessageBox Info [ Information] User aperture not supported!"}));
    TestUi().Calls.clear();
    EXPECT_THROW(s.UserApertureCaption(), EAbort);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"MessageBox Error [ Error] User or User Obscuration must be selected!"});

    // The aperture types share the same two size edits; labels and number format follow the chosen
    // type.
    s.ChangeApertureType(aperSpider);
    EXPECT_TRUE(s.Panels().Sizes && s.Panels().Offsets);
    EXPECT_FALSE(s.Panels().UserButton);
    EXPECT_EQ(s.Panels().Label1, "Arms Width");
    EXPECT_EQ(s.Panels().Label2, "Arms Number");
    EXPECT_EQ(s.Panels().Format, "");
    s.ChangeApertureType(aperEllipticalObscuration);
    EXPECT_EQ(s.Panels().Label1, "X Semi-Width");
    EXPECT_EQ(s.Panels().Format, "0.00;-0.00");
    s.ChangeApertureType(aperFloating);
    EXPECT_FALSE(s.Panels().Sizes || s.Panels().Offsets);
    // None of these numbers may reach the surface: a floating aperture is stored as 0 and half of
    // EPD, whatever the edits hold.
    s.Values = {1, 2, 3, 4};
    s.Apply(design);
    EXPECT_EQ(S(3).ApertureType, aperFloating);
    EXPECT_EQ(S(3).AperPrm1, 0);
    EXPECT_EQ(S(3).AperPrm2, design.EPD / 2);
    EXPECT_EQ(S(3).AperPrm3, 0);
    EXPECT_EQ(S(3).SurfaceType, surfEvenAsphere);
}

TEST_F(DialogLogic, ASurfaceWithAUserApertureKeepsItThroughOk)
{
    S(4).ApertureType = aperUserObscuration;
    S(4).UserAperture = {"1 0.5 0.5", "2 -0.5 0.5", "3 0 -0.5"};
    S(4).AperPrm3 = 0.25;
    // Built only after the surface is prepared, because the state takes over the aperture type it
    // finds there.
    TSurfaceDlgState s(design, 4);
    s.ChangeApertureType(s.ApertureType);  // the dialog's first show
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(s.Panels().UserButton);
    EXPECT_EQ(s.UserApertureCaption(), "User Obscuration Settings");
    s.SetUserAperture({"1 1 1", "2 -1 1", "3 0 -1"});
    s.Apply(design);
    EXPECT_EQ(S(4).ApertureType, aperUserObscuration);
    EXPECT_EQ(S(4).UserAperture, (std::vector<std::string>{"1 1 1", "2 -1 1", "3 0 -1"}));
    // The third parameter and the stop flag were not edited, so Apply has to write them back
    // unchanged.
    EXPECT_EQ(S(4).AperPrm3, 0.25);
    EXPECT_EQ(S(4).Stop, 1);
}

}  // namespace
