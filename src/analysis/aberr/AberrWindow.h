#pragma once
// What the aberration curve windows share of their canvas window: the
// curves of the last computation and the back focal distance text of the
// design they were computed on, the scales of the last painting for the
// read-out, the texts of the horizontal quantity in the window's scale
// unit, and the key control of the window's scale setting by its table.
#include <span>
#include <string>
#include <utility>

#include "analysis/aberr/AberrScale.h"
#include "analysis/frame/CanvasCurves.h"
#include "analysis/frame/CanvasWindow.h"

class TAberrWindow : public TCanvasWindow {
public:
    const TCurveSet& Results() const { return results_; }
    const std::string& BFLText() const { return bflText_; }
    // Pixels per unit of the last painting (0 before one, and after a
    // painting that found no scale).
    const TCurveScales& Scales() const { return scales_; }

protected:
    TAberrWindow(const char* className, TFrameHost& host, const TAberrScale& scale, std::span<const TAberrKey> keys);

    const TAberrScale& Scale() const { return scale_; }
    // "LA [mc]", "LA [mm]" or, without a unit, "Percent [%]".
    std::string XAxisTitle() const;
    // The curves and the picture's texts painted by the frame.
    void PaintCurves(DeviceCanvas& canvas, const TCurvePicture& picture);
    // The read-out's values for the pointer at (x, y): the horizontal
    // quantity (mm or percent) and the vertical one; EZeroDivide without scales.
    std::pair<double, double> ReadoutValues(int x, int y) const;
    // "LA=" and the horizontal value in the unit (microns with
    // micronDecimals, else 4), gap and the unit: "[mc]", "[mm]" or "[%]".
    std::string AberrationReadout(double h, int micronDecimals, const char* gap) const;
    // A value of the report's own table, 8 places: in microns with
    // micronDecimals, else 4 decimals; "n/a" for a sample without value.
    std::string TableCell(const TCurveSample& s, int micronDecimals) const;
    bool HandleKey(TPlotKey key) override;

    TCurveSet results_;
    std::string bflText_;

private:
    TAberrScale scale_;
    std::span<const TAberrKey> keys_;
    TCurveScales scales_;
};
