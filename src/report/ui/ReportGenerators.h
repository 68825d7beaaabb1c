#pragma once
// What makes each report page's content: the text pages' builders with the
// settings dialog they run first, and the analysis window of every picture
// page, drawn straight into a picture (never through the clipboard).
#include <string>

#include "base/PixelImage.h"

struct TAnalysisWindowKind;

struct TReportGenerator {
    int Page;
    std::string (*Text)() = nullptr;              // text pages
    bool (*TextDialog)() = nullptr;               // run before the text (with RptShowDlg on)
    bool TextDialogAlways = false;                // the ray trace settings run every time
    const TAnalysisWindowKind& (*Kind)() = nullptr;  // picture pages
};

// The page's generator; nullptr for the cover and the reserved pages.
const TReportGenerator* ReportGeneratorOf(int page);

// Runs the page's settings dialog when it has to (on the global design),
// then makes the content. False when the dialog was cancelled.
bool GenerateReportText(const TReportGenerator& g, std::string& text);
bool GenerateReportPicture(const TReportGenerator& g, TPixelImage& picture);
