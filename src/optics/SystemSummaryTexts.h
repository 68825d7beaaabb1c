#pragma once
// Text blocks that head the optimization and tolerancing reports and the
// "File Data" page of the PDF report: the data block, the surface table,
// the summary, the table of the optimizer's variables of the array-based
// system, and a few small texts. Every block's lines end with CR LF.
//
// The surface table's head lines are built from the wavelengths of the
// design passed in, like its index columns, so heads and columns always
// belong together (for the current design they are the current design's).
#include <cstdint>
#include <string>

class TDsgDataObj;

// The head pieces of the surface table, from the current design's wavelengths.
void GetWavelengthHeaderLine(std::string& Text);
void GetIndexHeaderText(std::string& Text);
void GetTableDashLine(std::string& Text);
// " " and the index of surface SurfaceIndex at every used wavelength, 8.5 each.
void GetSurfaceIndicesText(int32_t SurfaceIndex, const TDsgDataObj& Design, std::string& Text);

void GetSystemDataText(const TDsgDataObj& Design, std::string& Text);
void GetSurfaceTableText(const TDsgDataObj& Design, std::string& Text);
void GetSystemSummaryText(const TDsgDataObj& Design, std::string& Text);

// The data block, the variable table and the surface table, headed
// "Optimization Variables" / "Initial System Data" or "Tolerancing
// Variables" / "Nominal System Data".
void GetOptimizationReportHeader(const TDsgDataObj& Design, std::string& Text);
void GetToleranceReportHeader(const TDsgDataObj& Design, std::string& Text);

// Per surface 1 .. SurfaceCount of the array-based system: whether its
// height is automatic and its radius, conic and thickness are variables.
// The design is not read.
void GetVariableTableText(const TDsgDataObj& Design, std::string& Text);

// TelGlassIndex with 5 decimals in 6 places.
void FormatCorrectorIndex(std::string& Text);

// S between two double quotes, nothing escaped.
void QuoteText(const std::string& S, std::string& Text);
