// The single-lens calculator as its window drives it: the stored lens into
// the controls and back, the input checks, the enabled states of the input
// modes, Calc, Clear and Apply into the array-based system.
#include <gtest/gtest.h>

#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "catalogs/LensCalc.h"
#include "core/ArraySystem.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

// Parses an edit's text and narrows it to float before widening it again. The Apply test compares
// with EXPECT_DOUBLE_EQ, which allows only a few units in the last place of a double, so an
// expected value has to carry the same single-precision rounding as the stored one.
double Number(const std::string& text) { return static_cast<float>(StrToReal(text)); }

// Each test gets its own calculator, already shown once. The helpers reach its controls directly,
// so a test plays the user by writing a control and then calling the matching handler; writing the
// control alone triggers nothing. ArraySys, Cfg and the scripted UI are globals outside the
// fixture.
class LensCalc : public ::testing::Test {
protected:
    // FormShow fills the controls from the stored lens, so it has to run before a test touches
    // them. The recorded boxes are cleared last, which leaves LastBox and the checks on Calls with
    // only what the test itself caused.
    void SetUp() override
    {
        Cfg.ExamplesPath = GetProgramFolder();
        calc.FormShow();
        TestUi().Calls.clear();
    }

    TLensControls& C() { return calc.Controls(); }
    std::string& Text(TLensEdit edit) { return C().Edits[edit].Text; }
    bool Enabled(TLensEdit edit) { return C().Edits[edit].Enabled; }
    std::string LastBox() { return TestUi().Calls.empty() ? "" : TestUi().Calls.back(); }

    // Chooses shape and then mode, running each handler as the window would, and writes the texts
    // last. That order matters because the handlers write edits themselves: a plano shape puts
    // "0.000" into leR2. Edits that are not listed keep their former text, so a second Enter in
    // the same test builds on the first.
    void Enter(int mode, int shape, std::initializer_list<std::pair<TLensEdit, const char*>> texts)
    {
        C().LensType = shape;
        calc.ComboLensChange();
        C().InputMode = mode;
        calc.ComboInputChange();
        for (const auto& [edit, text] : texts) Text(edit) = text;
    }

    TLensCalc calc;
};

}  // namespace

TEST_F(LensCalc, ANewCalculatorShowsSchottBK7At587nm)
{
    EXPECT_EQ(C().InputMode, 0);
    EXPECT_EQ(C().LensType, 0);
    EXPECT_EQ(C().Catalog, 2);
    // Stops the test when no glass is chosen, since -1 cast to size_t on the next line would index
    // far outside the list.
    ASSERT_GE(C().Glass, 0);
    EXPECT_EQ(C().GlassItems[static_cast<size_t>(C().Glass)], "BK7");
    EXPECT_EQ(C().Wavelength, "587.56");
    // The curve through the F, e and C lines, a little below the catalogs' 1.51680.
    EXPECT_EQ(Text(leN), "1.51679");
    EXPECT_TRUE(C().UseGlassCatalog);
    EXPECT_FALSE(C().ApplyEnabled);
    for (int i = 0; i < LensTextCount; ++i) EXPECT_TRUE(C().TextEnabled[static_cast<size_t>(i)]);
    EXPECT_TRUE(TestUi().Calls.empty());
}

