// The Excel export: an .xlsx workbook written with libxlsxwriter. Numbers
// travel as numbers (also the numbers that text columns hold as text), so
// the sheet can compute with them; everything else as text.
#include <xlsxwriter.h>

#include <map>
#include <tuple>

#include "app/controls/xpGridExport.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"

namespace {

// SheetName counts this in UTF-8 bytes, which is at least as strict as counting characters.
constexpr int MaxSheetName = 31;

// The library wants red in the high byte and blue in the low one: red 255, green 128, blue 0 gives
// 0xFF8000.
uint32_t XlsxColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return (static_cast<uint32_t>(GetRValue(rgb)) << 16) | (static_cast<uint32_t>(GetGValue(rgb)) << 8) | GetBValue(rgb);
}

// A sheet name Excel accepts: no []:*?/\, at most 31 characters.
std::string SheetName(const std::string& caption)
{
    // Converted before the length is limited, because the library takes UTF-8 and a character may
    // need several bytes there.
    std::string name = Utf8Of(caption);
    // The apostrophe is replaced as well, since Excel refuses it at either end of a sheet name.
    for (char& c : name)
        if (std::string_view("[]:*?/\\'").find(c) != std::string_view::npos) c = '_';
    if (name.size() > MaxSheetName) name.resize(MaxSheetName);
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0xC0) name.pop_back();
    return name;
}

// One format per look, made when first needed.
class TFormats {
public:
    // The formats belong to the workbook, which frees them when it is closed; the pointers kept
    // here must not be used after that.
    explicit TFormats(lxw_workbook* book) : book_(book) {}

    lxw_format* Get(const TGridStyle& style, TGridAlignment align)
    {
        // The key covers everything the format is built from, so a new style property used below
        // must be added here too. A colour that is not set counts as 0xFFFFFFFF, which keeps it
        // apart from black, 0.
        const auto key = std::make_tuple(style.Color.value_or(0xFFFFFFFFu), style.TextColor.value_or(0xFFFFFFFFu),
                                         style.Bold, static_cast<int>(align));
        // A look asked for the first time gets a null entry in the map; the reference lets the new
        // format be stored straight into it.
        auto& f = formats_[key];
        if (!f) {
            f = workbook_add_format(book_);
            format_set_border(f, LXW_BORDER_THIN);
            format_set_border_color(f, 0xA0A0A0);
            if (style.Color) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, XlsxColor(*style.Color));
            }
            if (style.TextColor) format_set_font_color(f, XlsxColor(*style.TextColor));
            if (style.Bold) format_set_bold(f);
            if (align == TGridAlignment::Right) format_set_align(f, LXW_ALIGN_RIGHT);
            if (align == TGridAlignment::Center) format_set_align(f, LXW_ALIGN_CENTER);
        }
        return f;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<uint32_t, uint32_t, bool, int>, lxw_format*> formats_;
};

// The order of the tests decides the cell type. An integer counts as a number only if the grid
// shows it plainly: 3 shown as "3" is written as a number, but 3 shown as "3 mm" fails the later
// tests too and ends as text.
void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const TGridExportCell& cell, lxw_format* f)
{
    const TGridValue& v = cell.Value;
    if (const bool* b = std::get_if<bool>(&v)) {
        worksheet_write_boolean(sheet, row, col, *b, f);
    } else if (const int64_t* i = std::get_if<int64_t>(&v); i && cell.Text == std::to_string(*i)) {
        worksheet_write_number(sheet, row, col, static_cast<double>(*i), f);
    } else if (const double* d = std::get_if<double>(&v)) {
        // The held value is written, not the shown text, so 2.345 displayed as "2.35" keeps its
        // full precision.
        worksheet_write_number(sheet, row, col, *d, f);
    } else if (const std::string trimmed = Trim(cell.Text); !trimmed.empty() && IsNumericVariant(trimmed)) {
        // Blanks around a number do not make it text: " 12 " is trimmed and written as 12.
        worksheet_write_number(sheet, row, col, StrToDouble(trimmed), f);
    } else if (cell.Text.empty()) {
        // An empty cell is still written so that it gets its border and background.
        worksheet_write_blank(sheet, row, col, f);
    } else {
        worksheet_write_string(sheet, row, col, Utf8Of(cell.Text).c_str(), f);
    }
}

}  // namespace

void ExportExcel(const TGridExportTable& t, const std::string& fileName)
{
    lxw_workbook* book = workbook_new(fileName.c_str());
    if (!book) throw EInOutError("Cannot write the file " + fileName);
    const std::string name = SheetName(t.Caption);
    // A null name lets the library choose its default, such as Sheet1.
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.empty() ? nullptr : name.c_str());
    TFormats formats(book);

    lxw_row_t row = 0;
    for (size_t c = 0; c < t.Headers.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        // The library measures columns in characters, so pixels are divided by 7, with 4 as the
        // least width: 140 pixels give 20, and 14 pixels give 4 instead of 2.
        worksheet_set_column(sheet, col, col, std::max(4.0, t.Widths[c] / 7.0), nullptr);
        worksheet_write_string(sheet, row, col, Utf8Of(t.Headers[c]).c_str(),
                               formats.Get(t.HeaderStyle.With({std::nullopt, std::nullopt, true, {}, 0}), TGridAlignment::Left));
    }
    // The row is advanced before each record or group row, as row 0 holds the headers. Three rows
    // fill 1 to 3, and the footer goes to 4.
    for (const TGridExportRow& r : t.Rows) {
        ++row;
        if (r.Group) {
            lxw_format* f = formats.Get(r.GroupStyle, TGridAlignment::Left);
            const auto last = static_cast<lxw_col_t>(t.Headers.empty() ? 0 : t.Headers.size() - 1);
            // The library rejects a merge of a single cell, so a table with one column gets its
            // group text as a plain string.
            if (last > 0) worksheet_merge_range(sheet, row, 0, row, last, Utf8Of(r.GroupText).c_str(), f);
            else worksheet_write_string(sheet, row, 0, Utf8Of(r.GroupText).c_str(), f);
            continue;
        }
        for (size_t c = 0; c < r.Cells.size(); ++c)
            WriteCell(sheet, row, static_cast<lxw_col_t>(c), r.Cells[c], formats.Get(r.Cells[c].Style, t.Alignments[c]));
    }
    // Footer texts are written as strings, even those that read as numbers.
    if (!t.Footer.empty()) {
        ++row;
        for (size_t c = 0; c < t.Footer.size(); ++c)
            worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), Utf8Of(t.Footer[c]).c_str(),
                                   formats.Get(t.FooterStyle, t.Alignments[c]));
    }
    // The file is written only now, so most write errors show up here. Closing also frees the
    // workbook when it fails, so nothing is left to release before the exception.
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR) throw EInOutError("Cannot write the file " + fileName + ": " + lxw_strerror(error));
}
