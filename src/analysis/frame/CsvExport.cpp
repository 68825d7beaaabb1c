/*
 * Builds CSV rows and writes finished lines to a file the user picks. ExportCsv ties the steps
 * together: dialog, the window's line builder, then the write.
 */
#include "analysis/frame/CsvExport.h"

#include "base/WholeFile.h"
#include "core/Settings.h"

std::string CsvRow(std::span<const std::string> cells, const std::string& cellEnd)
{
    std::string row;
    for (const std::string& cell : cells) row += cell + cellEnd;
    return row;
}

std::string CsvJoin(std::span<const std::string> cells, const std::string& sep)
{
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i) row += (i > 0 ? sep : "") + cells[i];
    return row;
}

TFileDialogRequest CsvSaveRequest()
{
    TFileDialogRequest r;
    r.Title = "Export to MS Excel";
    r.Filter = "Comma Separated Values *.CSV|*.CSV|All Files *.*|*.*";
    r.InitialDir = Cfg.ExportPath;
    r.DefaultExt = "CSV";
    return r;
}

void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines)
{
    // The whole text is assembled first and saved in a single call.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    SaveWholeFile(fileName, text);
}

bool ExportCsv(const std::function<std::vector<std::string>()>& buildLines)
{
    TFileDialogRequest r = CsvSaveRequest();
    // Cancel returns before buildLines runs, so no lines are built for nothing. An exception from
    // buildLines leaves an existing file as it was.
    if (!Ui().SaveFileDialog(r)) return false;
    WriteTextLines(r.FileName, buildLines());
    return true;
}