// Every edit from leFL to leBFL must be enabled exactly when its case lists it, so an extra
// enabled edit fails as well as a missing one. The diameter is an input in each case, and the
// document takes over the mode as soon as it is chosen.
TEST_F(LensCalc, InputModesEnableTheirEdits)
{
    struct TCase {
        int Mode, Shape;
        std::vector<TLensEdit> Inputs;
    };
    // The biconvex cases of modes 0, 1 and 3 need no radius, while the meniscus cases also ask for
    // leR1: one focal length can be met by many bendings of a meniscus, so the front radius has to
    // be given. Mode 2 is absent because choosing it is refused.
    const TCase cases[] = {
        {0, lsBiConvex, {leFL, leTe}},       {1, lsBiConvex, {leFL, leTc}},
        {3, lsBiConvex, {leTc, leBFL}},      {4, lsBiConvex, {leTe, leR1, leR2}},
        {5, lsBiConvex, {leTc, leR1, leR2}}, {0, lsPosMeniscus, {leFL, leTe, leR1}},
        {3, lsNegMeniscus, {leTc, leBFL, leR1}},
    };
    for (const TCase& c : cases) {
        Enter(c.Mode, c.Shape, {});
        for (const TLensEdit edit : {leFL, leTe, leTc, leR1, leR2, leX1, leX2, leFFL, leBFL})
            EXPECT_EQ(Enabled(edit), std::find(c.Inputs.begin(), c.Inputs.end(), edit) != c.Inputs.end())
                << c.Mode << "/" << c.Shape << " edit " << edit;
        EXPECT_TRUE(Enabled(leD));
        EXPECT_EQ(calc.Document().LensInputMode, c.Mode);
    }
    // The plano types' second surface is plane.
    for (const int mode : {4, 5}) {
        // Blanked on each pass, so that the "0.000" found afterwards must have been written during
        // this Enter and is not left over from the previous mode.
        Text(leR2) = "";
        Enter(mode, lsPlanoConcave, {});
        EXPECT_EQ(Text(leR2), "0.000");
    }
}

// A refused mode leaves the combo and the document apart: the combo still shows 2, while the
// document and the enabled edits stay with mode 1. Mode 1 is entered first so that there is a
// known earlier state, with leTc enabled and leTe disabled, to fall back on.
TEST_F(LensCalc, TheBackFocusAndEdgeModeIsRefusedWhenChosen)
{
    Enter(1, lsPlanoConvex, {});
    Enter(2, lsPlanoConvex, {});
    EXPECT_EQ(LastBox(), "MessageBox Plain [] Calculation by this data entering is currently not supported !");
    EXPECT_EQ(C().InputMode, 2);
    EXPECT_EQ(calc.Document().LensInputMode, 1);
    EXPECT_TRUE(Enabled(leTc));
    EXPECT_FALSE(Enabled(leTe));
}

// The expected texts follow from n = 1.5 and a plane back. R1 = 0.5 * 100 = 50; the sag at half of
// D is 50 - sqrt(50² - 25²) = 6.699; the center thickness is 2 + 6.699 = 8.699; the back focus is
// 100 - 8.699 / 1.5 = 94.201. The front focus is exactly -100 because the front principal plane of
// this shape lies at the curved vertex.
TEST_F(LensCalc, CalcShowsTheLensAndEnablesApply)
{
    C().UseGlassCatalog = false;
    Enter(0, lsPlanoConvex, {{leD, "50"}, {leFL, "100"}, {leTe, "2"}, {leN, "1.5"}});
    ASSERT_TRUE(calc.BtCalcClick());
    EXPECT_EQ(Text(leR1), "50.000");
    EXPECT_EQ(Text(leR2), "0.000");
    EXPECT_EQ(Text(leX1), "6.699");
    EXPECT_EQ(Text(leTc), "8.699");
    EXPECT_EQ(Text(leBFL), "94.201");
    EXPECT_EQ(Text(leFFL), "-100.000");
    EXPECT_EQ(Text(leFL), "100");  // an input keeps its text
    EXPECT_EQ(C().FLLabel, "FL: 100.000");
    EXPECT_TRUE(C().ApplyEnabled);
    // Calc alone already sets the entrance pupil of the global array system to the lens diameter,
    // before any Apply.
    EXPECT_FLOAT_EQ(ArraySys.GlobalEPD, 50);
    // Clear empties the outputs once asked.
    TestUi().MessageResults = {mrYes};
    calc.BtClearClick();
    EXPECT_EQ(LastBox(), "MessageBox YesNo [ Confirmation] Clear General output fields?");
    EXPECT_EQ(Text(leR1), "");
    EXPECT_EQ(Text(leFL), "100");
    EXPECT_EQ(C().FLLabel, "");
}

