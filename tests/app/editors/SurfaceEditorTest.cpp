// The surface editor without its window, on the shipped Cooke triplet:
// the rows it shows, what a typed cell does to the design, its commands,
// and that nothing is left half written.
#include "app/editors/SurfaceEditor.h"

#include <gtest/gtest.h>

#include "app/controls/xpGridStyles.h"
#include "app/editors/EditorFixture.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"

using namespace editorfixture;

namespace {

// Tests the surface editor as a loop between grid and design. FillSurfaceGrid writes the surfaces
// into rows; a typed cell or a command changes the design, which is recalculated and shown in the
// rows again. Hooks replace the window: they supply the selection, count design changes and stand
// in for dialogs. Most tests compare the result with ParaxialEfl, or check that a refused change
// left design, rows and modified flag as they were. A test that changes the design directly must
// refill the grid before it types or runs a command that relies on the new values.
class SurfaceEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadExample(design, "CookeTriplet.dsg"));
        editor.InitColumns();
        // The lambda reads the member when it is called, so a test can change the selection after
        // the editor has started.
        editor.Hooks.Selection = [this] { return selection; };
        editor.Hooks.DesignChanged = [this] { ++designChanged; };
        editor.Start();
        editor.FillSurfaceGrid();
        // The flag is global and outlives a test, so it is cleared here for the checks on what an
        // edit sets.
        Globals.DesignModified = false;
        TestUi().Calls.clear();
    }

    // The first record is passed on its own as well, so the list must not be empty. Tests set
    // selection = {} when nothing is to be selected.
    void Select(std::vector<int> records) { selection = {true, records.front(), records}; }

    bool Type(int column, int record, const std::string& text) { return TypeCell(view, column, record, text); }
    template <class F>
    void Run(F&& command)
    {
        RunCommand(command);
    }

    // The triplet as its file has it, in the rows; no calls yet.
    void ShowTheTriplet()
    {
        ASSERT_TRUE(LoadExample(design, "CookeTriplet.dsg"));
        editor.FillSurfaceGrid();
        TestUi().Calls.clear();
    }
    std::string Cell(int column, int record) const { return GridValueText(view.Data().ReadCellValue(column, record)); }
    // Looks the surface up by its present index on each call. After a deletion S(2) is the surface
    // that moved up, while a reference kept from before could point to one that is gone.
    TSurfDataObj& S(int i) { return *design.Surfaces.GetItem(i); }
    std::vector<double> Radii() const
    {
        std::vector<double> r;
        for (int i = 0; i < design.Surfaces.Count(); ++i) r.push_back(design.Surfaces.GetItem(i)->Radius);
        return r;
    }

    TDsgDataObj design;
    TGridView view;
    // Members are built in the order they are declared, so the editor must come after the view it
    // is given. It is also destroyed before the view and the design it refers to.
    TSurfaceEditor editor{view, [this]() -> TDsgDataObj& { return design; }};
    TSurfaceSelection selection;
    int designChanged = 0;
};

TEST_F(SurfaceEditorTest, RowsShowTheSurfacesAsTheTableWritesThem)
{
    ASSERT_EQ(view.Data().RecordCount(), 8);
    // Eight records: the object, six lens surfaces with the stop at 4, and the image.
    const char* captions[] = {"OBJECT", "1", "2", "3", "4 STOP", "5", "6", "IMAGE"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Cell(srfSurface, i), captions[i]);
        EXPECT_EQ(view.Data().ReadCellValue(srfID, i), TGridValue(int64_t{i}));
    }
    EXPECT_EQ(Cell(srfType, 1), "STANDARD");
    EXPECT_EQ(Cell(srfRadius, 0), "INFINITY");
    // Radii are written without padding, while curvature, thickness and conic keep leading spaces.
    // The curvature is 1 / 22.01359 = 0.04542648.
    EXPECT_EQ(Cell(srfRadius, 1), "22.01359");
    EXPECT_EQ(Cell(srfRadius, 2), "-435.76044");
    EXPECT_EQ(Cell(srfCurvature, 1), "  0.04542648");
    EXPECT_EQ(Cell(srfThickness, 0), "INFINITY");
    EXPECT_EQ(Cell(srfThickness, 1), " 3.25896");
    // The image row has no thickness at all: the cell is null, not zero.
    EXPECT_TRUE(IsNull(view.Data().ReadCellValue(srfThickness, 7)));
    EXPECT_EQ(Cell(srfGlass, 1), "SK16");
    EXPECT_EQ(Cell(srfCatalog, 1), "hikari.gls");
    EXPECT_EQ(Cell(srfPrm1, 1), "");
    EXPECT_EQ(Cell(srfConic, 1), " 0.00000");
    EXPECT_EQ(view.Data().ReadCellValue(srfStop, 4), TGridValue(true));
    EXPECT_EQ(view.FooterText(srfType), "Total 8 Surfaces");

    // Distances, captions and parameters by their rules.
    EXPECT_EQ(FormatDistanceText(0), "INFINITY");
    // From 1e10 on, a positive distance is written as infinity, and so is 0. The same size with a
    // minus sign stays a number.
    EXPECT_EQ(FormatDistanceText(1e10), "INFINITY");
    EXPECT_EQ(FormatDistanceText(-1e10), "-10000000000.00000");
    // The arguments are index, surface count, aperture and stop. An aperture adds the star; at the
    // last index IMAGE replaces number, star and STOP alike.
    EXPECT_EQ(SurfaceRowCaption(1, 3, aperCircular, true), "1* STOP");
    EXPECT_EQ(SurfaceRowCaption(3, 5, aperNone, false), "3");
    EXPECT_EQ(SurfaceRowCaption(2, 3, aperCircular, true), "IMAGE");
    EXPECT_EQ(ParameterText(0), "");
    // Fifteen significant digits and an exponent of four digits.
    EXPECT_EQ(ParameterText(-123.456789012346), "-1.23456789012346E+0002");
}

