#pragma once
// The versus plots: one quantity of the spot or of the wavefront against
// the defocus, the field angle or the wavelength, one curve per active
// field (focus, wavelength) or per active wavelength (field, with the
// polychromatic mean on request), computed by the versus sweep
// (optics/sweeps/VersusSweep.h) on the window's design copy. The six
// windows (spot size and wavefront error versus focus, field and
// wavelength) share this picture, its text table, CSV rows, read-out and
// keys; each quantity adds its scale, its names and units, its limit line,
// its texts and the keys that belong to its scale:
//
//   plot area (world 640 x 420): the grid, ticks, the zero line (focus),
//     the limit line and the curves; a sample whose rays cannot be traced
//     leaves a gap, and a sweep that has nothing to show a note;
//   legend area: the axis values and titles, the active wavelengths;
//   information block: the curves' legend, the axis's texts ("Delta
//     Focus", "Wavelength") and the quantity's, in the free rows of the
//     right column from the top;
//   title strip: the data name and " vs. Focus" (or Field, Wavelength) at
//     the descriptor's TitleX.
//
// The curves, scales and texts of the last drawing stay for the text
// table, the CSV export and the read-out.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/frame/PlotterWindow.h"
#include "optics/sweeps/VersusSweep.h"

// The settings one window reads and its keys change.
struct TVersusPlotSettings {
    TVersusAxis Axis = TVersusAxis::Focus;
    float TConfig::*Scale = nullptr;      // full scale of the vertical axis in the display unit; 0 automatic
    uint8_t TConfig::*Unit = nullptr;     // its unit (0 microns, 1 millimetres, 2 Airy disks); none: the quantity's own
    uint8_t TConfig::*Density = nullptr;  // GetSampleCountFromIndex: 10 .. 100 steps
    uint8_t TConfig::*Data = nullptr;     // which of the quantity's three values
    uint8_t TConfig::*GridType = nullptr; // 0 solid, 1 dotted, 2 dashed
    bool TConfig::*ShowLimit = nullptr;
    bool TConfig::*ShowGrid = nullptr;
    bool TConfig::*UseDashes = nullptr;
    bool TConfig::*ShowFrame = nullptr;    // no drawing reads it; Home clears it
    bool TConfig::*ShowPolyChr = nullptr;  // field axis: the polychromatic curve
    // The CSV rows in the fixed widths of the text table, each cell ended
    // by the descriptor's CsvCellEnd; otherwise in the general float form.
    bool CsvFixedRows = false;
};

class TVersusPlotWindow : public TPlotterWindow {
public:
    TVersusPlotWindow(const TWindowDescriptor& descriptor, TFrameHost& host, const TVersusPlotSettings& settings);

    const TVersusPlotSettings& Settings() const { return s_; }
    // The last drawing's sweep, full scale (display unit) and scales:
    // world units per unit along the axis (mm, degrees, nm) and per unit
    // of the sweep's values (mm of spot, waves).
    const TVersusResult& Result() const { return result_; }
    double FullScale() const { return full_; }
    double Kx() const { return kx_; }
    double Ky() const { return ky_; }
    // The note the plot area shows ("" for none).
    const std::string& Note() const { return note_; }

    // The names and units of the quantity as the last drawing showed it.
    struct TVersusUnits {
        std::string DataName;      // "RMS Spot Radius", "Strehl Ratio"
        std::string UnitText;      // "[mc]", "[waves]"
        std::string ReadoutLabel;  // before the read-out's value: "Spot Radius="
        double Factor = 1;         // display units per unit of the sweep's values
        int ReadoutDecimals = 4;
    };
    const TVersusUnits& Units() const { return units_; }

    // data name + " vs. Focus" (Field, Wavelength).
    std::string PlotTitle() const;
    // data name + " " + unit text.
    std::string ColumnLabel() const { return units_.DataName + " " + units_.UnitText; }
    // The legend text of curve c: the field's or wavelength's number, or
    // with the polychromatic curve the curves' ordinals and "Poly".
    std::string CurveLegend(size_t c) const;

protected:
    struct TVersusScale {
        double Full = 0;  // the full scale in the display unit
        double Ky = 0;    // world units per unit of the sweep's values
    };

    virtual TVersusQuantity Quantity() const = 0;
    virtual TVersusUnits CurrentUnits() const = 0;
    // The full scale (automatic when the setting is 0) and the vertical
    // scale; a math error when the unit has no size (no Airy disk).
    virtual TVersusScale ComputeScale() = 0;
    // The limit line in the plot area with the scales of the drawing.
    virtual void DrawLimit(TPantoGraph& plot) = 0;
    // The quantity's lines of the information block's right column, from y
    // down in steps of 10.
    virtual void DrawQuantityTexts(TPantoGraph& info, double y) = 0;
    // Home: the quantity's resets after the common ones (scale 0, density
    // item "10", frame, limit, grid and dashes off, grid solid, data 0).
    virtual void HomeKey() {}
    // The keys of the quantity's scale and data (Up, Down, Back, Space,
    // Page Up, Page Down); true when the picture is to be drawn anew.
    virtual bool QuantityKey(TPlotKey key) = 0;
    // What Left and Right move the design copy's focus by (mm).
    virtual double FocusKeyStep() const = 0;

    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
    std::string BuildTextTable() override;
    std::vector<std::string> CsvLines() override;

    // The world x of a sample along the axis.
    double AxisX(double x) const;
    // The value of the three the data setting chooses (another counts as the last).
    size_t DataIndex() const;

private:
    TVersusRequest SweepRequest() const;
    void DrawGridAndTicks(TPantoGraph& plot);
    void DrawAxisValues(TPantoGraph& label);
    void DrawCurves(TPlotterViews& v);
    void DrawWavelengthList(TPantoGraph& label);
    void DrawTexts(TPlotterViews& v);
    std::string TableValue(const TVersusValue& value) const;
    std::string CsvValue(const TVersusValue& value) const;
    std::vector<std::string> Heading();

    TVersusPlotSettings s_;
    TVersusUnits units_;
    size_t data_ = 0;  // the value the last drawing plotted
    TVersusResult result_;
    std::string note_;
    double full_ = 0, kx_ = 0, ky_ = 0;
};
