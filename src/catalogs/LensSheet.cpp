/*
 * Draws the data sheet from the controls' texts and switches, not from the lens values. PageCorner
 * centres the page frame on the canvas, and the chosen layout's offsets are added to that corner
 * for the logo, table, title block, date and comments. LensSheetPicturePlace uses the same corner
 * and layout, so a lens picture drawn separately lines up with the rest.
 */
#include "catalogs/LensSheet.h"

#include "catalogs/LensCalc.h"
#include "optics/plots/PictureServices.h"

namespace {

// Positions of one orientation, relative to the page frame's corner.
struct TSheetLayout {
    TPoint Icon, Logo;
    TRect Table;
    int Divider, LabelX, ValueX;
    TRect Title;
    int DateX;
    int CommentY;
};

constexpr TSheetLayout Landscape{{100, 100}, {25, 675}, {650, 25, 1050, 445}, 850, 655, 855,
                                 {550, 650, 1050, 770}, 950, 420};
constexpr TSheetLayout Portrait{{25, 300}, {400, 25}, {400, 225, 750, 645}, 575, 405, 580,
                                {275, 975, 775, 1095}, 675, 675};

// Both layouts' tables are 420 high for the 14 data rows and their title blocks 120 for 4 rows; a
// new row or another height needs new rectangles.
constexpr int RowHeight = 30;

struct TDataRow {
    const char* Label;
    const char* Symbol;
    int Edit;  // -1: the rows of the glass lists and the wavelength
};

// RowValue picks the first three rows by position, so they must stay in front in this order; a row
// with Edit -1 further down would index Edits with -1.
constexpr TDataRow DataRows[] = {
    {"Glass Catalog", "Glass Catalog", -1}, {"Glass Type", "Glass Type", -1},
    {"Wavelength nm", "WL", -1},           {"Refractive Index", "N", leN},
    {"Diameter", "D", leD},                {"Focal Length", "EFL", leFL},
    {"Edge Thickness", "Te", leTe},        {"Center Thickness", "Tc", leTc},
    {"First Radii", "R1", leR1},           {"Second Radii", "R2", leR2},
    {"First Sagitta", "X1", leX1},         {"Second Sagitta", "X2", leX2},
    {"Front Focal Length", "FFL", leFFL},  {"Back Focal Length", "BFL", leBFL},
};

const char* const TitleRows[] = {"Title", "Designer", "Project", "Revision"};
constexpr int TitleTexts[] = {LensTitleText, LensDesignerText, LensProjectText, LensRevisionText};

// Without the glass catalog the first two rows read "user"; with it, an index outside its list
// gives an empty cell. The wavelength is shown in both cases.
std::string RowValue(const TLensControls& c, int row)
{
    switch (row) {
    case 0:
        if (!c.UseGlassCatalog) return "user";
        return c.Catalog >= 0 && c.Catalog < static_cast<int>(GlassTables().size()) ? GlassTables()[c.Catalog].ListItem : "";
    case 1:
        if (!c.UseGlassCatalog) return "user";
        return c.Glass >= 0 && c.Glass < static_cast<int>(c.GlassItems.size()) ? c.GlassItems[c.Glass] : "";
    case 2: return c.Wavelength;
    default: return c.Edits[DataRows[row].Edit].Text;
    }
}

void Text(DeviceCanvas& canvas, int size, int x, int y, const std::string& text)
{
    canvas.Font.Size = size;
    canvas.TextOut(x, y, text);
}

// Half the space left over goes to each side; a canvas smaller than the frame gives a negative
// corner. The millimetre sizes must match those in DrawLensSheet.
TPoint PageCorner(const DeviceCanvas& canvas, bool portrait)
{
    const int pageW = MmToPixelsInt(portrait ? 210 : 295), pageH = MmToPixelsInt(portrait ? 295 : 210);
    return {(canvas.Width() - pageW) / 2, (canvas.Height() - pageH) / 2};
}

}  // namespace

TPoint LensSheetPicturePlace(const DeviceCanvas& canvas, bool portrait)
{
    const TPoint corner = PageCorner(canvas, portrait);
    const TPoint at = portrait ? Portrait.Icon : Landscape.Icon;
    return {corner.X + at.X, corner.Y + at.Y};
}

void DrawLensSheet(DeviceCanvas& canvas, const TLensControls& c, const std::string& dateText, const TPixelImage& logo)
{
    const bool portrait = c.Portrait;
    const TSheetLayout& l = portrait ? Portrait : Landscape;
    const int pageW = MmToPixelsInt(portrait ? 210 : 295), pageH = MmToPixelsInt(portrait ? 295 : 210);
    const auto [x0, y0] = PageCorner(canvas, portrait);
    canvas.Brush.Color = clWhite;
    canvas.FillRect(canvas.Bounds());
    canvas.Font.Bold = c.BoldFont;
    canvas.Font.Color = clBlack;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = c.TickLines ? 2 : 1;
    // Set after the white fill, so that the rectangles from here on are outlines only.
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Rectangle(x0, y0, x0 + pageW, y0 + pageH);

    if (c.Logo && !logo.IsEmpty()) canvas.Draw(x0 + l.Logo.X, y0 + l.Logo.Y, logo);

    const TRect t{x0 + l.Table.Left, y0 + l.Table.Top, x0 + l.Table.Right, y0 + l.Table.Bottom};
    canvas.Rectangle(t.Left, t.Top, t.Right, t.Bottom);
    canvas.MoveTo(x0 + l.Divider, t.Top);
    canvas.LineTo(x0 + l.Divider, t.Bottom);
    for (int row = 0; row < static_cast<int>(std::size(DataRows)); ++row) {
        // Row 3, the refractive index, has its line at 25 + 3 * 30 = 115 below the corner in
        // landscape and its text at 118.
        const int top = t.Top + row * RowHeight;
        canvas.MoveTo(t.Left, top);
        canvas.LineTo(t.Right, top);
        Text(canvas, 12, x0 + l.LabelX, top + 3, c.Symbols ? DataRows[row].Symbol : DataRows[row].Label);
        Text(canvas, 12, x0 + l.ValueX, top + 3, RowValue(c, row));
    }

    const TRect b{x0 + l.Title.Left, y0 + l.Title.Top, x0 + l.Title.Right, y0 + l.Title.Bottom};
    canvas.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
    for (int row = 0; row < 4; ++row) {
        const int top = b.Top + row * RowHeight;
        canvas.MoveTo(b.Left, top);
        canvas.LineTo(b.Right - 1, top);
        Text(canvas, 8, b.Left + 5, top, TitleRows[row]);
        if (c.ShowTexts[TitleTexts[row]]) Text(canvas, 11, b.Left + 5, top + 12, c.Texts[TitleTexts[row]]);
    }
    if (c.Date) {
        // Shares the fourth row with Revision, in the right part of the block.
        const int top = b.Top + 3 * RowHeight;
        Text(canvas, 8, x0 + l.DateX, top, "Date");
        Text(canvas, 11, x0 + l.DateX, top + 12, dateText);
    }
    // A hidden or empty comment leaves its line blank and the others keep their place and number:
    // comment 3 stands 40 below CommentY even when 1 and 2 are not shown.
    for (int i = 0; i < 5; ++i)
        if (c.ShowTexts[i] && !c.Texts[i].empty())
            Text(canvas, 11, x0 + 25, y0 + l.CommentY + 20 * i, std::to_string(i + 1) + ". " + c.Texts[i]);
}