// All complaints are gathered into one box, each ended by a carriage return, and the order within
// the string is part of what is tested. A value gets one complaint: an empty diameter is missing,
// "0" is zero and "-5" is negative. The sign of a focal length must also suit the shape, positive
// for the biconvex lens and negative back focus for the biconcave one.
TEST_F(LensCalc, ChecksListWhatIsMissingOrWrong)
{
    struct TCase {
        int Mode, Shape;
        std::initializer_list<std::pair<TLensEdit, const char*>> Texts;
        const char* Box;
    };
    const TCase cases[] = {
        {0, lsPlanoConvex, {}, "Error [ Error] Missing diameter\rMissing focal length\rMissing edge thickness\r"},
        {5, lsBiConvex, {{leD, "10"}, {leN, ""}}, "Error [ Error] Missing center thickness\rMissing front radii\rMissing back radii\rMissing refractive index\r"},
        {0, lsPlanoConvex, {{leD, "0"}, {leFL, "100"}, {leTe, "-1"}}, "Error [ Error] Zero diameter\rNegative edge thickness\r"},
        {1, lsBiConvex, {{leD, "-5"}, {leFL, "0"}, {leTc, "0"}}, "Error [ Error] Negative diameter\rZero focal length\rZero center thickness\r"},
        {0, lsBiConvex, {{leD, "50"}, {leFL, "-100"}, {leTe, "2"}}, "Error [ Error] Focal length must be positive\r"},
        {3, lsBiConcave, {{leD, "50"}, {leBFL, "100"}, {leTc, "2"}}, "Error [ Error] Back focal length must be negative\r"},
        {3, lsPlanoConvex, {{leD, "50"}, {leBFL, "0"}, {leTc, "2"}}, "Error [ Error] Zero back focal length\r"},
    };
    for (const TCase& c : cases) {
        // The edits are emptied first because Enter leaves unlisted ones alone, and a diameter
        // from the previous case would hide a "Missing diameter". The index is then put back, so
        // that only the case that blanks leN itself reports it.
        for (TLensEditState& e : C().Edits) e.Text.clear();
        Text(leN) = "1.5";
        Enter(c.Mode, c.Shape, c.Texts);
        TestUi().Calls.clear();
        EXPECT_FALSE(calc.BtCalcClick());
        EXPECT_EQ(LastBox(), std::string("MessageBox ") + c.Box);
        EXPECT_FALSE(C().ApplyEnabled);
    }
    // Missing choices come first; the glass lists count while they are on.
    C().InputMode = -1;
    C().Catalog = -1;
    calc.SetGlassCatalog(-1);
    TestUi().Calls.clear();
    EXPECT_FALSE(calc.BtCalcClick());
    // Just the first 83 characters are compared, which end right after the third "Missing glass".
    // What else the box lists for the edits is left open here.
    EXPECT_EQ(LastBox().substr(0, 83), "MessageBox Error [ Error] Missing data entering\rMissing glass catalog\rMissing glass");
}

// Two kinds of failure behave differently: impossible geometry throws, while a search that finds
// no lens reports in a box and returns false. The first, successful Calc supplies the thickness,
// the stored values and the enabled Apply that must survive.
TEST_F(LensCalc, AFailedCalculationLeavesTheEditsAndTheLens)
{
    C().UseGlassCatalog = false;
    Enter(4, lsBiConvex, {{leD, "40"}, {leR1, "100"}, {leR2, "-80"}, {leTe, "2"}, {leN, "1.5"}});
    ASSERT_TRUE(calc.BtCalcClick());
    const std::string tc = Text(leTc);
    const TLensValues lens = calc.Values();
    // With D = 60 the rim lies 30 from the axis, beyond the radius of 25, so the surface never
    // reaches it and the sag would need the root of 25² - 30², a negative number.
    Text(leD) = "60";
    Text(leR1) = "25";
    EXPECT_THROW(calc.BtCalcClick(), EInvalidOp);
    EXPECT_EQ(Text(leTc), tc);
    EXPECT_EQ(calc.Values().R1, lens.R1);
    EXPECT_EQ(calc.Values().D, lens.D);
    // A search without a lens says so in its box.
    Enter(0, lsBiConvex, {{leD, "50"}, {leFL, "30"}, {leTe, "1"}});
    TestUi().Calls.clear();
    EXPECT_FALSE(calc.BtCalcClick());
    EXPECT_EQ(LastBox(), "MessageBox Error [ Error] Calculation does not converge");
    EXPECT_TRUE(C().ApplyEnabled);
}

