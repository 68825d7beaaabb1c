#pragma once
// Export of a grid view to files: Excel (.xlsx), HTML, text and XML show
// the table as the grid does (its visible columns, every row the filter
// lets through with all groups expanded, the footer while it is shown);
// CSV writes the records themselves (every column, hidden ones too, every
// record, in record order).
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"
#include "base/CodePage1252.h"

enum TGridExportKind { ekExcel = 1, ekHtml = 2, ekText = 3, ekXml = 4, ekCsv = 5 };

// Default extension and save-dialog filter of an export kind ("xlsx",
// "Excel (*.xlsx)|*.xlsx"); nullptr for a kind that does not exist.
struct TGridExportFormat {
    TGridExportKind Kind;
    const char* DefaultExt;
    const char* Filter;
};
const TGridExportFormat* GridExportFormat(int kind);

struct TGridExportCell {
    std::string Text;  // as the grid shows it
    TGridValue Value;  // as the record holds it
    TGridStyle Style;  // as the grid draws it
};

struct TGridExportRow {
    bool Group = false;
    int Level = 0;
    std::string GroupText;  // group rows: "Caption : value"
    TGridStyle GroupStyle;
    std::vector<TGridExportCell> Cells;
};

struct TGridExportTable {
    std::string Caption;
    std::vector<std::string> Names;     // component names of the columns
    std::vector<std::string> Headers;
    std::vector<int> Widths;            // pixels
    std::vector<TGridAlignment> Alignments;
    std::vector<TGridExportRow> Rows;
    std::vector<std::string> Footer;    // empty while the footer is hidden
    TGridStyle HeaderStyle, FooterStyle;
};

TGridExportTable BuildExportTable(const TGridView& view);

// The file contents: text and CSV in the program's single-byte text, HTML
// and XML in UTF-8; lines end with CR LF.
std::string ExportText(const TGridExportTable& table);
std::string ExportHtml(const TGridExportTable& table);
std::string ExportXml(const TGridExportTable& table);
std::string ExportCsv(const TGridView& view);

// Writes the workbook; raises EInOutError when it cannot be written.
void ExportExcel(const TGridExportTable& table, const std::string& fileName);

// Writes the view to fileName in the kind's form; raises EInOutError.
void ExportGridFile(const TGridView& view, int kind, const std::string& fileName);

// A memo text of several lines as one line (line breaks and tabs as blanks).
std::string OneLine(std::string text);

