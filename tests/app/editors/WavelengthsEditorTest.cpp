// The wavelengths editor without its window, on the shipped Cooke triplet
// (F, d and C, d primary): the rows, the primary wavelength, the ready-made
// sets, the automatic generation, deletions and what OK hands back.
#include "app/editors/WavelengthsEditor.h"

#include <gtest/gtest.h>

#include "app/controls/xpGridStyles.h"
#include "app/editors/ListEditorFixture.h"
#include "base/SpectrumLib.h"

using namespace editorfixture;

namespace {

// The tests change the editor's Working copy through cells and commands and read the result back
// from it. The fixture's design is the one the editor was given and serves as the comparison.
class WavelengthsEditorTest : public ListEditorFixture<TWavelengthsEditor> {
protected:
    const TWLObj& List() const { return editor.Working.Wavelengths; }
    std::vector<double> Values() const
    {
        // The values come in list order, so comparing the whole vector checks the count, the order
        // and the numbers together.
        std::vector<double> v;
        for (int i = 0; i < List().Count(); ++i) v.push_back(List().GetItem(i)->Value);
        return v;
    }
    void Generate(TWavelengthsAutoSettings s)
    {
        // The callback takes the place of the settings dialog: it hands over s and returns true,
        // as OK does. It captures s by value because it stays in the editor after this function
        // has returned.
        editor.ExecuteWLAutoDlg = [s](TWavelengthsAutoSettings& out) {
            out = s;
            return true;
        };
        RunCommand([&] { editor.AutoGenerate(); });
    }
    // Records count from 0 while Working.PrimaryWL counts from 1, so record 1 is primary when
    // PrimaryWL is 2.
    bool PrimaryCell(int record) const { return view.Data().ReadCellValue(wlPrimary, record) == TGridValue(true); }
};

TEST_F(WavelengthsEditorTest, RowsShowMicrometresNanometresAndThePrimary)
{
    EXPECT_EQ(editor.LevelCaption(), "Wavelengths of Cooke Triplet 50 mm f/5");
    ASSERT_EQ(view.Data().RecordCount(), 3);
    // The stored 0.58756 is shown rounded to four decimals as 0.5876, and in nanometres as 0.58756
    // * 1000 = 587.56.
    EXPECT_EQ(Cell(wlValueMC, 1), "0.5876");
    EXPECT_EQ(Cell(wlValueNM, 1), "587.56");
    EXPECT_FALSE(view.Column(wlValueNM).Visible);
    EXPECT_FALSE(view.Column(wlValueNM).Editable);
    EXPECT_TRUE(PrimaryCell(1));
    EXPECT_FALSE(PrimaryCell(0));
    EXPECT_EQ(view.FooterText(wlValueMC), "Total 3 Wavelength(s)");
    EXPECT_EQ(view.Column(wlValueMC).Items.size(), 12u);
    EXPECT_EQ(view.Column(wlValueMC).DropDownRows, 12);
    EXPECT_TRUE(view.EnterMovesToNextCell);
    EXPECT_EQ(editor.WavelengthSet, DefaultWavelengthSet);
    EXPECT_STREQ(WavelengthSets[DefaultWavelengthSet].Text, "F,e,C       (Visual)");
}

TEST_F(WavelengthsEditorTest, ACellTakesTheNumberOfALineEntry)
{
    // Only the number in front is kept, and as it was typed: the last zero of 0.63280 stays in the
    // cell, whatever follows the space.
    EXPECT_TRUE(TypeCell(view, wlValueMC, 0, "0.63280 (HeNe line))"));
    EXPECT_EQ(Cell(wlValueMC, 0), "0.63280");
    EXPECT_EQ(Cell(wlValueNM, 0), "632.80");
    // A wavelength is a positive number.
    for (const char* text : {"(d line)", "0", "-0.5", "abc"}) EXPECT_FALSE(TypeCell(view, wlValueMC, 2, text)) << text;
    EXPECT_EQ(Boxes().back(), "MessageBox Error [ Error] \"abc\" is not a wavelength!");
    // A refused text leaves the cell showing its old content, here 0.65627 rounded to four
    // decimals.
    EXPECT_EQ(Cell(wlValueMC, 2), "0.6563");
    editor.ControlsToSettings();
    EXPECT_EQ(List().GetItem(0)->Value, 0.6328);
    // Untouched cells keep every digit.
    EXPECT_EQ(List().GetItem(1)->Value, 0.58756);
    EXPECT_EQ(WavelengthEntryText(" 0.58756 (d line)"), "0.58756");
    EXPECT_EQ(SpectralLineValue("587.56 nm (d line)"), "587.56");
    EXPECT_EQ(SpectralLineValue(SpectralLineEntries[4]), "486.13");
}

TEST_F(WavelengthsEditorTest, OnePrimaryAtATimeAtOnce)
{
    // Five wavelengths make the third one primary, so choosing record 3 really has to move the
    // mark from record 2.
    Generate({5, 0.4, 0.8, true, 0});
    TypeCell(view, wlPrimary, 3, "True");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PrimaryCell(i), i == 3) << i;
    EXPECT_EQ(editor.Working.PrimaryWL, 4);
    // Clearing the primary's own box leaves it primary.
    TypeCell(view, wlPrimary, 3, "False");
    EXPECT_TRUE(PrimaryCell(3));
    EXPECT_EQ(editor.Working.PrimaryWL, 4);
    TxpGridStyles styles(TxpGridStyles::TSharing::Private);
    EXPECT_EQ(editor.CellStyle(3, styles), *styles.Find("RowPrimary"));
    EXPECT_FALSE(editor.CellStyle(2, styles));
    // Record 3 is primary when it is switched off, so this shows that the inactive style goes
    // before the primary one.
    TypeCell(view, wlActive, 3, "False");
    EXPECT_EQ(editor.CellStyle(3, styles), *styles.Find("RowInactive"));
}

