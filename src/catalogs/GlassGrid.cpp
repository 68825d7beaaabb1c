/*
 * Describes the glass table once, as a list of column definitions, and fills it from a glass set.
 * AddGlassColumns turns the list into grid columns, and FillGlassGrid writes the cells by their
 * TGlassColumn numbers, so the list, the enum and the order of adding have to agree. Numeric glass
 * data goes through one loop driven by the list, while the key, the row number and the texts are
 * set one by one.
 */
#include "catalogs/GlassGrid.h"

#include "app/controls/xpGridView.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/GlassData.h"

namespace {

struct TColumnDef {
    const char* Name;
    const char* Caption;
    int Width;
    bool Shown;
    TGridValueType Type;
    int Decimals;  // floats: the digits the cell keeps (FormatReal 10, Decimals)
    // Null for a column that has no plain member to read; within the float columns that marks the
    // coefficients A1 to A6, which come from GetCoeff.
    double TGLSDataObj::*Field;
};

using T = TGridValueType;
// Entries follow the order of TGlassColumn: a column put in at one place only would shift the
// captions and values behind it.
const TColumnDef Columns[GlassColumnCount] = {
    {"glsDummy", "", 20, false, T::String, 0, nullptr},
    {"glsID", "", 40, false, T::Integer, 0, nullptr},
    {"glsNr", "N\xBA", 40, true, T::Integer, 0, nullptr},
    {"glsCatalog", "Catalog", 90, true, T::String, 0, nullptr},
    {"glsFormula", "Formula", 90, true, T::String, 0, nullptr},
    {"glsDFC", "Code", 40, false, T::String, 0, nullptr},
    {"glsSDN", "Six Digit", 70, true, T::String, 0, nullptr},
    {"glsGlass", "Glass", 120, true, T::String, 0, nullptr},
    {"glsNd", "Nd", 70, true, T::Float, 5, &TGLSDataObj::Nd},
    {"glsVd", "Vd", 70, true, T::Float, 5, &TGLSDataObj::Vd},
    {"glsdPgF", "dPgF", 70, true, T::Float, 5, &TGLSDataObj::dPgF},
    {"glsWLmin", "WLmin", 60, true, T::Float, 3, &TGLSDataObj::WLmin},
    {"glsWLmax", "WLmax", 60, true, T::Float, 3, &TGLSDataObj::WLmax},
    {"glsA1", "A1", 90, false, T::Float, 8, nullptr},
    {"glsA2", "A2", 90, false, T::Float, 8, nullptr},
    {"glsA3", "A3", 90, false, T::Float, 8, nullptr},
    {"glsA4", "A4", 90, false, T::Float, 8, nullptr},
    {"glsA5", "A5", 90, false, T::Float, 8, nullptr},
    {"glsA6", "A6", 90, false, T::Float, 8, nullptr},
    {"glsP", "P", 70, false, T::Float, 5, &TGLSDataObj::P},
    {"glsD0", "D0", 70, false, T::Float, 5, &TGLSDataObj::D0},
    {"glsD1", "D1", 70, false, T::Float, 5, &TGLSDataObj::D1},
    {"glsD2", "D2", 70, false, T::Float, 5, &TGLSDataObj::D2},
    {"glsE0", "E0", 70, false, T::Float, 5, &TGLSDataObj::E0},
    {"glsE1", "E1", 70, false, T::Float, 5, &TGLSDataObj::E1},
    {"glsLTK", "LTK", 70, false, T::Float, 5, &TGLSDataObj::LTK},
    {"glsTCE", "TCE", 70, false, T::Float, 5, &TGLSDataObj::TCE},
    {"glsTemp", "Temp.", 70, false, T::Float, 5, &TGLSDataObj::Temp},
    {"glsTRL", "TRL", 140, true, T::String, 0, nullptr},
};

// The value a float cell holds: the number as the table prints it.
double Rounded(int decimals, double x) { return std::stod(FormatReal(10, decimals, x)); }

}  // namespace

void AddGlassColumns(TGridView& view)
{
    // A column's number is its place in this order of adding, and the fill relies on it.
    for (const TColumnDef& d : Columns) {
        TGridColumn c = GridColumn(d.Name, d.Caption, d.Width, d.Shown, d.Type,
                                   d.Name == std::string("glsTRL") ? TGridCellKind::Memo : TGridCellKind::Text);
        c.Editable = false;
        c.Focusable = false;
        c.Alignment = d.Type == T::String ? TGridAlignment::Left : TGridAlignment::Right;
        // The transmission cell holds a text of several lines, so it gets a pop-up width of its
        // own.
        if (c.Kind == TGridCellKind::Memo) {
            c.MemoWidth = 350;
            c.ContentStyle = "GlassBlob";
        }
        view.AddColumn(c);
    }
    view.Summaries.push_back({glsGlass, "Total #### Glasses"});
    view.SetFooterVisible(true);
    view.LevelCaption = "Glass Manager";
}

std::string TransmissionMemoText(const TGLSDataObj& glass)
{
    if (glass.Transmission.empty()) return "No Transmission Data";
    std::string text = "No.    Lambda      Trans.    Tickness\r";
    // Entries keep their fields apart with "#"; two spaces take its place to form the columns
    // under the heading.
    for (const std::string& entry : glass.Transmission) text += "\n" + ReplaceAll(entry, "#", "  ");
    return text;
}

void FillGlassGrid(TGridView& view, const TGlassObj& set)
{
    TGridDataController& d = view.Data();
    d.ClearRows();
    d.BeginUpdate();
    for (int i = 0; i < set.Count(); ++i) {
        const TGLSDataObj& g = *set.GetItem(i);
        d.AppendRow();
        // Integer cells are given as int64_t, for the key as well as the running number.
        d.SetLastRowValue(glsID, int64_t{g.ID});
        // The number shown is the place in the set counted from 1, which need not equal the ID.
        d.SetLastRowValue(glsNr, int64_t{i + 1});
        d.SetLastRowValue(glsCatalog, g.Catalog);
        d.SetLastRowValue(glsFormula, g.GetFormulaName());
        d.SetLastRowValue(glsDFC, std::to_string(g.FormulaCode));
        d.SetLastRowValue(glsSDN, g.GetGlassCode());
        d.SetLastRowValue(glsGlass, g.Name);
        // Covers the unbroken run of float columns from Nd to Temp; a column of another type put
        // between them would break this loop.
        for (int c = glsNd; c <= glsTemp; ++c) {
            const TColumnDef& def = Columns[c];
            // Coefficients count from 1: for glsA3, c - glsA1 + 1 gives 3.
            const double x = def.Field ? g.*def.Field : g.GetCoeff(c - glsA1 + 1);
            d.SetLastRowValue(c, Rounded(def.Decimals, x));
        }
        d.SetLastRowValue(glsTRL, TransmissionMemoText(g));
    }
    d.EndUpdate();
}
