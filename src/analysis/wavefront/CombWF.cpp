/*
 * Draws two OPD fans and a wavefront map into three quarters of the plot area and turns pointer
 * positions over them back into pupil and OPD values. DrawBody sets the pupil and map scales, then
 * makes three passes over the active fields and wavelengths; DrawFan sets the OPD scale and
 * DrawMap stores the panel results. The information block and Readout use what those passes left
 * behind, so they describe the pair drawn last. Panel centres and sizes are shared between drawing
 * and read-out and must change together.
 */
#include "analysis/wavefront/CombWF.h"

#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/RayFans.h"

namespace {

// Half the side of a panel's square, and of the map's outline.
constexpr double Half = 64, Outline = 74;

// The comparisons are strict, so a point exactly on the border of the square counts as outside.
bool InSquare(double wx, double wy, TPoint c) { return std::fabs(wx - c.X) < Half && std::fabs(wy - c.Y) < Half; }

}  // namespace

TCombWF::TCombWF(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmCombWF"), host) {}

void TCombWF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    values_.Clear();
    // The pupil diameter spans the 128 units of a panel: an EPD of 10 gives 12.8 units per mm, for
    // the fans and the map alike.
    pupilScale_ = mapScale_ = Div(2 * Half, d.EPD);
    // The tangential fans, the sagittal fans, the maps: each pass over the
    // active fields and their active wavelengths, drawn at the same places.
    for (int pass = 0; pass < 3; ++pass) {
        ForActiveFields(d, [&](int32_t field) {
            fieldText_ = d.Fields.GetItem(field)->GetYFieldText();
            // The field must be set before the wavelength loop, because the fan and map routines
            // below are given a wavelength but no field to trace.
            SetFieldPoint(field, d);
            ForActiveWavelengths(d, [&](int32_t wl) {
                wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueText() + " mc";
                if (pass < 2) DrawFan(v.Plot, field, wl, pass == 0);
                else DrawMap(v.Plot, wl);
                // Progress moves by pass and not by field or wavelength: 1/3 during the tangential
                // fans, 2/3 during the sagittal ones, 1 during the maps.
                Globals.Progress = (pass + 1) / 3.0f;
                ShowProgress();
                LetMessagesRun();
            });
        });
        // The axes follow the whole pass, so they are drawn once and lie over the curves. The OPD
        // axis is the horizontal one here and the vertical one in the sagittal panel.
        if (pass == 0) DrawFanAxes(v.Plot, TangentialCentre, "Wa", "YP", 5);
        if (pass == 1) DrawFanAxes(v.Plot, SagittalCentre, "XP", "Wa", 6);
    }
    EndProgress();
    TPantoGraph& info = v.Info;
    DrawWavefrontInfo(info, fieldText_, wavelengthText_, map_.Rms, map_.Ptv, map_.Strehl);
    // scale_ covers the full axis, so each side of the centre shows half of it: a scale of 1
    // prints +/- 0.5 waves.
    info.StrokeText("Max. Scale : +/-" + FormatReal(5, 4, scale_ / 2), clBlack, 325, 35, 6, 0);
    info.StrokeText("Scale Unit : waves", clBlack, 325, 25, 6, 0);
}

void TCombWF::DrawFan(TPantoGraph& plot, int32_t field, int32_t wavelength, bool tangential)
{
    TDsgDataObj& d = Design();
    // Both fans of a field at the scale of the setting, or at its largest
    // OPD along the tangential radius (at least a wave).
    scale_ = Cfg.CWFScale != 0 ? Cfg.CWFScale : MaxOpdForField(field, d);
    // Plot units per wave: a scale of 2 waves over 128 units gives 64.
    opdScale_ = Div(2 * Half, scale_);
    if (tangential) {
        DrawTangentialOpdFan(plot, wavelength, TangentialCentre.X, TangentialCentre.Y, opdScale_, pupilScale_, d,
                             Cfg.CWFDensity, false, 0);
    } else {
        // The scale arguments swap places against the tangential call, since here the pupil
        // coordinate runs horizontally and the OPD vertically.
        DrawSagittalOpdFan(plot, wavelength, SagittalCentre.X, SagittalCentre.Y, pupilScale_, opdScale_, d,
                           Cfg.CWFDensity, false);
    }
}

void TCombWF::DrawFanAxes(TPantoGraph& plot, TPoint c, const char* right, const char* top, double labelSize)
{
    const double x = c.X, y = c.Y;
    const auto line = [&](double x0, double y0, double x1, double y1) {
        plot.MoveTo2D(x0, y0);
        plot.LineTo2D(x1, y1);
    };
    if (Cfg.CWFShowGrid) {
        plot.SetPenColor(Cfg.GridColor);
        for (int i = 0; i <= 10; ++i) {
            // Eleven lines each way, 12.8 units apart, from one edge of the square to the other;
            // the sixth (i = 5) falls on the centre.
            const double step = i * 2 * Half / 10;
            line(x - Half, y - Half + step, x + Half, y - Half + step);
            line(x - Half + step, y - Half, x - Half + step, y + Half);
        }
    }
    // Drawn after the grid so that the axes cover the grid lines through the centre. The ticks at
    // the four ends are 6 units long.
    plot.SetPenColor(Cfg.ScaleColor);
    line(x - Half, y, x + Half, y);
    line(x, y - Half, x, y + Half);
    for (const double end : {-Half, Half}) {
        line(x + end, y - 3, x + end, y + 3);
        line(x - 3, y + end, x + 3, y + end);
    }
    const TColor ink = PlotInk();
    plot.StrokeText(right, ink, x + Half + 5, y - 3, labelSize, 0);
    plot.StrokeText(top, ink, x - 7, y + Half + 5, labelSize, 0);
}