TEST_F(WavelengthsEditorTest, ReadyMadeSetsPutThePrimaryInTheMiddle)
{
    // Primary is the 1-based number count / 2 + 1 in whole numbers: 5 / 2 + 1 = 3 and 3 / 2 + 1 =
    // 2.
    const struct {
        int Set;
        std::vector<double> Values;
        int Primary;
    } cases[] = {{5, {0.40466, 0.43583, 0.48613, 0.54607, 0.65627}, 3},
                 {2, {0.48613, 0.58756, 0.65627}, 2},
                 {0, {0.47, 0.51, 0.555, 0.61, 0.65}, 3}};
    // The sets are loaded one after another into the same editor, so a set that was added to the
    // previous one instead of replacing it would fail here.
    for (const auto& c : cases) {
        editor.WavelengthSet = c.Set;
        editor.Select();
        EXPECT_EQ(Values(), c.Values) << c.Set;
        EXPECT_EQ(editor.Working.PrimaryWL, c.Primary);
        EXPECT_TRUE(PrimaryCell(c.Primary - 1));
        EXPECT_EQ(List().GetItem(List().Count() - 1)->ID, List().Count());
    }
    // Without a colour choice of its own, the second wavelength gets the configured colour of the
    // second place.
    EXPECT_EQ(List().GetItem(1)->Color, Cfg.WL2Color);
}