TEST_F(LensCalc, GlassChoiceSetsTheIndexAtTheWavelength)
{
    // Choosing a catalog refills the glass list, selects its first entry and writes that glass's
    // index at once. Vacuum makes a good probe for the wavelength handler, as its index has to
    // stay 1 at both ends of the range.
    C().Catalog = 5;
    calc.ComboCatalogChange();
    ASSERT_EQ(C().GlassItems.size(), 8u);
    EXPECT_EQ(C().GlassItems[0], "VACUUM");
    EXPECT_EQ(C().Glass, 0);
    EXPECT_EQ(Text(leN), "1.00000");
    for (const char* wl : {"404.66", "706.52"}) {
        C().Wavelength = wl;
        calc.ComboWLClick();
        EXPECT_EQ(Text(leN), "1.00000");
    }
    C().Glass = 1;  // WATER
    // The blanks around the number have to be tolerated, since the calculator itself writes the
    // wavelength padded when it shows a stored lens.
    C().Wavelength = " 546.07 ";
    calc.ComboGlassClick();
    EXPECT_EQ(Text(leN), "1.33335");
    // With the catalog off the typed index stays.
    C().UseGlassCatalog = false;
    Text(leN) = "1.7";
    C().Wavelength = "486.13";
    calc.ComboWLClick();
    EXPECT_EQ(Text(leN), "1.7");
}

// GetLensData carries the controls into the document and FormShow carries them back. Between the
// two the test changes several controls, so the values found at the end can come only from the
// document.
TEST_F(LensCalc, TheStoredLensComesBackOnTheNextShow)
{
    Enter(5, lsBiConcave, {{leD, "30"}, {leTc, "2"}, {leR1, "-70"}, {leR2, "70"}});
    // The catalog handler has to run before Glass is set, because it rebuilds the list and selects
    // an entry of its own.
    C().Catalog = 1;
    calc.ComboCatalogChange();
    C().Glass = 3;
    C().Wavelength = "656.27";
    C().Texts[LensTitleText] = std::string(300, 'x');
    C().ShowTexts[2] = false;
    C().Portrait = true;
    calc.GetLensData();
    const TLensDocument& d = calc.Document();
    EXPECT_EQ(d.LensInputMode, 5);
    EXPECT_EQ(d.LensShape, lsBiConcave);
    EXPECT_EQ(d.LensCatalogIndex, 1);
    // The document keeps the glass's row in the catalog table, not its position in the combo. The
    // two can differ because some rows are left out of the list, so the next show has to map the
    // row back to position 3.
    EXPECT_EQ(d.LensGlassIndex, calc.GlassList()[3].Row);
    EXPECT_EQ(d.Texts[LensTitleText].size(), 255u);
    EXPECT_FALSE(d.ShowTexts[2]);
    EXPECT_TRUE(d.LensPortrait);
    EXPECT_FLOAT_EQ(calc.Values().WL, 656.27f);

    // What the user typed since is replaced by the stored lens.
    Text(leD) = "99";
    C().Catalog = 4;
    calc.ComboCatalogChange();
    calc.FormShow();
    // Stored lengths come back right-aligned in eight characters with three decimals, the
    // wavelength with two. The focal length label stays empty, as showing a lens does not
    // calculate it.
    EXPECT_EQ(Text(leD), "  30.000");
    EXPECT_EQ(Text(leTc), "   2.000");
    EXPECT_EQ(Text(leR1), " -70.000");
    EXPECT_EQ(C().Wavelength, "  656.27");
    EXPECT_EQ(C().Catalog, 1);
    EXPECT_EQ(C().Glass, 3);
    EXPECT_FALSE(C().TextEnabled[2]);
    EXPECT_TRUE(C().Portrait);
    EXPECT_EQ(C().FLLabel, "");
}

