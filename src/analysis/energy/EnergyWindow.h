#pragma once
// What the canvas windows of the energy analyses (vignetting, encircled
// energy, surface PSF, geometric and through-focus MTF) share of their
// frame: the progress caption of their kernels, the key tables that change
// a setting (or the global design's focus) before the picture is computed
// anew, the texts of the report panels that come from the design computed
// on, and for the plots on the curve area the painting with the scales the
// read-out takes.
#include <functional>
#include <span>
#include <string>

#include "analysis/energy/CountingGrid.h"
#include "analysis/energy/EnergyPlot.h"
#include "analysis/frame/CanvasWindow.h"

// A key of a window's table and what it changes.
template <class W>
struct TWindowKey {
    TPlotKey Key;
    void (*Action)(W&);
};

// The grid keys of the curve plots: Ins shows or hides the grid of the
// curve area, Del changes its style 0 -> 1 -> 2 -> 0 (the style "None" of
// the dialogs, 3, stays).
void ToggleCurveGrid();
void NextCurveGridStyle();

// What the report panels say of the design the results were computed on.
struct TEnergyDesignTexts {
    std::string PrimaryText;  // "587.56 nm"
    TColor PrimaryColor = 0;
    std::string FieldText;        // the first active field's text
    std::string ImageHeightText;  // the chief ray's image point at the primary wavelength and that field
    std::string BFLText;
};

class TEnergyWindow : public TCanvasWindow {
public:
    // Pixels per unit of the last painting of the curve area; 0 before one.
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }

    // The global design's focus moved by the keys: back focal distance + shift.
    void ShiftFocus(double shift);

protected:
    TEnergyWindow(const char* className, TFrameHost& host);

    // The kernels' progress into the progress caption.
    TProgressHook Progress();
    // The texts of the design computed on; imageHeight traces the chief ray.
    static TEnergyDesignTexts DesignTexts(TDsgDataObj& design, bool imageHeight);

    // The picture of a curve-area plot, whose scales the read-out takes; a
    // picture that cannot be built (a scale without value) leaves the
    // read-out without scales and passes its error on.
    void PaintPicture(DeviceCanvas& canvas, const std::function<TEnergyPicture()>& build);
    // The pointer's values in the units of the last painting: x from the
    // zero of the horizontal axis, y up from the bottom; EZeroDivide before
    // a painting found its scales.
    double ReadoutX(int x) const;
    double ReadoutY(int y) const;

    template <class W>
    static bool RunKey(std::span<const TWindowKey<W>> keys, TPlotKey key, W& window)
    {
        for (const TWindowKey<W>& k : keys)
            if (k.Key == key) {
                k.Action(window);
                return true;
            }
        return false;
    }

private:
    double scaleX_ = 0, scaleY_ = 0, xOrigin_ = 0;
};
