#pragma once
// The ray pattern window: the points of the pupil pattern of the settings
// over the current design's entrance pupil (300 pixels across), with the
// pupil and obstruction circles when their check boxes are on, a centre
// cross, the status bar texts, the cursor read-out in millimetres and the
// ruler lines.
#include <string>
#include <utility>

#include "analysis/frame/AnalysisWindow.h"

class TRayDistr : public TAnalysisWindow {
public:
    explicit TRayDistr(TFrameHost& host);

    // The tool bar's check boxes; each change redraws.
    bool CbPupil = false;
    bool CbObstr = false;
    void SetPupil(bool on);
    void SetObstruction(bool on);

    void DrawPlot(DeviceCanvas& canvas) override;

    // Panel 0 "X Field", "Y Field" or "XY Field"; panel 1 the pattern's
    // name + " Ray Pattern".
    static std::pair<std::string, std::string> StatusTexts();

    // Pixels per millimetre of the last drawing: 300 / the design's EPD;
    // 0 for a design without entrance pupil, which shows no points.
    double Scale() const { return scale_; }

protected:
    std::optional<std::string> Readout(int x, int y) override;
    bool InRulerArea(int x, int y) const override;
    TRect RulerSpan() const override;

private:
    double scale_ = 0;
    int cx_ = 0, cy_ = 0;
};
