/*
 * Turns a grid view into the contents of an export file. For Excel, HTML, text and XML,
 * BuildExportTable first copies what the grid shows into a table, and the writers work from that
 * table without the view; CSV reads the records directly. The column lists, the cells of a row and
 * a footer that is present run parallel, so one index means the same visible column in all of
 * them. ExportGridFile chooses the way by kind, and the forms other than Excel are complete in
 * memory before saving starts.
 */
#include "app/controls/xpGridExport.h"

#include <algorithm>
#include <cstdio>

#include "base/CodePage1252.h"
#include "base/Exceptions.h"
#include "base/WholeFile.h"

namespace {

// Entries are found by their kind, not by position. A new kind needs an entry here and a case in
// ExportGridFile.
const TGridExportFormat Formats[] = {
    {ekExcel, "xlsx", "Excel (*.xlsx)|*.xlsx"},
    {ekHtml, "html", "HTML (*.html)|*.html"},
    {ekText, "txt", "Text (*.txt)|*.txt"},
    {ekXml, "xml", "XML (*.xml)|*.xml"},
    {ekCsv, "csv", "CSV (*.csv)|*.csv"},
};

const char* const LineEnd = "\r\n";

// Widths are counted in bytes, which equals characters in the single-byte text used here. A text
// that is already wide enough is returned uncut.
std::string Pad(const std::string& text, size_t width, TGridAlignment align)
{
    if (text.size() >= width) return text;
    const size_t gap = width - text.size();
    if (align == TGridAlignment::Right) return std::string(gap, ' ') + text;
    // An odd blank goes to the right: "ab" centred in 5 has a gap of 3, so one blank before and
    // two after.
    if (align == TGridAlignment::Center) return std::string(gap / 2, ' ') + text + std::string(gap - gap / 2, ' ');
    return text + std::string(gap, ' ');
}

std::string TrimRight(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Markup text: the five special characters escaped, controls other than
// tab, CR and LF dropped (XML cannot hold them).
std::string Escaped(const std::string& text)
{
    std::string out;
    // The text is walked as UTF-8 bytes. The bytes of a multi-byte character are all 128 or more,
    // so none can be mistaken for a markup character.
    for (char c : Utf8Of(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // The cast matters: where char is signed, bytes from 128 up are negative and would be
            // dropped as controls, losing every accented letter.
            if (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\r' && c != '\n') break;
            out += c;
        }
    }
    return out;
}

std::string HtmlColor(TColor c)
{
    // Room for "#", six hex digits and the closing zero. Red 255, green 128, blue 0 gives
    // "#ff8000".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(ColorToRGB(c)), GetGValue(ColorToRGB(c)),
                  GetBValue(ColorToRGB(c)));
    return buf;
}

// Bold with right alignment gives "font-weight:bold;text-align:right;" as the rules. Left
// alignment adds no rule, and when no rule is needed the whole attribute is left out.
std::string HtmlStyle(const TGridStyle& s, TGridAlignment align)
{
    std::string css;
    if (s.Color) css += "background:" + HtmlColor(*s.Color) + ";";
    if (s.TextColor) css += "color:" + HtmlColor(*s.TextColor) + ";";
    if (s.Bold) css += "font-weight:bold;";
    if (align == TGridAlignment::Right) css += "text-align:right;";
    if (align == TGridAlignment::Center) css += "text-align:center;";
    return css.empty() ? std::string() : " style=\"" + css + "\"";
}

std::string CsvField(const std::string& text)
{
    // Only the separator, quotes and line breaks force quoting; a comma does not. Quotes inside
    // are doubled, so 5" pipe becomes "5"" pipe", and line breaks stay in the quoted field.
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string OneLine(std::string text)
{
    // Each character is replaced by one blank, so CR LF gives two blanks and the length does not
    // change.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return text;
}

const TGridExportFormat* GridExportFormat(int kind)
{
    for (const TGridExportFormat& f : Formats)
        if (f.Kind == kind) return &f;
    return nullptr;
}


TGridExportTable BuildExportTable(const TGridView& view)
{
    TGridExportTable t;
    t.Caption = view.LevelCaption;
    t.HeaderStyle = view.Styles.Header;
    t.FooterStyle = view.Styles.Footer;
    // Maps table columns back to view columns: with view columns 0 and 2 visible, table column 1
    // is view column 2.
    std::vector<int> columns;
    for (int c = 0; c < view.ColumnCount(); ++c) {
        const TGridColumn& col = view.Column(c);
        if (!col.Visible) continue;
        columns.push_back(c);
        t.Names.push_back(col.Name);
        t.Headers.push_back(col.Caption);
        t.Widths.push_back(col.Width);
        t.Alignments.push_back(col.Alignment);
        if (view.FooterVisible()) t.Footer.push_back(view.FooterText(c));
    }
    // The position passed to CellStyle below is the place in this expanded list, which can differ
    // from the place on screen while groups are collapsed.
    const std::vector<TGridDisplayRow> rows = view.AllRowsExpanded();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TGridDisplayRow& r = rows[i];
        TGridExportRow out;
        out.Group = r.Group;
        out.Level = r.Level;
        // A group row has a text and a style but no cells, so the writers must test Group before
        // they index Cells.
        if (r.Group) {
            out.GroupText = view.GroupRowText(r);
            out.GroupStyle = view.CellStyle(r, static_cast<int>(i), r.Column);
        } else {
            // The shown text and the stored value are both kept, because the Excel export uses the
            // value to choose the cell type; the other writers use only the text.
            for (int c : columns)
                out.Cells.push_back({view.CellText(r.Record, c), view.Data().ReadCellValue(c, r.Record),
                                     view.CellStyle(r, static_cast<int>(i), c)});
        }
        t.Rows.push_back(std::move(out));
    }
    return t;
}

std::string ExportText(const TGridExportTable& t)
{
    // The widths need a first pass over the whole table, as a long text in the last row widens
    // every line. Group rows are left out, since their text runs across the columns.
    std::vector<size_t> widths(t.Headers.size());
    for (size_t c = 0; c < widths.size(); ++c) {
        widths[c] = t.Headers[c].size();
        if (!t.Footer.empty()) widths[c] = std::max(widths[c], t.Footer[c].size());
        for (const TGridExportRow& r : t.Rows)
            if (!r.Group) widths[c] = std::max(widths[c], OneLine(r.Cells[c].Text).size());
    }
    auto line = [&](auto cellText) {
        std::string s;
        for (size_t c = 0; c < widths.size(); ++c) {
            if (c > 0) s += ' ';
            // With widths 4 and 3, "ab" left and "7" right give "ab", two blanks of padding, the
            // separating blank, two more blanks and "7".
            s += Pad(cellText(c), widths[c], t.Alignments[c]);
        }
        // Padding after the last text is cut off, so a row of empty cells becomes a bare line end.
        return TrimRight(s) + LineEnd;
    };
    std::string out = line([&](size_t c) { return t.Headers[c]; });
    for (const TGridExportRow& r : t.Rows) {
        // Two blanks of indent per level: the outermost group, at level 0, starts at the margin
        // and level 1 at the third character.
        if (r.Group) out += std::string(static_cast<size_t>(2 * r.Level), ' ') + OneLine(r.GroupText) + LineEnd;
        else out += line([&](size_t c) { return OneLine(r.Cells[c].Text); });
    }
    if (!t.Footer.empty()) out += line([&](size_t c) { return t.Footer[c]; });
    return out;
}

std::string ExportHtml(const TGridExportTable& t)
{
    // The charset has to be declared because Escaped delivers UTF-8.
    std::string out = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>" +
                      Escaped(t.Caption) + "</title>\r\n"
                      "<style>table{border-collapse:collapse;font-family:sans-serif;font-size:9pt}"
                      "th,td{border:1px solid #a0a0a0;padding:1px 4px}</style>\r\n</head>\r\n<body>\r\n<table>\r\n";
    if (!t.Caption.empty()) out += "<caption>" + Escaped(t.Caption) + "</caption>\r\n";
    out += "<tr>";
    for (size_t c = 0; c < t.Headers.size(); ++c)
        out += "<th" + HtmlStyle(t.HeaderStyle, TGridAlignment::Left) + ">" + Escaped(t.Headers[c]) + "</th>";
    out += "</tr>\r\n";
    for (const TGridExportRow& r : t.Rows) {
        out += "<tr>";
        if (r.Group) {
            // The single cell spans all columns, so a group row is as wide as the rows of cells
            // under it.
            out += "<td colspan=\"" + std::to_string(t.Headers.size()) + "\"" +
                   HtmlStyle(r.GroupStyle, TGridAlignment::Left) + ">" + Escaped(r.GroupText) + "</td>";
        } else {
            for (size_t c = 0; c < r.Cells.size(); ++c)
                out += "<td" + HtmlStyle(r.Cells[c].Style, t.Alignments[c]) + ">" + Escaped(r.Cells[c].Text) + "</td>";
        }
        out += "</tr>\r\n";
    }
    if (!t.Footer.empty()) {
        out += "<tr>";
        for (size_t c = 0; c < t.Footer.size(); ++c)
            out += "<td" + HtmlStyle(t.FooterStyle, t.Alignments[c]) + ">" + Escaped(t.Footer[c]) + "</td>";
        out += "</tr>\r\n";
    }
    return out + "</table>\r\n</body>\r\n</html>\r\n";
}

std::string ExportXml(const TGridExportTable& t)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<grid caption=\"" + Escaped(t.Caption) +
                      "\">\r\n <columns>\r\n";
    for (size_t c = 0; c < t.Headers.size(); ++c)
        out += "  <column name=\"" + Escaped(t.Names[c]) + "\" caption=\"" + Escaped(t.Headers[c]) + "\" width=\"" +
               std::to_string(t.Widths[c]) + "\"/>\r\n";
    out += " </columns>\r\n <rows>\r\n";
    // Shared by records and footer, which differ only in indent and in where the text comes from.
    // Each cell carries its column's component name, so a reader can find it without counting.
    auto cells = [&](const char* indent, auto text) {
        std::string s;
        for (size_t c = 0; c < t.Names.size(); ++c)
            s += std::string(indent) + "<cell name=\"" + Escaped(t.Names[c]) + "\">" + Escaped(text(c)) + "</cell>\r\n";
        return s;
    };
    for (const TGridExportRow& r : t.Rows) {
        if (r.Group) {
            out += "  <group level=\"" + std::to_string(r.Level) + "\">" + Escaped(r.GroupText) + "</group>\r\n";
        } else {
            out += "  <row>\r\n" + cells("   ", [&](size_t c) { return r.Cells[c].Text; }) + "  </row>\r\n";
        }
    }
    out += " </rows>\r\n";
    if (!t.Footer.empty()) out += " <footer>\r\n" + cells("  ", [&](size_t c) { return t.Footer[c]; }) + " </footer>\r\n";
    return out + "</grid>\r\n";
}

std::string ExportCsv(const TGridView& view)
{
    std::string out;
    for (int c = 0; c < view.ColumnCount(); ++c) {
        const TGridColumn& col = view.Column(c);
        // A column without a caption is headed by its component name, so that hidden helper
        // columns can still be told apart.
        out += (c ? ";" : "") + CsvField(col.Caption.empty() ? col.Name : col.Caption);
    }
    out += LineEnd;
    const TGridDataController& data = view.Data();
    for (int r = 0; r < data.RecordCount(); ++r) {
        for (int c = 0; c < view.ColumnCount(); ++c)
            out += (c ? ";" : "") + CsvField(GridValueText(data.ReadCellValue(c, r)));
        out += LineEnd;
    }
    return out;
}

void ExportGridFile(const TGridView& view, int kind, const std::string& fileName)
{
    switch (kind) {
    case ekExcel:
        // The library writes to a file name by itself, so the workbook goes to the name that
        // SaveFileThrough hands in, not directly to fileName.
        SaveFileThrough(fileName, [&](const std::string& part) { ExportExcel(BuildExportTable(view), part); });
        return;
    case ekHtml: SaveWholeFile(fileName, ExportHtml(BuildExportTable(view))); return;
    case ekText: SaveWholeFile(fileName, ExportText(BuildExportTable(view))); return;
    case ekXml: SaveWholeFile(fileName, ExportXml(BuildExportTable(view))); return;
    case ekCsv: SaveWholeFile(fileName, ExportCsv(view)); return;
    // An unknown kind fails here before any file is touched.
    default: throw EInOutError("Unknown export kind " + std::to_string(kind));
    }
}