void TCombWF::DrawMap(TPantoGraph& plot, int32_t wavelength)
{
    const double X = MapCentre.X, Y = MapCentre.Y;
    TMapPanelGeometry g;
    g.X0 = X;
    g.Y0 = Y;
    g.Scale = mapScale_;
    g.HalfSize = 1.5;
    g.Divisions = 75;
    // With the centre at (480, 315) the bar starts at x = 380 and y = 250 and is 10 wide. Readout
    // repeats these offsets for its bar test, so a change here needs the same change there.
    g.BarX = X - 100;
    g.BarY0 = Y - 65;
    g.BarWidth = 10;
    g.BarSteps = 128;
    g.MinLabelX = g.MaxLabelX = X - 165;
    g.MinLabelY = Y - 65;
    g.MaxLabelY = Y + 63;
    g.Outline = Outline;
    map_ = DrawMapPanel(plot, &values_, Design(), wavelength, g, {Cfg.CWFPalette, Cfg.CWFInvScaling, Cfg.CWFShowLimit},
                        PlotInk());
}

bool TCombWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Back: Cfg.CWFInvScaling = !Cfg.CWFInvScaling; return true;
    case TPlotKey::Space:
        // Steps through the palettes and wraps to 0 after paletteRainbow; the >= also brings a
        // stored value beyond it back to 0.
        Cfg.CWFPalette = static_cast<uint8_t>(Cfg.CWFPalette >= paletteRainbow ? 0 : Cfg.CWFPalette + 1);
        return true;
    case TPlotKey::Home:
        Cfg.CWFPalette = paletteGray;
        Cfg.CWFInvScaling = false;
        return true;
    // The focus keys change the design itself, not a setting of this window, and Home does not
    // undo them.
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    default: return false;
    }
}

std::optional<std::string> TCombWF::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    // The plot area is split at x = 320 and y = 210. A point exactly on a dividing line belongs to
    // no quarter, collects no values and gets the plain caption.
    const bool right = wx > 320 && wx < 640, top = wy > 210 && wy < 420;
    const bool left = wx > 0 && wx < 320, bottom = wy > 0 && wy < 210;
    if (left && bottom) return std::nullopt;  // the empty quarter leaves the caption
    try {
        std::vector<std::string> values;
        const auto fixed = [](double v, int digits) { return FloatToStrFixed(v, 4, digits); };
        if (left && top && InSquare(wx, wy, TangentialCentre)) {
            // Positive OPD points left in this panel, hence centre minus pointer: at x = 128 with
            // 128 units per wave, (160 - 128) / 128 = 0.25 waves.
            values = {"Wa=" + fixed(Div(TangentialCentre.X - wx, opdScale_), 4) + " [waves]",
                      "YP=" + fixed(Div(wy - TangentialCentre.Y, pupilScale_), 2) + " [mm]"};
        } else if (right && bottom && InSquare(wx, wy, SagittalCentre)) {
            values = {"XP=" + fixed(Div(wx - SagittalCentre.X, pupilScale_), 2) + " [mm]",
                      "Wa=" + fixed(Div(wy - SagittalCentre.Y, opdScale_), 4) + " [waves]"};
        } else if (right && top) {
            const bool overMap = InSquare(wx, wy, MapCentre);
            const bool overBar = wx > MapCentre.X - 100 && wx < MapCentre.X - 90 && wy > MapCentre.Y - 65 &&
                                 wy < MapCentre.Y + 63;
            // The square is larger than the round map, so in its corners X and Y appear without an
            // OPD.
            if (overMap) {
                values.push_back("X=" + fixed(Div(wx - MapCentre.X, mapScale_), 4));
                values.push_back("Y=" + fixed(Div(wy - MapCentre.Y, mapScale_), 4));
            }
            // Only where the map or the bar is painted is there an OPD to show.
            const std::optional<double> t = overMap || overBar ? values_.At(wx, wy) : std::nullopt;
            if (t) values.push_back("Wa=" + fixed(OpdOfFraction(*t, map_.Ptv, map_.Extremes.Min, Cfg.CWFInvScaling), 4) + " [waves]");
        }
        if (values.empty()) return NumberedCaption();
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        // An exception while the values are worked out leaves the caption as it is instead of
        // reaching the pointer handling.
        return std::nullopt;
    }
}
