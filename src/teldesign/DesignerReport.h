#pragma once
// The report of every telescope designer, one layout for all: the design's
// title, the table head, one row per quantity (the symbol in a 13-character
// column, the characteristic padded to 53 characters, the value in
// FormatReal with width 10), the dimensions note, the designer's further
// sections, the design's description and the closing line with the product
// title, the date and the time.
#include <chrono>
#include <string>
#include <vector>

#include "optics/ReportLines.h"

class TDsgDataObj;

struct TReportRow {
    const char* Symbol;          // Windows-1252 ("E1\xB2")
    const char* Characteristic;
    double Value;
    int Decimals;
    std::string Text = {};  // a text in place of the value (a glass name), right-aligned in 10 characters
};

// The row's 66-character label and its value (or its text).
std::string FormatReportRow(const TReportRow& row);

// The rule of 76 underscores under the table head.
extern const char* const ReportRule;

// A titled block of further rows: two blank lines, the title, the rule and
// the rows (the Seidel coefficients and the like).
TReportLines ReportSection(const std::string& title, const std::vector<TReportRow>& rows);

// The Seidel coefficients section (SI, SII, SIII with five decimals).
TReportLines SeidelSection(double s1, double s2, double s3);

// A mirror designer's primary mirror rows, "D1" to "L1"; the focal ratio
// as each designer reckons it.
struct TPrimaryMirrorRows {
    double D1, F1, A1, R1, X1, E1, L1;  // E1: the squared eccentricity
};
std::vector<TReportRow> PrimaryMirrorRows(const TPrimaryMirrorRows& m);

// A Cassegrain's secondary mirror rows, "D2a" to "E2\xB2".
struct TSecondaryMirrorRows {
    double D2a, D2w, F2, R2, X2a, X2w, E2;
};
std::vector<TReportRow> SecondaryMirrorRows(const TSecondaryMirrorRows& m);

// A camera's closing rows: the system's focal ratio and focal length from
// the design, and the field angle twice the half field angle w.
std::vector<TReportRow> CameraSystemRows(const TDsgDataObj& design, double w);

// What a designer's report holds beyond its title, description and
// closing line.
struct TDesignerReport {
    std::vector<TReportRow> Rows;
    TReportLines Sections;  // after the dimensions note
    std::string Title = {};  // the first line; empty: the design's title
    const char* Units = "Millimeters";  // as the dimensions note spells them
};

// The whole report of a design: the title (the design's by default), the rows, the
// sections, a blank line, the design's description, a blank line and the
// closing line made at the time Now. Lines end with CR LF.
std::string BuildReportText(const TDsgDataObj& design, const TDesignerReport& report,
                            std::chrono::system_clock::time_point now);
