/*
 * Draws the OPD over a square grid of the pupil as an oblique wire surface. For each active field
 * and wavelength DrawBody sets the field point, then DrawSurface computes the statistics, traces
 * the points inside the pupil in one batch and draws each grid row as a polyline. Grid, statistics
 * and texts are members that each drawing overwrites, so the information block shows the last one.
 */
#include "analysis/wavefront/SurfaceWF.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/wavefront/OpdMap.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"

TSurfaceWF::TSurfaceWF(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmSurfaceWF"), host) {}

// Keeps the step count, a divisor in WireTransform and DrawSurface, above 0 and bounds the grid at
// 257 by 257 points: 0 gives 2, 300 gives 256.
int TSurfaceWF::GridStepsOf(int32_t setting) { return std::clamp(setting, 2, 256); }

THomMatrix TSurfaceWF::WireTransform(double epd, int steps, double scale)
{
    const double c = std::numbers::sqrt2 / 2;
    // Each row moves round(256 / N) units to the right of the one before,
    // the rows lying EPD / N apart in y.
    const double rowShift = std::nearbyint(256.0 / steps) * steps / epd;
    THomMatrix m;
    m.Size = 4;
    m.Elements[0][0] = 320 / epd;                  // x
    // Points multiply as row vectors, so Elements[3] holds the translation. With 64 steps a row
    // shifts by 4 units and the last row by 256; with 45 steps 256 / 45 rounds to 6, and the last
    // row shifts by 270.
    m.Elements[1][0] = rowShift;                   // y
    m.Elements[1][1] = c * 160 / epd;
    m.Elements[2][1] = c * 20 * scale;             // the height W / PTV
    m.Elements[2][2] = 1;
    m.Elements[3][0] = 200 + rowShift * epd / 2;   // row 0 at y = -EPD / 2
    m.Elements[3][1] = 175;
    m.Elements[3][3] = 1;
    return m;
}

void TSurfaceWF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    ForActiveFields(d, [&](int32_t field) {
        fieldText_ = d.Fields.GetItem(field)->GetYFieldText();
        // Must precede the wavelengths, as DrawSurface works at the field point the design holds.
        SetFieldPoint(field, d);
        ForActiveWavelengths(d, [&](int32_t wl) {
            wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueText() + " mc";
            DrawSurface(v.Plot, wl);
        });
    });
    EndProgress();
    DrawWavefrontInfo(v.Info, fieldText_, wavelengthText_, rms_, ptv_, strehl_);
}

void TSurfaceWF::DrawSurface(TPantoGraph& plot, int32_t wavelength)
{
    TDsgDataObj& d = Design();
    const double lambda = d.Wavelengths.GetItem(wavelength)->GetValueMm();
    // Sets ptv_, by which the heights below are divided, so it has to run before the rows are
    // drawn.
    CalcWavefrontStatsPolar(wavelength, d, lambda, rms_, ptv_, strehl_);
    steps_ = GridStepsOf(Cfg.SWFGridSize);
    const int n = steps_;
    const double rim = d.EPD / 2;
    // The grid, row by row in y from -EPD/2 up, each from -EPD/2 in x; the
    // OPD of the points within the pupil, traced in one batch.
    rows_.assign(static_cast<size_t>(n) + 1, std::vector<TWirePoint>(static_cast<size_t>(n) + 1));
    std::vector<TPolarPoint> inside;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            TWirePoint& p = rows_[static_cast<size_t>(j)][static_cast<size_t>(i)];
            // The whole-number factor makes opposite points exact negatives and sums no error
            // along a row: 4 steps with a rim of 10 give -10, -5, 0, 5 and 10.
            p.X = (2 * i - n) * rim / n;
            p.Y = (2 * j - n) * rim / n;
            const double r = std::hypot(p.X, p.Y);
            // atan2 takes x first because the polar angle runs from the y axis: the point (3, 0)
            // gives 90 degrees.
            if (r <= rim) inside.push_back({r, std::atan2(p.X, p.Y) * 180 / std::numbers::pi});
        }
    const std::vector<double> opd = OpdOfPoints(d, wavelength, lambda, OpdReferenceRadius(d), inside);
    plot.SetTransform(WireTransform(d.EPD, n, Cfg.SRFWFScale));
    plot.SetProjection(0);
    plot.SetPenColor(Cfg.SWFUseWLColor ? GetWavelengthColor(wavelength, d, false) : clBlack);
    size_t k = 0;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            TWirePoint& p = rows_[static_cast<size_t>(j)][static_cast<size_t>(i)];
            // The same test on the same stored coordinates, in the same order as above, so k meets
            // each traced point once; change both loops together. Points outside keep the 0 of the
            // freshly assigned grid.
            if (std::hypot(p.X, p.Y) <= rim) p.Opd = opd[k++];
            const double h = ptv_ > 0 ? p.Opd / ptv_ : 0;
            const THomVector q = plot.ProjectPoint(HomVector3D(p.X, p.Y, h));
            p.PlotX = q[0];
            p.PlotY = q[1];
            if (i == 0) plot.MoveTo2D(p.PlotX, p.PlotY);
            else plot.LineTo2D(p.PlotX, p.PlotY);
        }
        Globals.Progress = static_cast<float>(j) / static_cast<float>(n);
        ShowProgress();
    }
    // Puts the transformation and the pen back for whatever is drawn on the plot next.
    plot.ResetTransform(1);
    plot.SetPenColor(clBlack);
}

bool TSurfaceWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Space: Cfg.Rotation = Cfg.Rotation >= 270 ? 0 : Cfg.Rotation + 90; return true;
    case TPlotKey::Home:
        Cfg.SRFWFScale = 1;
        Cfg.GridSize = 45;
        Cfg.Rotation = 0;
        return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    case TPlotKey::Up: Cfg.SRFWFScale += 0.5f; return true;
    // Stops at 0, where the surface lies flat: 1 gives 0.5, and 0.3 gives 0.
    case TPlotKey::Down: Cfg.SRFWFScale = Cfg.SRFWFScale <= 0.5f ? 0.0f : Cfg.SRFWFScale - 0.5f; return true;
    case TPlotKey::Insert:
        // From 45 up Insert leaves the setting alone, so 32 grows to 42, then 52. Delete takes 32
        // to 22, then 12, and stops there.
        if (Cfg.SWFGridSize < 45) Cfg.SWFGridSize += 10;
        return true;
    case TPlotKey::Delete:
        if (Cfg.SWFGridSize > 15) Cfg.SWFGridSize -= 10;
        return true;
    default: return false;
    }
}

// The window has no cursor read-out: the pointer brings the caption back.
std::optional<std::string> TSurfaceWF::Readout(int, int) { return NumberedCaption(); }