TEST_F(WavelengthsEditorTest, AutoGenerationSpacesTheWavelengths)
{
    // Both ends are included, so the step is (0.8 - 0.4) / (5 - 1) = 0.1.
    Generate({5, 0.4, 0.8, true, 0});
    ExpectNear(Values(), {0.4, 0.5, 0.6, 0.7, 0.8});
    EXPECT_EQ(editor.Working.PrimaryWL, 3);
    EXPECT_EQ(Cell(wlNr, 4), "5");

    // With false the new ones are appended: 5 + 3 = 8, and the primary moves to 8 / 2 + 1 = 5. The
    // last value, 0.6 micrometres, is coloured as 600 nm.
    Generate({3, 0.4, 0.6, false, 1});
    EXPECT_EQ(List().Count(), 8);
    EXPECT_EQ(editor.Working.PrimaryWL, 5);
    EXPECT_EQ(List().GetItem(7)->Color, WavelengthToColor(600));

    // Equal ends give that wavelength, one the start; nothing divides by zero.
    Generate({3, 0.5, 0.5, true, 2});
    ExpectNear(Values(), {0.5, 0.5, 0.5});
    EXPECT_EQ(List().GetItem(2)->Color, SpectrumColor(2.0 / 3));
    // With a single wavelength count - 1 is zero, so the step cannot come from the usual division.
    Generate({1, 0.45, 0.7, true, 0});
    ExpectNear(Values(), {0.45});
    EXPECT_EQ(editor.Working.PrimaryWL, 1);

    const TWavelengthsAutoSettings preset;
    EXPECT_EQ(preset.Start, 0.380);
    EXPECT_EQ(preset.End, 0.780);
    EXPECT_TRUE(preset.ClearFirst);
}

TEST_F(WavelengthsEditorTest, DeletingKeepsThePrimaryWavelength)
{
    RunCommand([&] { editor.Delete(); });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Wavelength not selected!"});

    // A wavelength before the primary goes: the primary is still d.
    TestUi().Calls.clear();
    // The selection holds numbers counted from 1, so {1} is record 0.
    selection = {true, {1}};
    TestUi().MessageResults = {mrYes};
    editor.Delete();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete wavelength N\xBA 1"});
    EXPECT_EQ(Values(), (std::vector<double>{0.58756, 0.65627}));
    // The number drops from 2 to 1 because the list moved up; it still means 0.58756.
    EXPECT_EQ(editor.Working.PrimaryWL, 1);
    EXPECT_TRUE(PrimaryCell(0));

    // The primary goes: the first wavelength becomes primary.
    editor.Add();
    // Add has put 0.555 at the end, so deleting the primary 0.58756 leaves 0.65627 to move up and
    // take its place.
    selection = {true, {1}};
    TestUi().MessageResults = {mrYes};
    editor.Delete();
    EXPECT_EQ(Values(), (std::vector<double>{0.65627, 0.555}));
    EXPECT_EQ(editor.Working.PrimaryWL, 1);
    editor.ControlsToSettings();
    EXPECT_EQ(List().GetItem(0)->Primary, 1);
    EXPECT_EQ(List().GetItem(1)->Primary, 0);

    TestUi().Calls.clear();
    selection = {true, {1, 2}};
    TestUi().MessageResults = {mrYes};
    editor.Delete();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete 2 selected wavelengths?"});
    EXPECT_EQ(List().Count(), 0);
    // An empty list has no primary, which the number 0 expresses.
    EXPECT_EQ(editor.Working.PrimaryWL, 0);
}

TEST_F(WavelengthsEditorTest, OkWorksOutTheFocalLengthAtTheNewPrimary)
{
    const double efl = design.EFL;
    EXPECT_NEAR(efl, ParaxialEfl(design), 1e-9 * efl);
    // The primary goes from 0.58756 to 0.48613, where the glasses have other refractive indices,
    // so the focal length has to change.
    TypeCell(view, wlPrimary, 0, "True");
    editor.ControlsToSettings();
    EXPECT_EQ(editor.Working.PrimaryWL, 1);
    EXPECT_NE(editor.Working.EFL, efl);
    EXPECT_NEAR(editor.Working.EFL, ParaxialEfl(editor.Working), 1e-9 * efl);
    // The caller's design is as it was until it takes the copy.
    EXPECT_EQ(design.PrimaryWL, 2);
    EXPECT_EQ(design.EFL, efl);
}

}  // namespace