TEST_F(SurfaceEditorTest, ARadiusTypedChangesTheFocalLengthAsTheParaxialTraceSays)
{
    const double before = design.EFL;
    // Both figures must agree before the edit, or their agreement afterwards would say nothing
    // about it.
    ASSERT_NEAR(before, ParaxialEfl(design), 1e-9);
    ASSERT_TRUE(Type(srfRadius, 1, "25"));
    EXPECT_EQ(S(1).Radius, 25.0);
    EXPECT_NE(design.EFL, before);
    EXPECT_NEAR(design.EFL, ParaxialEfl(design), 1e-9 * design.EFL);
    // The EPD is held and the F-number follows the new focal length.
    EXPECT_NEAR(design.FNumber, design.EFL / design.EPD, 1e-12);
    EXPECT_TRUE(Globals.DesignModified);
    // One typed cell reports one change, although several values are worked out again.
    EXPECT_EQ(designChanged, 1);
    // The rows show what the design worked out.
    EXPECT_EQ(Cell(srfCurvature, 1), "  0.04000000");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SurfaceEditorTest, AWriteBackKeepsEveryDigitOfTheValuesNotTyped)
{
    // These values have more digits than their cells show, so writing the cell texts back would
    // cut them.
    S(3).Conic = 0.123456789;
    S(5).Radius = 79.683601234567;
    S(2).Thickness = 6.0075512345;
    editor.FillSurfaceGrid();
    // The cell rounds to five decimals; the store below must still leave 0.123456789 in the
    // design.
    EXPECT_EQ(Cell(srfConic, 3), " 0.12346");
    editor.StoreSurfaceGrid();
    EXPECT_EQ(S(3).Conic, 0.123456789);
    EXPECT_EQ(S(5).Radius, 79.683601234567);
    EXPECT_EQ(S(2).Thickness, 6.0075512345);
    // Nothing typed: nothing to save.
    EXPECT_FALSE(Globals.DesignModified);
    // A typed value has the digits typed.
    ASSERT_TRUE(Type(srfThickness, 2, "6.00755123456789"));
    // All fourteen typed decimals arrive, although the column normally shows five.
    EXPECT_EQ(S(2).Thickness, 6.00755123456789);
    EXPECT_TRUE(Globals.DesignModified);
}

