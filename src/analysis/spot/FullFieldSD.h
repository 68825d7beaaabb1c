#pragma once
// The full-field spot diagram: the spots of the current global design at
// five field points laid out as a cross 100 pixels apart, the axis at the
// centre (463, 223) of the plot area and the half field W (the analysed
// field angle) up, down, left and right, all at one scale (the scale value
// S spans 100 pixels; 0 takes twice the largest ray deviation of the five
// spots), with the reference marker (or a scale bar) on the axis spot and
// the report panel beside the plot. The cursor read-out gives a point's
// offset from the spot under it; the ruler lines and the two comparison
// circles (the Airy disk, 0.025 mm) follow the cursor.
//
// It is a canvas window on the global design: the spots are traced on a
// copy of it, at its own back focal distance, which this window shows and
// its keys and dialog change (the array-based system takes it from the
// design when it is read). Its Airy disk is the design's own, of its
// entrance pupil. A spot whose rays cannot be traced is left out; the
// marker, the other spots and the report are drawn.
#include <array>
#include <string>
#include <vector>

#include "analysis/frame/CanvasWindow.h"
#include "analysis/frame/ReportTable.h"
#include "optics/sweeps/ThroughFocus.h"

class TFullFieldSD : public TCanvasWindow {
public:
    explicit TFullFieldSD(TFrameHost& host);

    static constexpr TPoint AxisCentre{463, 223};
    static constexpr int SpotPitch = 100;

    struct TWavelengthSpot {
        int32_t Wavelength = 0;
        std::vector<TSpotPoint> Points;
    };
    struct TFieldSpot {
        double FieldX = 0, FieldY = 0;
        TPoint Centre;
        std::vector<TWavelengthSpot> Spots;  // the active wavelengths whose rays were traced
    };

    // The last computation.
    const std::array<TFieldSpot, 5>& Spots() const { return spots_; }
    double PixelsPerMm() const { return px_; }
    double ScaleValue() const { return scale_; }  // S in the scale unit
    double AiryDiameter() const { return airyDiameter_; }

    // The report panel's lines of the last computation.
    std::vector<TReportLine> ReportLines() const;

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;
    bool HandleKey(TPlotKey key) override;
    bool HasCursorFigures() const override;
    void DrawCursorFigures(DeviceCanvas& canvas, int x, int y) override;
    void OwnCommand(const std::string& item) override;

private:
    struct TListedWavelength {
        int32_t Index = 0;
        std::string Text;
        TColor Color = 0;
        bool Primary = false;
    };
    void PaintMarker(DeviceCanvas& canvas);
    void PaintSpots(DeviceCanvas& canvas);
    void PaintReport(DeviceCanvas& canvas);
    std::string LengthText(double mm, bool airyInMm) const;
    std::string ScaleText() const;

    std::unique_ptr<TDsgDataObj> copy_;  // the design the spots were traced on
    std::array<TFieldSpot, 5> spots_;
    double px_ = 0, scale_ = 0;
    uint8_t unit_ = 0, marker_ = 0;
    double airyDiameter_ = 0, airyRadius_ = 0;
    std::string primaryText_, bflText_, fieldText_;
    TColor primaryColor_ = 0;
    std::vector<TListedWavelength> wavelengths_;
    TPoint readout_ = AxisCentre;  // the spot centre the read-out measures from
};
