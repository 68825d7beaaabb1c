/*
 * Computes and paints the PSF for each active field and wavelength, and keeps what the cursor
 * read-out needs afterwards. DrawBody runs the engine's stages, fills values_ with the brightness
 * at plot positions and texts_ with the cell size; Readout only looks these up and computes
 * nothing anew. HandleKey changes the settings or the design's focus and reports whether the key
 * was one it knows, leaving the drawing itself to DrawBody.
 */
#include "analysis/energy/DetailPSF.h"

#include <algorithm>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfPainters.h"
#include "analysis/energy/FftPsfScale.h"
#include "analysis/energy/FftSizes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/Delay.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// The PSF's centre, the half width of the cells shown, and the colour bar.
constexpr double X0 = 300, Y0 = 210;
constexpr int32_t ShownHalf = 128;
constexpr double BarX = 100, BarWidth = 20;

constexpr const char* ComputingCaption = "Please wait ! Computing ...";

}  // namespace

void TDetailPSF::TCaptionView::SetCaption(const std::string& text) { w_.Host().SetCaption(text); }

// A negative pause would turn into a huge unsigned one, hence the lower bound of 0.
void TDetailPSF::TCaptionView::Pause(int32_t milliseconds) { Delay(static_cast<uint32_t>(std::max(milliseconds, 0))); }

TDetailPSF::TDetailPSF(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmDetailPSF"), host) {}

void TDetailPSF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    // Without this the read-out could still find brightness left from an earlier drawing.
    values_.Clear();
    const int32_t N = FftSizeOfSetting(Cfg.DPSFDisplayGridSize);
    const int32_t n = SampleGridOfSetting(Cfg.DPSFSampleGridSize);
    // The limited radius R goes to the engine and the texts, while the warning below takes the
    // setting itself and can so tell that it was limited.
    const int32_t R = PsfScaleInGrid(Cfg.DPSFScale, N);
    // The texts need a wavelength even when no pass runs; the primary one stands in until a pass
    // replaces it.
    int32_t shown = d.GetPrimaryWLIndex();
    bool computed = false;
    ForActiveFields(d, [&](int32_t field) {
        fieldText_ = d.Fields.GetItem(field)->GetYFieldText();
        // Has to precede SampleWavefront, which is given a wavelength but no field.
        SetFieldPoint(field, d);
        ForActiveWavelengths(d, [&](int32_t wl) {
            wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueText() + " mc";
            Host().SetCaption(ComputingCaption);
            // The order matters: the stages share engine_, and each builds on the state the one
            // before has left there.
            engine_.SampleWavefront(d, wl, n);
            engine_.InitFFT(R, N);
            engine_.BuildPupilFunction(progress_);
            TransformDetailPSF(engine_, v.Plot, d, Cfg.DPSFInvScaling, Cfg.DPSFPalette, progress_);
            ForEachPsfBrightness(engine_, ShownHalf, [&](int32_t du, int32_t dv, double b) {
                // Stored at the picture's own plot coordinates, which Readout turns back into
                // cells by subtracting X0 and Y0. A later pass writes to the same place, so the
                // last one is what the cursor reads.
                values_.FillSquare(X0 + du, Y0 + dv, 2, b);
            });
            // The bar receives values_ too, so the cursor can read an intensity over it as well as
            // over the PSF.
            DrawPSFColorBar(v.Plot, &values_, Cfg.DPSFPalette, Cfg.DPSFInvScaling, GetWavelengthColor(wl, d, false),
                            PlotInk());
            shown = wl;
            computed = true;
        });
    });
    EndProgress();
    // The engine outlives a drawing; without a pass in this one, ExceedsGrid would not describe
    // the present picture.
    warning_ = PsfGridWarning(Cfg.DPSFScale, N, computed && engine_.ExceedsGrid());
    texts_ = PsfScaleTexts(Cfg.DPSFScaleUnit, d, shown, R, N, ShownCells(N));
    if (!warning_.empty()) v.Plot.StrokeText(warning_, RGB(255, 0, 0), 172, 356, 5, 0);
    TPantoGraph& info = v.Info;
    info.StrokeText("FIELD:", clBlack, 10, 70, 6, 0);
    info.StrokeText(fieldText_, clBlack, 75, 70, 6, 0);
    info.StrokeText("WLGHT:", clBlack, 10, 60, 6, 0);
    info.StrokeText(wavelengthText_, clBlack, 75, 60, 6, 0);
    info.StrokeText("Scale Unit: " + ScaleUnitsName(Cfg.DPSFScaleUnit), clBlack, 175, 35, 6, 0);
    info.StrokeText("Site is   : " + texts_.Size + " " + texts_.Unit, clBlack, 175, 25, 6, 0);
    info.StrokeText("Airy Disk : " + texts_.Airy, clBlack, 175, 15, 6, 0);
}

