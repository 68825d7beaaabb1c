#pragma once
// Pieces the text views, CSV files and report tables of the energy
// windows share: the CSV number form, the CSV title line, the closing
// lines of a text view, and which samples a thinned report table lists.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/frame/ReportTable.h"

// x in the general form of the CSV files: up to 15 significant digits
// without trailing zeros, "." as the separator, the exponent form
// ("1.5E-6", "2E20") below 1e-5 and from 1e15 on. A single widened to
// double shows its full expansion (0.1f gives 0.100000001490116).
std::string CsvNumber(double x);

// DesignTitle + ", File: [" + DsgFileName + "]".
std::string CsvTitleLine();

// The lines joined with CR LF, each ended by it.
std::string JoinTextLines(const std::vector<std::string>& lines);

// An empty line, then the date line when StampDateTime is on.
void AddTextViewEnd(std::vector<std::string>& lines);

// The rows that list a curve of `intervals` intervals (samples 1 ..
// intervals + 1) with the listing step: the first and the last sample and
// every step-th between, each row once (ListedRows of the frame with the
// curve's own interval count, whatever another window left in the shared
// NumPlotPoints).
std::vector<TListedRow> ListedCurveRows(int32_t intervals, int32_t step);
