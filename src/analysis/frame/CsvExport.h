#pragma once
// "Export to MS Excel" of the analysis windows: the frame runs the save
// dialog and writes the lines; each window builds its own lines, with the
// cell ending of its family (";" after every cell in the spot windows,
// " ; " in the aberration, wavefront and energy windows).
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/UiServices.h"

// The cells, each followed by cellEnd (the last one too).
std::string CsvRow(std::span<const std::string> cells, const std::string& cellEnd);
// The cells with sep between them (none after the last).
std::string CsvJoin(std::span<const std::string> cells, const std::string& sep);

// The save dialog: title "Export to MS Excel", the CSV filter, the folder
// ExportPath and the default extension "CSV".
TFileDialogRequest CsvSaveRequest();

// The lines as single-byte text, each ended by CR LF, replacing the file;
// EInOutError when it cannot be written.
void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines);

// The save dialog, then the window's lines into the chosen file; false on Cancel.
bool ExportCsv(const std::function<std::vector<std::string>()>& buildLines);
