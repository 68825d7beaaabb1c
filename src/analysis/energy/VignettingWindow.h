#pragma once
// The vignetting plot: for each active wavelength, the relative
// illumination or the light loss (VignPlot) of the ray pattern against the
// half field angle from 0 to the largest field, or labelled as the
// off-axis distance in the image (VignImage), with the report panel and
// its table, the text view, the CSV export, the read-out and the keys.
//
// Up and Down set the largest field angle of the plot (0.025 degree or
// 0.5 mm of off-axis distance a step); the range so set holds for the
// window's later computations until Home gives it back to the fields.
#include <string>
#include <vector>

#include "analysis/energy/EnergyWindow.h"
#include "analysis/energy/Vignetting.h"

class TVignettingWindow : public TEnergyWindow {
public:
    explicit TVignettingWindow(TFrameHost& host);

    const TVignetting& Results() const { return v_; }
    // The largest field angle the keys have set (degrees); 0: the fields'.
    double MaxFieldAngle() const { return maxAngle_; }
    void StepMaxFieldAngle(bool grow);
    void ResetMaxFieldAngle() { maxAngle_ = 0; }

    std::string BuildTextTable() override { return VignettingText(v_); }
    std::vector<std::string> CsvLines() override { return VignettingCsvLines(v_); }

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;
    bool HandleKey(TPlotKey key) override;

private:
    TEnergyPicture Picture() const;
    void PaintTable(DeviceCanvas& canvas) const;

    TVignetting v_;
    TEnergyDesignTexts texts_;
    std::vector<TPlacedText> legend_;
    std::vector<TColor> rowColors_;  // of v_.Rows
    double maxAngle_ = 0;
};
