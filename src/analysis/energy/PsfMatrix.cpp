/*
 * Draws matrices of small PSF images, with fields as rows and either focus positions or
 * wavelengths as columns. A window's DrawBody calls BeginMatrix, runs the shared engine and
 * PaintImage once per cell, and finishes with EndMatrix; this order matters because the cells use
 * the grid and scale set at the start, and the closing texts and warning depend on what the cells
 * found. The images and brightness values gathered on the way stay in the base class, where
 * MatrixReadout looks them up for the mouse position.
 */
#include "analysis/energy/PsfMatrix.h"

#include <algorithm>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfPainters.h"
#include "analysis/energy/FftPsfScale.h"
#include "analysis/energy/FftSizes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// Pointers to members let the base class work on either window's settings with the same code. The
// last number is the largest display grid, 128 here and 256 for the other window.
constexpr TPsfMatrixSettings MultiSettings{&TConfig::MPSFScale,   &TConfig::MPSFSampleGridSize,
                                           &TConfig::MPSFDisplayGridSize, &TConfig::MPSFPalette,
                                           &TConfig::MPSFScaleUnit, &TConfig::MPSFInvScaling, 128};
constexpr TPsfMatrixSettings MatrixSettings{&TConfig::XPSFScale,   &TConfig::XPSFSampleGridSize,
                                            &TConfig::XPSFDisplayGridSize, &TConfig::XPSFPalette,
                                            &TConfig::XPSFScaleUnit, &TConfig::XPSFInvScaling, 256};

}  // namespace

// The order is red, green, blue, gray, true, rainbow and red again. Rainbow has no case of its
// own: it and any unknown value go to red through the default.
uint8_t NextMatrixPalette(uint8_t palette)
{
    switch (palette) {
    case paletteRed: return paletteGreen;
    case paletteGreen: return paletteBlue;
    case paletteBlue: return paletteGray;
    case paletteGray: return paletteTrue;
    case paletteTrue: return paletteRainbow;
    default: return paletteRed;
    }
}

TPsfMatrixWindow::TPsfMatrixWindow(const std::string& className, TFrameHost& host, const TPsfMatrixSettings& settings)
    : TPlotterWindow(WindowDescriptorOf(className), host), s_(settings)
{
}

// Clears what the previous drawing left for the read-out and fixes the grid, scale and sample grid
// for all cells of this one.
void TPsfMatrixWindow::BeginMatrix(const TCellMatrix& matrix)
{
    matrix_ = matrix;
    images_.clear();
    values_.Clear();
    exceeds_ = false;
    // The limit comes first because the scale on the next line is fitted to the grid. A setting of
    // 256 becomes 128 in the window whose limit is 128.
    grid_ = std::min(FftSizeOfSetting(Cfg.*s_.DisplayGrid), s_.MaxGrid);
    scale_ = PsfScaleInGrid(Cfg.*s_.Scale, grid_);
    sampleGrid_ = SampleGridOfSetting(Cfg.*s_.SampleGrid);
    Globals.Progress = 0;
    ShowProgress();
}

// Expects the engine to hold the finished intensity of this cell, since the next cell overwrites
// it; whatever the read-out needs later is copied out here.
void TPsfMatrixWindow::PaintImage(TPantoGraph& plot, int row, int column, int32_t field, int32_t wavelength,
                                  double bfl)
{
    const TDsgDataObj& d = Design();
    TImage& image = images_.emplace_back();
    image.Row = row;
    image.Column = column;
    image.Field = field;
    image.Wavelength = wavelength;
    image.Bfl = bfl;
    image.Centre = matrix_.Centre(column, row);
    // Depends on the wavelength, so it is stored per image and not once for the matrix.
    image.CellMm = FftCellSizeMm(d, wavelength, scale_, grid_);
    image.N = grid_;
    image.Level.resize(static_cast<size_t>(grid_) * static_cast<size_t>(grid_));
    // The small addend avoids a division by zero for an image without light. It keeps the peak
    // just below 1: a PSFMax of 1 gives about 0.99999.
    const double s = 1 / (engine_.PSFMax() + 1e-5);
    const int32_t H = grid_ / 2;
    // The offsets run from -H to H - 1 and are shifted by H to index the array. For a grid of 128,
    // (-64, -64) is element 0, (0, 0) is 64 * 128 + 64 = 8256 and (63, 63) is 16383, the last.
    for (int32_t du = -H; du < H; ++du)
        for (int32_t dv = -H; dv < H; ++dv)
            image.Level[static_cast<size_t>((du + H) * grid_ + dv + H)] = s * engine_.Intensity(du, dv);
    // Once one image exceeds the grid the flag stays set, so EndMatrix can warn for the whole
    // matrix.
    exceeds_ = exceeds_ || engine_.ExceedsGrid();
    const double x = image.Centre.X, y = image.Centre.Y;
    DrawPSFToGraph(engine_, plot, x, y, Cfg.*s_.InvScaling, Cfg.*s_.Palette, GetWavelengthColor(wavelength, d, false));
    // Records the brightness at the same plot coordinates as the drawn image, so that
    // MatrixReadout can find it from a mouse position.
    ForEachPsfBrightness(engine_, MaxFftSize,
                         [&](int32_t du, int32_t dv, double b) { values_.FillSquare(x + du, y + dv, 2, b); });
}

