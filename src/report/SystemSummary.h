#pragma once
// The system summary window on the analysis frame: the main data of its
// design copy (file, title, first-order values, the field and wavelength
// tables, the description and a signature block) as one stroke-text
// picture. Update takes only the global design's surfaces; the fields,
// wavelengths, texts and stored first-order values stay as they were when
// the window was made.
#include <string>
#include <vector>

#include "analysis/frame/AnalysisWindow.h"

class TSystemSummary : public TAnalysisWindow {
public:
    explicit TSystemSummary(TFrameHost& host);

    void DrawPlot(DeviceCanvas& canvas) override;
    // The main text block's lines.
    std::vector<std::string> MainLines();
};