// SetLensData must cope with whatever numbers a document holds. A mode, shape or catalog out of
// range gives -1, and without a catalog the glass list is empty. A glass row that is not listed,
// or lies past the table's end, falls back to the first entry of a valid catalog instead.
TEST_F(LensCalc, StoredIndicesOutsideTheListsChooseNothing)
{
    TLensDocument& d = calc.Document();
    d.LensInputMode = 9;
    d.LensShape = -3;
    d.LensCatalogIndex = 2;
    d.LensGlassIndex = 3;  // BAF50: not carried
    calc.SetLensData();
    EXPECT_EQ(C().InputMode, -1);
    EXPECT_EQ(C().LensType, -1);
    EXPECT_EQ(C().Glass, 0);
    d.LensGlassIndex = 5000;
    calc.SetLensData();
    EXPECT_EQ(C().Glass, 0);
    d.LensCatalogIndex = 7;
    calc.SetLensData();
    EXPECT_EQ(C().Catalog, -1);
    EXPECT_TRUE(C().GlassItems.empty());
}

TEST_F(LensCalc, ClearEmptiesTheEnabledCommentsWhenAsked)
{
    for (int i = 0; i < LensTextCount; ++i) C().Texts[static_cast<size_t>(i)] = "text";
    // Writing the flag alone changes nothing yet; ShowTextClick makes the control follow it. Clear
    // then skips this one text, even after a yes.
    C().ShowTexts[LensProjectText] = false;
    calc.ShowTextClick(LensProjectText);
    C().Page = lpComments;
    calc.PageControlChange();
    EXPECT_TRUE(C().ClearEnabled);
    TestUi().MessageResults = {mrNo};
    calc.BtClearClick();
    EXPECT_EQ(C().Texts[0], "text");
    TestUi().MessageResults = {mrYes};
    calc.BtClearClick();
    EXPECT_EQ(LastBox(), "MessageBox YesNo [ Confirmation] Clear comment fields?");
    for (int i = 0; i < LensTextCount; ++i)
        EXPECT_EQ(C().Texts[static_cast<size_t>(i)], i == LensProjectText ? "text" : "") << i;
    C().Page = lpLensDraw;
    calc.PageControlChange();
    EXPECT_FALSE(C().ClearEnabled);
}