// Must follow the last PaintImage, as the warning needs exceeds_ from all cells. The wavelength wl
// is the one the scale texts refer to.
void TPsfMatrixWindow::EndMatrix(TPlotterViews& v, int32_t wl)
{
    EndProgress();
    texts_ = PsfScaleTexts(Cfg.*s_.ScaleUnit, Design(), wl, scale_, grid_, grid_);
    warning_ = PsfGridWarning(Cfg.*s_.Scale, grid_, exceeds_);
    if (!warning_.empty()) v.Plot.StrokeText(warning_, RGB(255, 0, 0), 10, 412, 5, 0);
    v.Info.StrokeText("WLGHT:", clBlack, 10, 70, 6, 0);
}

std::optional<std::string> TPsfMatrixWindow::MatrixReadout(int x, int y, const std::string& lead,
                                                           const std::string& sep)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    // Without a matching point in the plot the caption carries no values.
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const TMatrixCell cell = matrix_.CellAt(wx, wy);
    const TPoint c = matrix_.Centre(cell.Column, cell.Row);
    // The cell size of the image's wavelength; off the images, the
    // information block's.
    double cellMm = texts_.CellMm;
    // The loop runs on after a match, so where several wavelengths share a cell the last one
    // painted supplies the cell size.
    for (const TImage& image : images_)
        if (image.Row == cell.Row && image.Column == cell.Column) cellMm = image.CellMm;
    try {
        const TDsgDataObj& d = Design();
        const uint8_t unit = Cfg.*s_.ScaleUnit;
        // Lengths are measured from the centre of the cell under the mouse. A point 10 units right
        // of it, with a cell size of 0.0005 mm, is at X = 0.005 mm before conversion to the chosen
        // unit.
        std::vector<std::string> values{PsfLengthReadout("X=", (wx - c.X) * cellMm, unit, d),
                                        PsfLengthReadout("Y=", (wy - c.Y) * cellMm, unit, d)};
        // Where no brightness was recorded, the read-out gives the position alone.
        if (const std::optional<double> b = values_.At(wx, wy))
            values.push_back("I=" + FloatToStrFixed(*b, 4, 4) + " [Intensity]");
        return ReadoutCaption(NumberedCaption(), values, lead, sep);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool TPsfMatrixWindow::CommonKey(TPlotKey key)
{
    // A reference into Cfg, so the assignments below change the setting itself. Up and Down keep
    // it within 2 and 32.
    int32_t& scale = Cfg.*s_.Scale;
    switch (key) {
    case TPlotKey::Home:
        scale = 5;
        Cfg.*s_.Palette = paletteGray;
        Cfg.*s_.ScaleUnit = psfUnitMicrons;
        Cfg.*s_.InvScaling = false;
        return true;
    case TPlotKey::Up: scale = std::min(scale + 1, 32); return true;
    case TPlotKey::Down: scale = std::max(scale - 1, 2); return true;
    // Both keys step forward to the next unit; neither goes back.
    case TPlotKey::Insert:
    case TPlotKey::Delete: Cfg.*s_.ScaleUnit = NextPsfScaleUnit(Cfg.*s_.ScaleUnit); return true;
    case TPlotKey::Back: Cfg.*s_.InvScaling = !(Cfg.*s_.InvScaling); return true;
    case TPlotKey::Space: Cfg.*s_.Palette = NextMatrixPalette(Cfg.*s_.Palette); return true;
    default: return false;
    }
}

TMultiPSF::TMultiPSF(TFrameHost& host) : TPsfMatrixWindow("TFrmMultiPSF", host, MultiSettings) {}

void TMultiPSF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    const int fields = d.GetActiveFieldCount();
    BeginMatrix(CellMatrix(fields, FocusColumns, MaxMatrixRows, FocusColumns));
    const double range = Cfg.MPSFddmax, f0 = d.GetBFL();
    std::vector<double> bfls;
    // Columns count from 1 and the vector from 0, hence the c - 1 wherever a column looks up its
    // focus or grid below.
    for (int c = 1; c <= FocusColumns; ++c) bfls.push_back(f0 + ColumnDefocus(c, range));
    // The primary wavelength stands in if the loop finds no active one; otherwise the last
    // wavelength drawn remains for the scale texts.
    int32_t shown = d.GetPrimaryWLIndex();
    int done = 0;
    // The wavelengths form the outer loop and the row count restarts for each, so the images of
    // all wavelengths fall on the same cells.
    ForActiveWavelengths(d, [&](int32_t wl) {
        shown = wl;
        int row = 0;
        ForActiveFields(d, [&](int32_t field) {
            // Fields beyond the last row are skipped before any sampling is done for them.
            if (++row > Matrix().Rows) return;
            SetFieldPoint(field, d);
            std::vector<TOpdSampleGrid> grids = SampleWavefrontGridsAtFoci(d, wl, SampleGrid(), bfls);
            for (int c = 1; c <= FocusColumns; ++c) {
                TFftPsfEngine& e = Engine();
                // One sampling call covers all focus positions, and each grid is moved into the
                // engine as it is used just once. The steps below build on each other, from the
                // pupil function through the transform to the intensity that PaintImage reads.
                e.SetWavefrontGrid(std::move(grids[static_cast<size_t>(c - 1)]), wl);
                e.InitFFT(Scale(), Grid());
                e.BuildPupilFunction();
                e.FFT2D();
                e.ComputeIntensity();
                PaintImage(v.Plot, row, c, field, wl, bfls[static_cast<size_t>(c - 1)]);
                Globals.Progress = static_cast<float>(++done) / static_cast<float>(FocusColumns * fields);
                ShowProgress();
            }
            DrawRowLabel(v.Label, Matrix(), row, d.Fields.GetItem(field)->GetFieldText());
            LetMessagesRun();
        });
    });
    EndMatrix(v, shown);
    DrawDefocusColumnLabels(v.Label, Matrix(), range);
    DrawWavelengthLegend(v.Label, &v.Info, d, d.GetActiveWavelengthCount());
    TPantoGraph& info = v.Info;
    const TPsfScaleTexts& t = ScaleTexts();
    // The range is in mm and printed in mc, so 0.05 appears as 50.
    info.StrokeText("Delta Focus: " + Trim(FormatRealDefault(range * 1000)) + " mc", clBlack, 175, 35, 6, 0);
    info.StrokeText("Scale Unit : " + ScaleUnitsName(Cfg.MPSFScaleUnit), clBlack, 175, 25, 6, 0);
    info.StrokeText("Site is    : " + t.Size + " " + t.Unit, clBlack, 175, 15, 6, 0);
    info.StrokeText("Airy Disk  : " + t.Airy, clBlack, 175, 5, 6, 0);
}