TEST_F(SurfaceEditorTest, TypedTextsAsTheCellsTakeThem)
{
    struct TCase {
        int Column, Record;
        const char* Typed;
        const char* Cell;  // nullptr: refused, the cell as it was
        // A pointer to member lets one loop check whichever field the case is about.
        double TSurfDataObj::*Field;
        double Value;
    };
    // Units are converted and rounded to two decimals before storing: 3 inches give 76.20, 0.01
    // rad is 0.573 degrees and gives 0.57, 0.01 inch is 0.254 and gives 0.25. A radius of 2E10
    // counts as flat and is stored as 0, but -1E10 stays a number. 1E400 is beyond a double and is
    // refused as no number, as is INFINITY for the thickness of an inner surface.
    const TCase cases[] = {
        {srfRadius, 1, "0", "INFINITY", &TSurfDataObj::Radius, 0},
        {srfRadius, 1, "2E10", "INFINITY", &TSurfDataObj::Radius, 0},
        {srfRadius, 1, "-1E10", "-1E10", &TSurfDataObj::Radius, -1e10},
        {srfRadius, 5, "3\"", "     76.20", &TSurfDataObj::Radius, 76.2},
        {srfThickness, 6, "2\"", "     50.80", &TSurfDataObj::Thickness, 50.8},
        {srfTiltX, 3, "0.01rad", "      0.57", &TSurfDataObj::TiltX, 0.57},
        {srfDecY, 3, "0.01\"", "      0.25", &TSurfDataObj::DecenterY, 0.25},
        {srfConic, 5, "-1", "-1", &TSurfDataObj::Conic, -1},
        {srfThickness, 3, "ABC", nullptr, &TSurfDataObj::Thickness, 0.99997},
        {srfRadius, 5, "R=20", nullptr, &TSurfDataObj::Radius, 79.6836},
        {srfConic, 5, "1E400", nullptr, &TSurfDataObj::Conic, 0},
        {srfThickness, 3, "INFINITY", nullptr, &TSurfDataObj::Thickness, 0.99997},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // A fatal failure in a helper leaves just the helper. The macro makes it end the test too,
        // so that no case runs on a design that failed to load.
        ASSERT_NO_FATAL_FAILURE(ShowTheTriplet());
        const std::string before = Cell(c.Column, c.Record);
        if (c.Cell) {
            std::string validated = c.Typed;
            // Validation rewrites the text in place. It is checked on a copy first, apart from the
            // storing that Type does.
            ValidateSurfaceCell(c.Column, c.Record, validated, design);
            EXPECT_EQ(validated, c.Cell);
        }
        const bool stored = Type(c.Column, c.Record, c.Typed);
        EXPECT_EQ(stored, c.Cell != nullptr);
        if (c.Cell) {
            // The streamed part is evaluated when the check fails, and then there is a box, so
            // front() is not called on an empty list.
            EXPECT_TRUE(Boxes().empty()) << Boxes().front();
        } else {
            EXPECT_EQ(Cell(c.Column, c.Record), before);
            EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] \"" + std::string(c.Typed) +
                                                        "\" is not a number!"});
        }
        // For refused texts Value is the triplet's own figure, so this line also shows that the
        // design did not change.
        EXPECT_NEAR(S(c.Record).*c.Field, c.Value, 1e-9);
    }
}

// Lengths from 1e10 on are infinite: the trace cannot carry rays over them.
// Typed into a cell they are refused with the cell and the limit named, the
// design as it was; only the object distance may be infinite.
TEST_F(SurfaceEditorTest, LengthsTheTraceCannotCarryAreRefusedAtTheCell)
{
    struct TCase {
        int Column, Record;
        const char* Typed;
        const char* Refusal;  // nullptr: taken as infinity
    };
    // Both limits are excluded: 1E10 itself is refused. The object row takes a huge positive
    // distance as infinity but refuses a negative one.
    const TCase cases[] = {
        {srfThickness, 3, "1e308", "Thickness of surface 3"},
        {srfThickness, 3, "-1e308", "Thickness of surface 3"},
        {srfThickness, 2, "1E10", "Thickness of surface 2"},
        {srfThickness, 7, "1e20", "Thickness of the image surface"},
        {srfThickness, 0, "-1e12", "Thickness of the object surface"},
        {srfHeight, 2, "2e15", "Semi-Diameter of surface 2"},
        {srfDecX, 4, "-1e300", "Decenter-X of surface 4"},
        {srfThickness, 0, "1e308", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        ASSERT_NO_FATAL_FAILURE(ShowTheTriplet());
        const std::string before = Cell(c.Column, c.Record);
        // Every surface is recorded, not just the one typed into, because a recalculation could
        // also move the semi-diameters of others.
        std::vector<double> thicknesses, heights;
        for (int i = 0; i < design.Surfaces.Count(); ++i) {
            thicknesses.push_back(S(i).Thickness);
            heights.push_back(S(i).SemiDiameter);
        }
        const bool stored = Type(c.Column, c.Record, c.Typed);
        if (!c.Refusal) {
            EXPECT_TRUE(stored);
            EXPECT_EQ(Cell(c.Column, c.Record), "INFINITY");
            // An infinite object distance is stored as 0.
            EXPECT_EQ(S(0).Thickness, 0.0);
            EXPECT_EQ(design.FieldType, fieldAngle);
            EXPECT_TRUE(Boxes().empty());
            continue;
        }
        EXPECT_FALSE(stored);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] " + std::string(c.Refusal) +
                                                    " must lie between -1E+10 and 1E+10!"});
        EXPECT_EQ(Cell(c.Column, c.Record), before);
        for (int i = 0; i < design.Surfaces.Count(); ++i) {
            EXPECT_EQ(S(i).Thickness, thicknesses[static_cast<size_t>(i)]);
            EXPECT_EQ(S(i).SemiDiameter, heights[static_cast<size_t>(i)]);
        }
        // The loop compares thicknesses and semi-diameters, so the decenter case needs a check of
        // its own.
        EXPECT_EQ(S(4).DecenterX, 0.0);
    }
}