// The order is Calc, then GetLensData, then ApplyLensData, so that the document holds the
// calculated lens and the choices before they are applied. Apply fills both the global arrays and
// the design it is given, and the test follows the same lens through the two.
TEST_F(LensCalc, ApplyBuildsTheLensAsAThreeSurfaceSystem)
{
    Enter(1, lsBiConvex, {{leD, "50"}, {leFL, "100"}, {leTc, "10"}});
    ASSERT_TRUE(calc.BtCalcClick());
    calc.GetLensData();
    TDsgDataObj design;
    calc.ApplyLensData(design);
    const TArraySystem& a = ArraySys;
    EXPECT_EQ(a.SurfaceCount, 3);
    EXPECT_EQ(Cfg.WLp, 1);
    // The lengths as the edits show them, with three decimals.
    const double r1 = Number(Text(leR1)), bfl = Number(Text(leBFL));
    EXPECT_DOUBLE_EQ(a.SurfRadius[1], r1);
    EXPECT_DOUBLE_EQ(a.SurfRadius[2], -r1);
    // In the arrays a thickness, glass and index belong to the space in front of their surface:
    // entry 2 holds the 10 of BK7 between the faces and entry 3 the back focus to the image. The
    // design stores them with the surface before the space, so the same 10 and BK7 are found on
    // its surface 1.
    EXPECT_DOUBLE_EQ(a.SurfThickness[1], 0);
    EXPECT_DOUBLE_EQ(a.SurfThickness[2], 10);
    EXPECT_DOUBLE_EQ(a.SurfThickness[3], bfl);
    EXPECT_DOUBLE_EQ(a.SurfHeight[1], 25);
    EXPECT_DOUBLE_EQ(a.SurfHeight[2], 25);
    EXPECT_DOUBLE_EQ(a.SurfHeight[3], 0);
    EXPECT_EQ(a.SurfGlass[1], "AIR");
    EXPECT_EQ(a.SurfGlass[2], "BK7");
    EXPECT_EQ(a.SurfGlass[3], "AIR");
    EXPECT_EQ(a.SurfCatalog[2], "Schott");
    EXPECT_EQ(a.SurfCatalog[1], "");
    EXPECT_EQ(a.SurfType[1], stSpherical);
    EXPECT_EQ(a.SurfType[2], stSpherical);
    EXPECT_EQ(a.SurfType[3], stPlane);
    // The table's own indices at the three wavelengths.
    const double bk7[3] = {1.52238f, 1.51872f, 1.51432f};
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_DOUBLE_EQ(a.SurfIndex[row][2], bk7[row]);
        EXPECT_DOUBLE_EQ(a.SurfIndex[row][1], 1.0);
        EXPECT_DOUBLE_EQ(a.SurfIndex[row][3], 1.0);
    }
    // The design that holds it: the lens faces between object and image.
    ASSERT_EQ(design.Surfaces.Count(), 4);
    EXPECT_EQ(design.FilePath + design.FileName, Cfg.ExamplesPath + "NONAME.DSG");
    const TSurfDataObj& front = *design.Surfaces.GetItem(1);
    EXPECT_EQ(front.Glass, "BK7");
    EXPECT_DOUBLE_EQ(front.Radius, r1);
    EXPECT_DOUBLE_EQ(front.Thickness, 10);
    EXPECT_DOUBLE_EQ(front.SemiDiameter, 25);
    for (size_t row = 0; row < 3; ++row) EXPECT_DOUBLE_EQ(front.Nidx[row], bk7[row]);
    EXPECT_DOUBLE_EQ(design.Surfaces.GetItem(2)->Radius, -r1);
    EXPECT_DOUBLE_EQ(design.Surfaces.GetItem(2)->Thickness, bfl);
    EXPECT_EQ(design.Surfaces.GetItem(2)->Glass, "");
    EXPECT_DOUBLE_EQ(design.EPD, 50);
    EXPECT_FLOAT_EQ(static_cast<float>(design.EFL), calc.Values().FL);
    ASSERT_EQ(design.Wavelengths.Count(), 3);
    // The design holds wavelengths in micrometres, so the 486.13 nm line reads 0.48613.
    EXPECT_DOUBLE_EQ(design.Wavelengths.GetItem(0)->Value, 0.48613);
    EXPECT_EQ(design.Fields.Count(), 4);
    EXPECT_EQ(design.GetActiveFieldCount(), 1);
    EXPECT_EQ(Cfg.RayTraceType, DefRayTraceType);
}

// With the catalog off there is no glass to look up, so the one typed index fills all three
// wavelength rows. The plane back is stored as radius 0.
TEST_F(LensCalc, ApplyOfATypedIndexHasNoDispersion)
{
    C().UseGlassCatalog = false;
    Enter(4, lsPlanoConvex, {{leD, "40"}, {leR1, "60"}, {leTe, "2"}, {leN, "1.7"}});
    ASSERT_TRUE(calc.BtCalcClick());
    calc.GetLensData();
    TDsgDataObj design;
    calc.ApplyLensData(design);
    for (size_t row = 0; row < 3; ++row) EXPECT_DOUBLE_EQ(ArraySys.SurfIndex[row][2], 1.7f);
    EXPECT_DOUBLE_EQ(ArraySys.SurfRadius[2], 0);
}