bool TMultiPSF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Left: Cfg.MPSFddmax -= 0.05f; return true;
    case TPlotKey::Right: Cfg.MPSFddmax += 0.05f; return true;
    default: return CommonKey(key);
    }
}

std::optional<std::string> TMultiPSF::Readout(int x, int y) { return MatrixReadout(x, y, "    ", "   "); }

TMatrixPSF::TMatrixPSF(TFrameHost& host) : TPsfMatrixWindow("TFrmMatrixPSF", host, MatrixSettings) {}

void TMatrixPSF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    const int fields = d.GetActiveFieldCount(), wavelengths = d.GetActiveWavelengthCount();
    TCellMatrix m = CellMatrix(fields, wavelengths, MaxMatrixRows, MaxMatrixRows);
    // The width has to change before BeginMatrix, which takes its own copy of the matrix.
    if (Cfg.XPSFShowPolyChr) m.W = 320;
    BeginMatrix(m);
    int done = 0, row = 0;
    ForActiveFields(d, [&](int32_t field) {
        if (++row > Matrix().Rows) return;
        SetFieldPoint(field, d);
        int column = 0;
        ForActiveWavelengths(d, [&](int32_t wl) {
            // Wavelengths beyond the last column are skipped, and the column count restarts with
            // each field.
            if (++column > Matrix().Columns) return;
            Engine().ComputePsf(d, wl, Scale(), SampleGrid(), Grid());
            PaintImage(v.Plot, row, column, field, wl, d.GetBFL());
            // Drawing the wavelength text only with the last row gives each column one label
            // instead of one per field.
            if (row == Matrix().Rows)
                DrawColumnLabel(v.Label, Matrix(), column, d.Wavelengths.GetItem(wl)->GetValueText(), 65, 3);
            Globals.Progress = static_cast<float>(++done) / static_cast<float>(fields * wavelengths);
            ShowProgress();
            LetMessagesRun();
        });
        DrawRowLabel(v.Label, Matrix(), row, d.Fields.GetItem(field)->GetFieldText());
        LetMessagesRun();
    });
    EndMatrix(v, d.GetPrimaryWLIndex());
    DrawWavelengthLegend(v.Label, &v.Info, d, Matrix().Columns + 2);
    TPantoGraph& info = v.Info;
    const TPsfScaleTexts& t = ScaleTexts();
    info.StrokeText("Scale Unit: " + ScaleUnitsName(Cfg.XPSFScaleUnit), clBlack, 175, 35, 6, 0);
    info.StrokeText("Site is   : " + t.Size + " " + t.Unit, clBlack, 175, 25, 6, 0);
    info.StrokeText("Airy Disk : " + t.Airy, clBlack, 175, 15, 6, 0);
}

bool TMatrixPSF::HandleKey(TPlotKey key)
{
    switch (key) {
    // Left and Right move the focus of the design itself by 0.01, unlike the other matrix window,
    // where they change the defocus range in Cfg.
    case TPlotKey::Left: Design().ShiftFocusMinus(0.01); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.01); return true;
    // Changes no setting, but reports the key as handled.
    case TPlotKey::End: return true;
    default: return CommonKey(key);
    }
}

std::optional<std::string> TMatrixPSF::Readout(int x, int y) { return MatrixReadout(x, y, "   ", "  "); }