TEST_F(SurfaceEditorTest, TheObjectDistanceChoosesHowFieldsAreGiven)
{
    ASSERT_EQ(design.FieldType, fieldAngle);
    // A finite object distance lets fields be given as object heights. Going back to infinity
    // returns to angles, since heights on an object at infinity have no use.
    ASSERT_TRUE(Type(srfThickness, 0, "100"));
    EXPECT_EQ(S(0).Thickness, 100.0);
    EXPECT_EQ(design.FieldType, fieldObjectHeight);
    ASSERT_TRUE(Type(srfThickness, 0, "INFINITY"));
    EXPECT_EQ(S(0).Thickness, 0.0);
    EXPECT_EQ(design.FieldType, fieldAngle);

    // Image heights stay while the object distance is not typed.
    design.FieldType = fieldImageHeight;
    // The field type was set directly in the design, so the rows are filled again before the next
    // cell is typed.
    editor.FillSurfaceGrid();
    ASSERT_TRUE(Type(srfRadius, 1, "23"));
    EXPECT_EQ(design.FieldType, fieldImageHeight);
}

TEST_F(SurfaceEditorTest, TheImageSurfaceTakesNoThickness)
{
    // Type reports true here, unlike for a refused text: the message explains the case and the
    // cell goes back to null.
    ASSERT_TRUE(Type(srfThickness, 7, "5"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] For defocus insert dummy surface!"});
    EXPECT_EQ(S(7).Thickness, 0.0);
    EXPECT_TRUE(IsNull(view.Data().ReadCellValue(srfThickness, 7)));
}

TEST_F(SurfaceEditorTest, AGlassNoCatalogHasIsRefusedAndACatalogGlassGivesItsIndices)
{
    // An unknown name is refused at the cell, so surface and row both keep SK16.
    ASSERT_FALSE(Type(srfGlass, 5, "NOSUCHGLASS"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Info [ Information] Cannot find glass NOSUCHGLASS!"});
    EXPECT_EQ(S(5).Glass, "SK16");
    EXPECT_EQ(Cell(srfGlass, 5), "SK16");

    TestUi().Calls.clear();
    ASSERT_TRUE(Type(srfGlass, 5, "N-BK7"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(S(5).Glass, "N-BK7");
    EXPECT_EQ(Cell(srfCatalog, 5), "schott.gls");
    const auto bk7 = design.FindGlass("N-BK7");
    // Asserted, because the indices compared below have a meaning just for a glass that was found.
    ASSERT_EQ(bk7->Found, 1);
    // The surface holds one index for each wavelength, by the wavelength's position in the list.
    for (int w = 0; w < design.Wavelengths.Count(); ++w)
        EXPECT_DOUBLE_EQ(S(5).GetNidx(w), bk7->IndexAt(design.Wavelengths.GetItem(w)->Value));
    EXPECT_NEAR(design.EFL, ParaxialEfl(design), 1e-9 * design.EFL);

    // A mirror, air and a model glass (its index as its name) are no catalog glasses.
    for (const char* glass : {"MIRROR", "", "1.6"}) EXPECT_TRUE(Type(srfGlass, 6, glass)) << glass;
}

TEST_F(SurfaceEditorTest, AChangeTheTraceCannotTakeLeavesTheDesignAsItWas)
{
    // The automatic semi-diameters trace real rays: a lens a kilometre
    // thick sends the marginal ray off every surface behind it.
    TSurfaceObj before;
    // A full copy, because the restored surfaces are compared exactly, with their semi-diameters
    // and refractive indices.
    before.Assign(design.Surfaces);
    const double efl = design.EFL;
    Select({3});
    // No answer is queued, so the deletion is declined, yet the snapshot for Undo has been taken
    // by then.
    Run([&] { editor.Delete(); });  // Undo has a snapshot; No keeps the surfaces
    EXPECT_TRUE(editor.UndoEnabled());
    TestUi().Calls.clear();
    // The text is a valid number, so the cell takes it and Type returns true. The failure comes
    // later, in the recalculation, which reports it and puts the surfaces back.
    EXPECT_TRUE(Type(srfThickness, 1, "1E6"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("The surfaces are as they were before the change."), std::string::npos) << Boxes()[0];
    EXPECT_EQ(S(1).Thickness, 3.25896);
    EXPECT_EQ(Cell(srfThickness, 1), " 3.25896");
    // Compared without a tolerance: the old state has to come back whole, not be approximated by a
    // new calculation.
    EXPECT_EQ(design.EFL, efl);
    for (int i = 0; i < design.Surfaces.Count(); ++i) {
        EXPECT_EQ(S(i).SemiDiameter, before.GetItem(i)->SemiDiameter) << i;
        EXPECT_EQ(S(i).Nidx, before.GetItem(i)->Nidx) << i;
    }
    // A change that was rolled back leaves nothing to save.
    EXPECT_FALSE(Globals.DesignModified);
    // Undo still has the last good surfaces.
    Select({2});
    TestUi().MessageResults = {mrYes};
    Run([&] { editor.Delete(); });
    ASSERT_EQ(design.Surfaces.Count(), 7);
    Run([&] { editor.Undo(); });
    // The eight radii of the file, with 0 for the flat object and image: the failed thickness did
    // not get into the snapshot.
    EXPECT_EQ(Radii(), (std::vector<double>{0, 22.01359, -435.76044, -22.21328, 20.29192, 79.6836, -18.39533, 0}));
}

TEST_F(SurfaceEditorTest, DeleteAsksForOneOrSeveralSurfacesAndRefusesTheEnds)
{
    Select({2});
    TestUi().MessageResults = {mrYes};
    Run([&] { editor.Delete(); });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete surface N\xBA 2?"});
    EXPECT_EQ(design.Surfaces.Count(), 7);
    // The surfaces behind the gap move up and are numbered again: the former surface 3 is now at
    // index 2 with ID 2, and the stop goes from 4 to 3.
    EXPECT_EQ(S(2).Radius, -22.21328);
    EXPECT_EQ(S(2).ID, 2);
    EXPECT_EQ(Cell(srfSurface, 3), "3 STOP");
    EXPECT_TRUE(editor.UndoEnabled());
    EXPECT_NEAR(design.EFL, ParaxialEfl(design), 1e-9 * design.EFL);
    Run([&] { editor.Undo(); });
    EXPECT_EQ(design.Surfaces.Count(), 8);
    EXPECT_EQ(S(2).Radius, -435.76044);
    // Undo holds a single step, which is now used up.
    EXPECT_FALSE(editor.UndoEnabled());

    TestUi().Calls.clear();
    Select({2, 3});
    // The queue of answers is empty here, so the question gets No.
    Run([&] { editor.Delete(); });  // No
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete 2 selected surfaces?"});
    EXPECT_EQ(design.Surfaces.Count(), 8);
    TestUi().MessageResults = {mrYes};
    Run([&] { editor.Delete(); });
    EXPECT_EQ(design.Surfaces.Count(), 6);
    // Both rows are meant as they were numbered when selected. Had the second index been applied
    // after the first removal, 20.29192 would have gone in place of -22.21328.
    EXPECT_EQ(Radii(), (std::vector<double>{0, 22.01359, 20.29192, 79.6836, -18.39533, 0}));

    // Six surfaces are left, so the image is row 5. One end surface in the selection refuses it as
    // a whole: with rows 0 and 2, surface 2 stays as well. When both ends are selected, the
    // object's message comes first.
    const struct {
        std::vector<int> Rows;
        const char* Message;
    } refused[] = {{{0, 2}, "Object surface cannot be deleted!"},
                   {{5}, "Image surface cannot be deleted!"},
                   {{0, 5}, "Object surface cannot be deleted!"}};
    for (const auto& r : refused) {
        TestUi().Calls.clear();
        Select(r.Rows);
        Run([&] { editor.Delete(); });
        EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] " + std::string(r.Message)});
        EXPECT_EQ(design.Surfaces.Count(), 6);
    }
    TestUi().Calls.clear();
    selection = {};
    Run([&] { editor.Delete(); });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Surface(s) not selected!"});
}

TEST_F(SurfaceEditorTest, CutCopyPasteFlipAndInsertOnTheTriplet)
{
    // Copy row 1, paste on row 2: a copy of surface 1 becomes surface 3.
    Select({1});
    editor.Copy();
    Select({2});
    // Paste inserts behind the selected row and numbers the surfaces again.
    editor.Paste();
    ASSERT_EQ(design.Surfaces.Count(), 9);
    EXPECT_EQ(S(3).Radius, 22.01359);
    EXPECT_EQ(S(3).Glass, "SK16");
    EXPECT_EQ(S(3).ID, 3);
    EXPECT_TRUE(editor.UndoEnabled());

    // Cut surface 3 back out: it is on the clipboard.
    Select({3});
    editor.Cut();
    EXPECT_EQ(design.Surfaces.Count(), 8);
    // Cut fills the same clipboard as Copy before the surface goes.
    EXPECT_EQ(editor.SurfaceClipboard().Radius, 22.01359);

    // Flip: radius and conic change sign; the clipboard holds the surface as it was.
    S(5).Conic = -1;
    // Brings the conic just set in the design into the rows before the command runs.
    editor.FillSurfaceGrid();
    Select({5});
    // The radius goes from 79.6836 to -79.6836 and the conic from -1 to 1.
    editor.Flip();
    EXPECT_EQ(S(5).Radius, -79.6836);
    EXPECT_EQ(S(5).Conic, 1);
    // Flip puts the unflipped surface on the clipboard, so the paste below brings the original
    // back as surface 6.
    EXPECT_EQ(editor.SurfaceClipboard().Radius, 79.6836);
    editor.Paste();
    EXPECT_EQ(S(6).Radius, 79.6836);
    EXPECT_EQ(S(6).Conic, -1);

    // The stop stays where it is when the stop surface is pasted.
    Select({4});
    editor.Copy();
    editor.Paste();
    EXPECT_EQ(S(4).Stop, 1);
    // The pasted copy loses the stop mark, because a design may have one stop at most.
    EXPECT_EQ(S(5).Stop, 0);
    EXPECT_EQ(Cell(srfSurface, 5), "5");

    // Insert before the object row: the new surface is the object.
    Select({0});
    editor.InsertBefore();
    EXPECT_EQ(S(0).Radius, 0.0);
    // The former object is now surface 1. Its thickness of 0 meant infinity in the object row;
    // here it is a plain zero distance, and the focal length still agrees with the trace.
    EXPECT_EQ(S(1).Thickness, 0.0);
    EXPECT_EQ(Cell(srfSurface, 0), "OBJECT");
    EXPECT_EQ(Cell(srfSurface, 1), "1");
    EXPECT_NEAR(design.EFL, ParaxialEfl(design), 1e-9 * design.EFL);
}

TEST_F(SurfaceEditorTest, UndoIsEnabledByTheCommandsThatRemoveOrInsert)
{
    EXPECT_FALSE(editor.UndoEnabled());
    std::vector<bool> shown;
    editor.Hooks.UndoEnabledChanged = [&](bool on) { shown.push_back(on); };
    // Add renews the snapshot without enabling Undo: the new image surface.
    editor.Add();
    EXPECT_EQ(design.Surfaces.Count(), 9);
    EXPECT_EQ(Cell(srfSurface, 8), "IMAGE");
    // The new surface takes the last place, so the former image becomes surface 7.
    EXPECT_EQ(Cell(srfSurface, 7), "7");
    EXPECT_FALSE(editor.UndoEnabled());
    Select({3});
    editor.InsertAfter();
    EXPECT_EQ(design.Surfaces.Count(), 10);
    EXPECT_FALSE(editor.UndoEnabled());
    // InsertBefore turns Undo on, while Add and InsertAfter above did not.
    editor.InsertBefore();
    EXPECT_TRUE(editor.UndoEnabled());
    EXPECT_EQ(design.Surfaces.Count(), 11);
    editor.Undo();
    // Undo takes back the last insertion alone, from 11 to 10; the surfaces from Add and
    // InsertAfter stay.
    EXPECT_EQ(design.Surfaces.Count(), 10);
    EXPECT_FALSE(editor.UndoEnabled());
    // The hook reports changes of state: on at InsertBefore, off at Undo, and nothing for the
    // commands that left it off.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    // Commands that need a row.
    selection = {};
    // These commands share one signature, so a list of member pointers can run them all. Delete is
    // tested apart because its message has another wording.
    for (auto command : {&TSurfaceEditor::Settings, &TSurfaceEditor::InsertBefore, &TSurfaceEditor::InsertAfter,
                         &TSurfaceEditor::Flip, &TSurfaceEditor::Cut, &TSurfaceEditor::Copy, &TSurfaceEditor::Paste}) {
        TestUi().Calls.clear();
        Run([&] { (editor.*command)(); });
        EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Surface not selected!"});
    }
    EXPECT_EQ(design.Surfaces.Count(), 10);
}

TEST_F(SurfaceEditorTest, PasteBeforeACopyInsertsADefaultSurface)
{
    Select({2});
    // With nothing copied yet the clipboard holds a default surface: flat and without glass. The
    // former surface 3 moves to index 4.
    editor.Paste();
    EXPECT_EQ(design.Surfaces.Count(), 9);
    EXPECT_EQ(S(3).Radius, 0.0);
    EXPECT_EQ(S(3).Glass, "");
    EXPECT_EQ(S(4).Radius, -22.21328);
}

TEST_F(SurfaceEditorTest, OneStopAtMostAndNeverAtTheEnds)
{
    // Sets the check box value first and then reports it, as the grid does on a click.
    view.Data().SetCellValue(srfStop, 2, true);
    editor.StopChanged(2);
    EXPECT_EQ(Cell(srfSurface, 2), "2 STOP");
    EXPECT_EQ(Cell(srfSurface, 4), "4");
    // Marking surface 2 also clears the mark on 4.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(S(i).Stop, i == 2 ? 1 : 0) << i;
    EXPECT_NE(design.EPD, 0);

    view.Data().SetCellValue(srfStop, 7, true);
    editor.StopChanged(7);
    // The image cannot be the stop, but the attempt still clears surface 2, so the design has no
    // stop afterwards.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(S(i).Stop, 0) << i;
    EXPECT_EQ(Cell(srfSurface, 2), "2");

    view.Data().SetCellValue(srfStop, 3, true);
    editor.StopChanged(3);
    // Clearing the mark again leaves no stop; the earlier one does not come back.
    view.Data().SetCellValue(srfStop, 3, false);
    editor.StopChanged(3);
    EXPECT_EQ(Cell(srfSurface, 3), "3");
    EXPECT_EQ(S(3).Stop, 0);
}

TEST_F(SurfaceEditorTest, RowsAndSolveCellsTakeTheirStyles)
{
    TxpGridStyles styles(TxpGridStyles::TSharing::Private);
    auto color = [&](int record, int column) {
        // A cell without a style of its own reads as one with unset colors.
        return editor.CellStyle(record, column, styles).value_or(TGridStyle{});
    };
    // Object and image have their own row styles. Between them the glass decides: surface 1 is
    // SK16 and so a lens row, surface 2 is followed by air.
    EXPECT_EQ(color(0, srfRadius).Color, styles.Find("RowObject")->Color);
    EXPECT_EQ(color(7, srfRadius).Color, styles.Find("RowImage")->Color);
    EXPECT_EQ(color(1, srfRadius).Color, styles.Find("RowLens")->Color);
    EXPECT_EQ(color(2, srfRadius).Color, styles.Find("RowAirSpace")->Color);
    // The Cooke triplet's semi-diameters follow the marginal ray.
    EXPECT_EQ(color(1, srfHeight).TextColor, styles.Find("SolveAuto")->TextColor);
    // A solve changes just the text color; the background is still that of the row.
    EXPECT_EQ(color(1, srfHeight).Color, styles.Find("RowLens")->Color);
    EXPECT_FALSE(color(1, srfRadius).TextColor);

    // The same type number can differ by column: 3 gives a style to radius and thickness but none
    // to conic and semi-diameter.
    const struct {
        int Column;
        uint8_t Type;
        const char* Style;
    } solves[] = {{srfRadius, 1, "SolveVar"},       {srfRadius, 2, "SolvePickup"}, {srfRadius, 3, "SolveCommon"},
                  {srfThickness, 3, "SolveCommon"}, {srfGlass, 4, "SolveCommon"},  {srfConic, 2, "SolvePickup"},
                  {srfPrm1 + 2, 1, "SolveVar"},     {srfTiltY, 2, "SolvePickup"},  {srfDecZ, 1, "SolveVar"},
                  {srfConic, 3, nullptr},           {srfHeight, 3, nullptr}};
    for (const auto& s : solves) {
        SCOPED_TRACE(s.Column);
        TSurfDataObj& surface = S(2);
        // The parameter, tilt and decenter solves are counted from 1: PrmSolve[3] belongs to
        // column srfPrm1 + 2, TiltSolve[2] to Y and DecenterSolve[3] to Z.
        TSolveObj* solve[] = {&surface.RadiusSolve,      &surface.ThicknessSolve, &surface.GlassSolve,
                              &surface.ConicSolve,       &surface.PrmSolve[3],    &surface.TiltSolve[2],
                              &surface.DecenterSolve[3], &surface.HeightSolve};
        // Clears the solve left by the previous case, so that one solve at most is set on the
        // surface.
        for (TSolveObj* x : solve) x->SolveType = 0;
        // Turns the column into a position in solve[]; the two orders must be kept the same.
        const int slot = s.Column == srfRadius      ? 0
                         : s.Column == srfThickness ? 1
                         : s.Column == srfGlass     ? 2
                         : s.Column == srfConic     ? 3
                         : s.Column == srfPrm1 + 2  ? 4
                         : s.Column == srfTiltY     ? 5
                         : s.Column == srfDecZ      ? 6
                                                    : 7;
        solve[slot]->SolveType = s.Type;
        // Without a style name the cell must have no text color of its own.
        EXPECT_EQ(color(2, s.Column).TextColor, s.Style ? styles.Find(s.Style)->TextColor : std::nullopt);
    }
    Cfg.UseRowColors = false;
    EXPECT_FALSE(color(1, srfRadius).Color);
}

TEST_F(SurfaceEditorTest, ParameterCaptionsFollowTheFocusedSurfaceType)
{
    S(2).SurfaceType = surfEvenAsphere;
    S(3).SurfaceType = surfToroidal;
    editor.FillSurfaceGrid();
    // The parameter columns are shared by all rows, so their captions change with the focused
    // surface.
    editor.FocusedRecordChanged(2);
    EXPECT_EQ(view.Column(srfPrm1).Caption, "2nd Order Term");
    EXPECT_EQ(view.Column(srfPrm8).Caption, "16th Order Term");
    editor.FocusedRecordChanged(3);
    EXPECT_EQ(view.Column(srfPrm1).Caption, "Sag. Radius");
    // A toroidal surface uses the first parameter for its radius, so its 2nd order term is one
    // column further on than for an even asphere.
    EXPECT_EQ(view.Column(srfPrm1 + 1).Caption, "2nd Order Term");
    editor.FocusedRecordChanged(1);
    // Surface 1 is a standard one, which leaves parameter 5 without a use.
    EXPECT_EQ(view.Column(srfPrm1 + 4).Caption, "Param. 5 (unused)");
}

TEST_F(SurfaceEditorTest, RowsOfADesignReplacedMeanwhileAreNotStored)
{
    // Another design came in (File > Open) while the rows showed the triplet.
    ASSERT_TRUE(LoadExample(design, "DoubleGauss.dsg"));
    const int count = design.Surfaces.Count();
    const double radius = S(1).Radius;
    Select({1});
    TestUi().MessageResults = {mrYes};
    Run([&] { editor.Delete(); });
    EXPECT_EQ(design.Surfaces.Count(), count);
    // The rows still belonged to the triplet, so the command stops before its question, even with
    // a Yes waiting, and shows the new design instead.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(view.Data().RecordCount(), count);
    // The rows now match the design, so storing them changes nothing and sets no flag.
    editor.StoreSurfaceGrid();
    EXPECT_EQ(S(1).Radius, radius);
    EXPECT_FALSE(Globals.DesignModified);

    // Undo does not bring the triplet's surfaces into it.
    Select({2});
    TestUi().MessageResults = {mrYes};
    // This deletion leaves a snapshot. Loading the file again makes it stale, and filling the grid
    // then turns Undo off.
    editor.Delete();
    ASSERT_TRUE(LoadExample(design, "DoubleGauss.dsg"));
    editor.FillSurfaceGrid();
    EXPECT_FALSE(editor.UndoEnabled());
    editor.Undo();
    // Calling Undo while it is off changes nothing.
    EXPECT_EQ(design.Surfaces.Count(), count);
}

TEST_F(SurfaceEditorTest, SolveAndGlassButtonsRunTheirDialogs)
{
    std::vector<std::vector<int>> solves;
    editor.Hooks.EditSolve = [&](int index, int item, int subItem) {
        solves.push_back({index, item, subItem});
        // What the dialog's OK does: a thickness pickup of surface 1, twice.
        S(3).ThicknessSolve.SolveType = solvePickup;
        // Prm1 names the source surface and Prm2 is the factor.
        S(3).ThicknessSolve.Prm1 = 1;
        S(3).ThicknessSolve.Prm2 = 2;
        return true;
    };
    // Each entry gives the surface index, the number of the solved item and its sub-item.
    // Sub-items count from 1, so srfPrm1 + 4 is parameter 5 and srfTiltZ is tilt 3; items without
    // parts pass 0.
    const std::pair<int, std::vector<int>> buttons[] = {
        {srfHeight, {3, 0, 0}}, {srfRadius, {3, 1, 0}}, {srfConic, {3, 2, 0}},    {srfPrm1 + 4, {3, 5, 5}},
        {srfTiltZ, {3, 6, 3}},  {srfDecX, {3, 7, 1}},   {srfThickness, {3, 3, 0}}};
    for (const auto& [column, expected] : buttons) {
        solves.clear();
        view.Column(column).OnButtonClick(3, 0);
        EXPECT_EQ(solves, std::vector<std::vector<int>>{expected});
    }
    // The glass column has two buttons: 1 opens the solve, 0 opens the glass picker.
    view.Column(srfGlass).OnButtonClick(3, 1);
    EXPECT_EQ(solves.back(), (std::vector<int>{3, 4, 0}));
    // The pickup gives 2 * 3.25896 = 6.51792. Doubling is exact in binary, so no tolerance is
    // needed.
    EXPECT_EQ(S(3).Thickness, 2 * 3.25896);
    EXPECT_NEAR(design.EFL, ParaxialEfl(design), 1e-9 * design.EFL);
    EXPECT_EQ(Cell(srfThickness, 3), " 6.51792");
    // The image row has no thickness to solve.
    solves.clear();
    view.Column(srfThickness).OnButtonClick(7, 0);
    EXPECT_TRUE(solves.empty());

    // The picker hands its choice back through the reference, and true means it was accepted.
    editor.Hooks.PickGlass = [](TDsgDataObj&, std::string& glass) {
        glass = "N-SF5";
        return true;
    };
    view.Column(srfGlass).OnButtonClick(3, 0);
    EXPECT_EQ(S(3).Glass, "N-SF5");
    // The catalog cell follows from the name picked; the hook sets no catalog itself.
    EXPECT_EQ(Cell(srfCatalog, 3), "schott.gls");
}

}  // namespace