bool TDetailPSF::HandleKey(TPlotKey key)
{
    const int32_t H = FftSizeOfSetting(Cfg.DPSFDisplayGridSize) / 2;
    // A reference, so the assignments below change the setting directly. With a grid of 256, H is
    // 128: PageDown takes 126 to 128, and PageUp takes 5 to 2.
    int32_t& R = Cfg.DPSFScale;
    switch (key) {
    case TPlotKey::Back: Cfg.DPSFInvScaling = !Cfg.DPSFInvScaling; return true;
    case TPlotKey::Space:
        // Steps through the palettes and starts again at 0 after the rainbow one; a stored value
        // beyond it also returns to 0.
        Cfg.DPSFPalette = static_cast<uint8_t>(Cfg.DPSFPalette >= paletteRainbow ? 0 : Cfg.DPSFPalette + 1);
        return true;
    case TPlotKey::PageUp: R = std::max(R - 5, 2); return true;
    case TPlotKey::PageDown: R = std::min(R + 5, H); return true;
    case TPlotKey::Up: R = std::min(R + 1, H); return true;
    case TPlotKey::Down: R = std::max(R - 1, 2); return true;
    case TPlotKey::Insert: R = H; return true;
    case TPlotKey::Delete: R = 2; return true;
    case TPlotKey::End:
        Cfg.DPSFScaleUnit = NextPsfScaleUnit(Cfg.DPSFScaleUnit);
        return true;
    case TPlotKey::Home:
        Cfg.DPSFPalette = paletteGray;
        Cfg.DPSFScaleUnit = psfUnitMillimetres;
        R = 15;
        Cfg.DPSFInvScaling = false;
        return true;
    // The focus keys alter the design itself, not a setting of this window, so Home does not undo
    // them.
    case TPlotKey::Left: Design().ShiftFocusMinus(0.01); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.01); return true;
    default: return false;
    }
}

std::optional<std::string> TDetailPSF::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const std::optional<double> brightness = values_.At(wx, wy);
    // The shown square runs from 172 to 428 across and from 82 to 338 up, its borders excluded.
    const bool overPsf = wx > X0 - ShownHalf && wx < X0 + ShownHalf && wy > Y0 - ShownHalf && wy < Y0 + ShownHalf;
    const bool overBar = wx > BarX && wx < BarX + BarWidth && wy > 85 && wy < 341;
    if (!brightness || (!overPsf && !overBar)) return NumberedCaption();
    try {
        const std::string intensity = "I=" + FloatToStrFixed(*brightness, 4, 4) + " [Intensity]";
        // Over the bar a position has no meaning as a length in the image, so only the intensity
        // is given.
        if (!overPsf) return ReadoutCaption(NumberedCaption(), std::span(&intensity, 1));
        const TDsgDataObj& d = Design();
        const std::string values[] = {PsfLengthReadout("X=", (wx - X0) * texts_.CellMm, Cfg.DPSFScaleUnit, d),
                                      PsfLengthReadout("Y=", (wy - Y0) * texts_.CellMm, Cfg.DPSFScaleUnit, d),
                                      intensity};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        // A failure while the texts are made ends in no caption instead of passing out of the
        // read-out.
        return std::nullopt;
    }
}
