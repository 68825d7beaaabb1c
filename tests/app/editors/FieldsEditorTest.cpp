// The fields editor without its window, on the shipped Cooke triplet: the
// field type and object location, the rows, the list commands (typed
// values are kept), the automatic generation and what OK hands back.
#include "app/editors/FieldsEditor.h"

#include <gtest/gtest.h>

#include "app/controls/xpGridStyles.h"
#include "app/editors/ListEditorFixture.h"
#include "base/SpectrumLib.h"
#include "core/SelectionSlots.h"

using namespace editorfixture;

namespace {

// Runs the fields editor on its working copy of the triplet and checks the grid cells, the working
// fields and the settings OK changes. Start takes over a design and FillGrid shows its fields; a
// test that calls Start again has to refill the grid. Typed cells are read from Working after
// ControlsToSettings. Dialogs are replaced by functions the test supplies, and message boxes by
// scripted answers.
class FieldsEditorTest : public ListEditorFixture<TFieldsEditor> {
protected:
    TFLDDataObj& F(int i) { return *editor.Working.Fields.GetItem(i); }
    std::vector<double> Ys() const
    {
        std::vector<double> ys;
        for (int i = 0; i < editor.Working.Fields.Count(); ++i) ys.push_back(editor.Working.Fields.GetItem(i)->YField);
        return ys;
    }
    void Generate(TFieldsAutoSettings s)
    {
        // The settings are captured by copy because the editor keeps this function after Generate
        // has returned. Returning true stands for OK.
        editor.ExecuteFieldsAutoDlg = [s](int, TFieldsAutoSettings& out) {
            out = s;
            return true;
        };
        RunCommand([&] { editor.AutoGenerate(); });
    }
};

TEST_F(FieldsEditorTest, AnObjectAtInfinityOpensWithFieldAngles)
{
    EXPECT_EQ(editor.FieldType, fieldAngle);
    // An object at infinity is stored as thickness 0 on surface 0 and shown as this word.
    EXPECT_EQ(editor.ZoText, "INFINITY");
    EXPECT_EQ(editor.LevelCaption(), "Fields of Cooke Triplet 50 mm f/5");
    const TFieldTypeView angles = FieldTypeView(fieldAngle);
    EXPECT_STREQ(angles.XCaption, "X-Field [deg]");
    EXPECT_STREQ(angles.YCaption, "Y-Field [deg]");
    EXPECT_FALSE(angles.ZoEnabled);
    EXPECT_TRUE(FieldTypeView(fieldObjectHeight).ZoEnabled);
    EXPECT_STREQ(FieldTypeView(fieldObjectHeight).YCaption, "Y-Field [mm]");

    ASSERT_EQ(view.Data().RecordCount(), 3);
    EXPECT_EQ(Cell(fldNr, 2), "3");
    EXPECT_EQ(Cell(fldYField, 2), "20.00");
    EXPECT_EQ(Cell(fldWeight, 0), " 1.00000");
    EXPECT_EQ(view.Data().ReadCellValue(fldActive, 0), TGridValue(true));
    EXPECT_EQ(view.FooterText(fldXField), "Total 3 Field(s)");
    // The sign after N is a single byte from the Latin-1 range, so the caption is not UTF-8.
    // Written as a literal character in a UTF-8 source it would no longer compare equal.
    EXPECT_EQ(view.Column(fldNr).Caption, "N\xBA");
    EXPECT_FALSE(view.Column(fldNr).Focusable);
    EXPECT_FALSE(view.Column(fldID).Visible);
}

TEST_F(FieldsEditorTest, FieldTypesAndTheObjectLocation)
{
    editor.FieldTypeChange(fieldObjectHeight);
    EXPECT_EQ(editor.ZoText, "0.00");
    editor.ZoText = "1000";
    editor.ControlsToSettings();
    EXPECT_EQ(editor.Working.Surfaces.GetItem(0)->Thickness, 1000.0);
    EXPECT_EQ(editor.Working.FieldType, fieldObjectHeight);

    // Image heights are refused with a message and field angles come back.
    editor.FieldTypeChange(fieldImageHeight);
    EXPECT_EQ(editor.FieldType, fieldAngle);
    EXPECT_EQ(editor.ZoText, "INFINITY");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Info [ Information] Image Height not supported!"});
    editor.ControlsToSettings();
    // Field angles go with an object at infinity, so the 1000 entered for the object height is
    // replaced by 0.
    EXPECT_EQ(editor.Working.Surfaces.GetItem(0)->Thickness, 0.0);
    EXPECT_EQ(editor.Working.FieldType, fieldAngle);

    // Only digits, "-" and "." reach the object location; "," becomes ".".
    const std::pair<char, char> keys[] = {{'7', '7'}, {'-', '-'}, {'.', '.'}, {',', '.'}, {'a', 0}, {'E', 0}, {8, 8}};
    // A result of 0 swallows the key. Code 8 is backspace and has to pass so the text can be
    // corrected; refusing E means no exponent can be typed.
    for (const auto& [key, taken] : keys) EXPECT_EQ(FilterZoKey(key), taken) << key;
}

TEST_F(FieldsEditorTest, AnUnchangedObjectLocationKeepsItsValue)
{
    // A finite object far away: the dialog shows it with 5 decimals.
    design.Surfaces.GetItem(0)->Thickness = 1234.567891;
    design.FieldType = fieldObjectHeight;
    editor.Start(design);
    EXPECT_EQ(editor.ZoText, "1234.56789");
    editor.FillGrid();
    // Reading the shown text back would store 1234.56789 and lose the last 0.000001, so a text
    // nobody edited must leave the number alone.
    editor.ControlsToSettings();
    EXPECT_EQ(editor.Working.Surfaces.GetItem(0)->Thickness, 1234.567891);
}

TEST_F(FieldsEditorTest, ValuesKeepTheirPrecisionAndTypedValuesSurviveTheListCommands)
{
    // The grid shows two decimals, 14.12, but the full value must come through Add and OK.
    design.Fields.GetItem(1)->YField = 14.123456;
    editor.Start(design);
    editor.FillGrid();
    EXPECT_EQ(Cell(fldYField, 1), "14.12");
    // Typed, then a row added: the typed value stays.
    EXPECT_TRUE(TypeCell(view, fldYField, 2, "21.5"));
    // A refused text raises one message and leaves the cell alone; the weight is still 1 at the
    // end.
    EXPECT_FALSE(TypeCell(view, fldWeight, 0, "heavy"));
    EXPECT_EQ(Boxes().size(), 1u);
    editor.Add();
    ASSERT_EQ(editor.Working.Fields.Count(), 4);
    EXPECT_EQ(Cell(fldYField, 2), "21.50");
    EXPECT_EQ(F(3).ID, 4);
    EXPECT_EQ(Cell(fldNr, 3), "4");
    editor.ControlsToSettings();
    EXPECT_EQ(Ys(), (std::vector<double>{0, 14.123456, 21.5, 0}));
    EXPECT_EQ(F(0).Weight, 1.0);
    // The dialog's design is the caller's until OK hands the copy back.
    EXPECT_EQ(design.Fields.Count(), 3);
    EXPECT_EQ(design.Fields.GetItem(2)->YField, 20.0);
}

TEST_F(FieldsEditorTest, DeletingAsksAndFindsTheRowsFields)
{
    // Nothing is selected yet, so the command ends with EAbort after its message and needs
    // RunCommand around it.
    RunCommand([&] { editor.Delete(); });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Field not selected!"});

    TestUi().Calls.clear();
    TypeCell(view, fldYField, 2, "25");
    selection = {true, {2}};
    TestUi().MessageResults = {mrNo};
    editor.Delete();
    // A hex escape runs on through all following hex digits; the space after BA ends it before the
    // 2.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete field N\xBA 2"});
    EXPECT_EQ(editor.Working.Fields.Count(), 3);
    EXPECT_EQ(Cell(fldYField, 2), "25.00");

    TestUi().Calls.clear();
    // The numbers count from 1. Removing 1 and 3 leaves the middle field, 14, which is renumbered
    // to 1, the number the next deletion uses.
    selection = {true, {1, 3}};
    TestUi().MessageResults = {mrYes};
    editor.Delete();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete 2 selected fields?"});
    EXPECT_EQ(Ys(), std::vector<double>{14});
    EXPECT_EQ(Cell(fldNr, 0), "1");

    // Every field may go; OK then leaves the analyses' field choices alone.
    selection = {true, {1}};
    TestUi().MessageResults = {mrYes};
    editor.Delete();
    EXPECT_EQ(view.Data().RecordCount(), 0);
    Selection.AnalysisFLD.fill(7);
    editor.ControlsToSettings();
    EXPECT_EQ(Selection.AnalysisFLD[0], 7);
}

TEST_F(FieldsEditorTest, AutoGenerationSpacesTheFieldsFromStartToEnd)
{
    const TFieldsAutoSettings angles = FieldsAutoPreset(fieldAngle, 3);
    EXPECT_EQ(angles.EndY, 0.45);
    EXPECT_EQ(angles.Number, 3);
    EXPECT_TRUE(angles.ClearFirst);
    EXPECT_EQ(FieldsAutoPreset(fieldObjectHeight, 3).EndY, 0.0);

    TFieldsAutoSettings s = angles;
    s.Number = 4;
    Generate(s);
    // Four fields have three gaps, so the step is 0.45 / 3 = 0.15. The comparison is approximate
    // because the steps are not exact in binary.
    ExpectNear(Ys(), {0, 0.15, 0.30, 0.45});
    EXPECT_EQ(F(3).XField, 0.0);
    EXPECT_EQ(F(3).ID, 4);
    EXPECT_EQ(F(0).Color, Cfg.FLD1Color);

    // Equal ends give that value, one field the start; nothing divides by zero.
    const struct {
        double StartY, EndY;
        int Number;
        std::vector<double> Ys;
    } cases[] = {{5, 5, 3, {5, 5, 5}}, {2, 9, 1, {2}}, {-1, 1, 3, {-1, 0, 1}}};
    for (const auto& c : cases) {
        s.StartY = c.StartY;
        s.EndY = c.EndY;
        s.Number = c.Number;
        Generate(s);
        ExpectNear(Ys(), c.Ys);
    }
    // Kept fields stay before the new ones; rainbow colours on request.
    s = {2, false, 0, 30, 0, 40, 1};
    Generate(s);
    // The last case above left -1, 0 and 1; the two new fields take the ends 30 and 40.
    EXPECT_EQ(Ys(), (std::vector<double>{-1, 0, 1, 30, 40}));
    EXPECT_EQ(F(0).Color, SpectrumColor(0));
    // The position in the spectrum is the index divided by the count: 4 / 5 = 0.8 for the last of
    // five. Kept fields are recoloured too.
    EXPECT_EQ(F(4).Color, SpectrumColor(0.8));
    // Cancel changes nothing.
    editor.ExecuteFieldsAutoDlg = [](int, TFieldsAutoSettings&) { return false; };
    // Called without RunCommand, so a cancelled dialog must return normally; an EAbort would fail
    // the test.
    editor.AutoGenerate();
    EXPECT_EQ(editor.Working.Fields.Count(), 5);
}

TEST_F(FieldsEditorTest, ColourCommands)
{
    // Fourteen fields are two more than there are configured colours, so the last two show the
    // fixed colour used beyond the twelfth.
    TFieldsAutoSettings s{14, true, 0, 0, 0, 13, 0};
    Generate(s);
    // Pointers to members let one loop compare twelve separate settings, each read from Cfg at the
    // time of the check.
    const uint32_t TConfig::*colors[] = {&TConfig::FLD1Color, &TConfig::FLD2Color,  &TConfig::FLD3Color,
                                         &TConfig::FLD4Color, &TConfig::FLD5Color,  &TConfig::FLD6Color,
                                         &TConfig::FLD7Color, &TConfig::FLD8Color,  &TConfig::FLD9Color,
                                         &TConfig::FLD10Color, &TConfig::FLD11Color, &TConfig::FLD12Color};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(F(i).Color, Cfg.*colors[i]) << i;
    EXPECT_EQ(F(12).Color, 0xFF8000u);
    EXPECT_EQ(F(13).Color, 0xFF8000u);

    editor.ExecuteInterpolateColorsDlg = [](TColor& from, TColor& to) {
        from = RGB(255, 0, 0);
        to = RGB(255, 255, 0);
        return true;
    };
    editor.InterpolateColors();
    EXPECT_EQ(F(0).Color, RGB(255, 0, 0));
    // The blend also divides by the count: 7 / 14 = 0.5. The first field gets the start colour
    // exactly, while the last stops at 13 / 14, short of the end colour.
    EXPECT_EQ(F(7).Color, BlendColors(RGB(255, 0, 0), RGB(255, 255, 0), 0.5));
    editor.SetRainbowColors();
    EXPECT_EQ(F(7).Color, SpectrumColor(0.5));
    // The command has to update the grid cell as well as the field, since no FillGrid follows.
    EXPECT_EQ(GridValueToInt(view.Data().ReadCellValue(fldColor, 7)), SpectrumColor(0.5));
}

TEST_F(FieldsEditorTest, OkSetsTheAnalysedFieldDirection)
{
    const struct {
        double X, Y;
        int Expected;
    } cases[] = {{0, 0, 9}, {3, 0, 0}, {0, 3, 1}, {3, 3, 2}};
    for (const auto& c : cases) {
        // A marker outside the results 0 to 2. It survives only when all fields lie on the axis,
        // where there is no direction to choose.
        Cfg.AnalysedField = 9;
        editor.Start(design);
        editor.FillGrid();
        for (int i = 0; i < 3; ++i) {
            // All three rows are typed because the loaded Y values 14 and 20 would otherwise
            // count. One field off the axis is enough: X alone gives 0, Y alone 1, both 2.
            TypeCell(view, fldXField, i, i == 2 ? std::to_string(c.X) : "0");
            TypeCell(view, fldYField, i, i == 2 ? std::to_string(c.Y) : "0");
        }
        editor.ControlsToSettings();
        EXPECT_EQ(Cfg.AnalysedField, c.Expected) << c.X << " " << c.Y;
    }
}

TEST_F(FieldsEditorTest, RowsOutOfUseAreDrawnInactive)
{
    TxpGridStyles styles(TxpGridStyles::TSharing::Private);
    // A row in use yields no style of its own, so the result must be tested before it is
    // dereferenced.
    EXPECT_FALSE(editor.CellStyle(0, styles));
    TypeCell(view, fldActive, 1, "False");
    ASSERT_TRUE(editor.CellStyle(1, styles));
    EXPECT_EQ(*editor.CellStyle(1, styles), *styles.Find("RowInactive"));
    editor.ControlsToSettings();
    // The cleared box reaches the field as Used = 0 once OK has taken the grid over.
    EXPECT_EQ(F(1).Used, 0);
}

}  // namespace
