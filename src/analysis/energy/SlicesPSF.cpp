/*
 * Computes and paints slices of the point-spread function through focus, as a matrix of fields and
 * wavelengths or as one larger picture, and turns a pointer position back into defocus, position
 * and brightness. A drawing runs in a fixed order: BeginDrawing clears the last results and takes
 * over the settings, DrawCell adds one record per picture, and EndDrawing writes the scale texts
 * and the warning. The readouts then work from what that drawing left in the shared members. Both
 * windows use the same base code and reach their own settings through a table of pointers to
 * configuration members.
 */
#include "analysis/energy/SlicesPSF.h"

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

constexpr TSlicesSettings MatrixSettings{&TConfig::MSPSFScale,      &TConfig::MSPSFSampleGridSize,
                                         &TConfig::MSPSFDisplayGridSize, &TConfig::MSPSFddmax,
                                         &TConfig::MSPSFPalette,    &TConfig::MSPSFScaleUnit,
                                         &TConfig::MSPSFInvScaling, 256};
// With the grid capped at 128 a picture is at most 256 units wide, so around x = 300 it spans 172
// to 428, the limits that the detail Readout tests.
constexpr TSlicesSettings DetailSettings{&TConfig::DSPSFScale,      &TConfig::DSPSFSampleGridSize,
                                         &TConfig::DSPSFDisplayGridSize, &TConfig::DSPSFddmax,
                                         &TConfig::DSPSFPalette,    &TConfig::DSPSFScaleUnit,
                                         &TConfig::DSPSFInvScaling, 128};

// The legend and the matrix stop after fourteen wavelengths and twelve
// columns.
constexpr int MaxLegendEntries = 14;

// The detail picture's centre.
constexpr TPoint DetailCentre{300, 210};

}  // namespace

TSlicesPSFWindow::TSlicesPSFWindow(const std::string& className, TFrameHost& host, const TSlicesSettings& settings)
    : TPlotterWindow(WindowDescriptorOf(className), host), s_(settings)
{
}

int32_t TSlicesPSFWindow::GridOfSettings() const
{
    return std::min(FftSizeOfSetting(Cfg.*s_.DisplayGrid), s_.MaxGrid);
}

// Must run before the first DrawCell. Grid, scale and range are fixed here for the whole drawing
// and its readouts, so a later change of those settings does not alter how the picture on screen
// is read. Palette, inverse scaling and unit are read from Cfg at each use instead.
void TSlicesPSFWindow::BeginDrawing()
{
    values_.Clear();
    cells_.clear();
    exceeds_ = false;
    grid_ = GridOfSettings();
    // The scale is limited against grid_, which therefore has to be set first.
    scale_ = PsfScaleInGrid(Cfg.*s_.Scale, grid_);
    sampleGrid_ = SampleGridOfSetting(Cfg.*s_.SampleGrid);
    range_ = Cfg.*s_.Range;
}

// The caller must have set the field point already; field is only stored in the record. The
// returned reference holds until the next call, because emplace_back may move the cells.
TSlicesPSFWindow::TCell& TSlicesPSFWindow::DrawCell(TPantoGraph& plot, int row, int column, int32_t field,
                                                    int32_t wavelength, TPoint centre)
{
    TDsgDataObj& d = Design();
    TCell& c = cells_.emplace_back();
    c.Row = row;
    c.Column = column;
    c.Field = field;
    c.Wavelength = wavelength;
    c.Centre = centre;
    // The size of a PSF cell depends on the wavelength, so each picture keeps its own for the
    // readout.
    c.CellMm = PsfScaleTexts(psfUnitMillimetres, d, wavelength, scale_, grid_, 1).CellMm;
    c.Slices = ComputePsfSlices(engine_, d, wavelength, range_, scale_, sampleGrid_, grid_);
    // One picture over the edge is enough for the warning, so the flag is gathered over the whole
    // drawing.
    exceeds_ = exceeds_ || c.Slices.ExceedsGrid;
    DrawPsfSlices(plot, &values_, c.Slices, centre.X, centre.Y, Cfg.*s_.Palette, Cfg.*s_.InvScaling,
                  GetWavelengthColor(wavelength, d, false));
    return c;
}

void TSlicesPSFWindow::EndDrawing(TPlotterViews& v, int32_t wl)
{
    EndProgress();
    TDsgDataObj& d = Design();
    const uint8_t unit = Cfg.*s_.ScaleUnit;
    // The half height of a picture: N / 2 cells.
    texts_ = PsfScaleTexts(unit, d, wl, scale_, grid_, grid_ / 2);
    // The setting itself is passed, not the limited scale_, so that the limiting can be noticed.
    warning_ = PsfGridWarning(Cfg.*s_.Scale, grid_, exceeds_);
    if (!warning_.empty()) v.Plot.StrokeText(warning_, RGB(255, 0, 0), 10, 412, 5, 0);
    TPantoGraph& info = v.Info;
    // The range is in mm; the factor 1000 shows 0.05 as 50 mc.
    info.StrokeText("Delta Focus  : " + Trim(FormatRealDefault(1000 * range_)) + " mc", clBlack, 175, 35, 6, 0);
    info.StrokeText("Scale Unit   : " + ScaleUnitsName(unit), clBlack, 175, 25, 6, 0);
    info.StrokeText("PSF Scale +/-: " + texts_.Size + " " + texts_.Unit, clBlack, 175, 15, 6, 0);
    info.StrokeText("Airy Disk    : " + texts_.Airy, clBlack, 175, 5, 6, 0);
}

// With N = 128 and xc = 300, the first slice at x = 173 gives -range, x = 301 gives 0, and the
// last slice at x = 428 gives 127/128 of the range. Before the first drawing grid_ is 0, and the
// test avoids a division by zero.
double TSlicesPSFWindow::DefocusAt(double wx, double xc) const
{
    // Slice s lies at xc - N + s and stands at -range + (s - 1) range / N.
    return grid_ > 0 ? (wx - xc - 1) * range_ / grid_ : 0;
}

// An empty text means that no brightness is stored at this point, and the readouts then leave the
// value out.
std::string TSlicesPSFWindow::BrightnessText(double wx, double wy) const
{
    const std::optional<double> b = values_.At(wx, wy);
    return b ? "I=" + FloatToStrFixed(*b, 4, 4) + " [Intensity]" : "";
}

// The references write straight into Cfg. Nothing is redrawn here; the result only tells whether
// the key was taken.
bool TSlicesPSFWindow::HandleKey(TPlotKey key)
{
    int32_t& scale = Cfg.*s_.Scale;
    uint8_t& unit = Cfg.*s_.ScaleUnit;
    uint8_t& palette = Cfg.*s_.Palette;
    switch (key) {
    case TPlotKey::Back: Cfg.*s_.InvScaling = !(Cfg.*s_.InvScaling); return true;
    case TPlotKey::Up: scale = std::min(scale + 1, 32); return true;
    case TPlotKey::Down: scale = std::max(scale - 1, 2); return true;
    case TPlotKey::Insert:
    case TPlotKey::Delete:
        unit = NextPsfScaleUnit(unit);
        return true;
    case TPlotKey::Space:
        // The key table promises it.
        palette = static_cast<uint8_t>(palette >= paletteRainbow ? 0 : palette + 1);
        return true;
    // Resets the look and the scale factor only; focus, defocus range and both grids stay as they
    // are.
    case TPlotKey::Home:
        palette = paletteGray;
        unit = psfUnitMicrons;
        scale = 5;
        Cfg.*s_.InvScaling = false;
        return true;
    // These two keys move the focus of the design itself, not a setting of this window.
    case TPlotKey::Left: Design().ShiftFocusMinus(0.01); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.01); return true;
    default: return false;
    }
}

TSlicesPSF::TSlicesPSF(TFrameHost& host) : TSlicesPSFWindow("TFrmSlicesPSF", host, MatrixSettings) {}

void TSlicesPSF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    BeginDrawing();
    // The same limit applies to rows and columns.
    matrix_ = CellMatrix(d.GetActiveFieldCount(), d.GetActiveWavelengthCount(), MaxMatrixRows, MaxMatrixRows);
    if (Cfg.MSPSFShowPolyChr) matrix_.W = 320;
    const int total = d.GetActiveFieldCount() * d.GetActiveWavelengthCount();
    int done = 0, row = 0;
    Globals.Progress = 0;
    ShowProgress();
    ForActiveFields(d, [&](int32_t field) {
        // Returning skips just this field, but row keeps counting, so the later fields are skipped
        // as well.
        if (++row > matrix_.Rows) return;
        // Has to come before the wavelength loop, since DrawCell computes for the field point that
        // is set.
        SetFieldPoint(field, d);
        int column = 0;
        ForActiveWavelengths(d, [&](int32_t wl) {
            if (++column > matrix_.Columns) return;
            DrawCell(v.Plot, row, column, field, wl, matrix_.Centre(column, row));
            Globals.Progress = static_cast<float>(++done) / static_cast<float>(total);
            ShowProgress();
            DrawRowLabel(v.Label, matrix_, row, d.Fields.GetItem(field)->GetFieldText());
            // Column labels are written once, with the last row.
            if (row == matrix_.Rows)
                DrawColumnLabel(v.Label, matrix_, column, d.Wavelengths.GetItem(wl)->GetValueText(), 65, 3);
            LetMessagesRun();
        });
    });
    DrawWavelengthLegend(v.Label, &v.Info, d, MaxLegendEntries);
    v.Info.StrokeText("WLGHT:", clBlack, 10, 70, 6, 0);
    // The columns differ in wavelength, so the single scale text refers to the primary one.
    EndDrawing(v, d.GetPrimaryWLIndex());
}

std::optional<std::string> TSlicesPSF::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const TMatrixCell at = matrix_.CellAt(wx, wy);
    // In y one world unit is one PSF cell, counted from this centre: 20 units at a CellMm of
    // 0.0005 read as 0.01 mm.
    const TPoint c = matrix_.Centre(at.Column, at.Row);
    // The cell size of the picture's wavelength; off the pictures, the
    // information block's.
    double cellMm = ScaleTexts().CellMm;
    for (const TCell& cell : Cells())
        if (cell.Row == at.Row && cell.Column == at.Column) cellMm = cell.CellMm;
    try {
        const TDsgDataObj& d = Design();
        const uint8_t unit = Cfg.MSPSFScaleUnit;
        std::vector<std::string> values{PsfLengthReadout("X=", DefocusAt(wx, c.X), unit, d),
                                        PsfLengthReadout("Y=", (wy - c.Y) * cellMm, unit, d)};
        if (const std::string b = BrightnessText(wx, wy); !b.empty()) values.push_back(b);
        return ReadoutCaption(NumberedCaption(), values, "   ", "  ");
    } catch (const Exception&) {
        return std::nullopt;
    }
}

TDetailSlicesPSF::TDetailSlicesPSF(TFrameHost& host) : TSlicesPSFWindow("TFrmDetailSlicesPSF", host, DetailSettings) {}

// Every active field and wavelength is painted at the same centre, one over the other. The last
// one stays visible, and the texts and the colour bar describe that one.
void TDetailSlicesPSF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    BeginDrawing();
    // The primary wavelength serves the scale texts when no picture is drawn.
    int32_t shown = d.GetPrimaryWLIndex();
    const int total = d.GetActiveFieldCount() * d.GetActiveWavelengthCount();
    int done = 0;
    Globals.Progress = 0;
    ShowProgress();
    ForActiveFields(d, [&](int32_t field) {
        fieldText_ = d.Fields.GetItem(field)->GetYFieldText();
        SetFieldPoint(field, d);
        ForActiveWavelengths(d, [&](int32_t wl) {
            wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueText() + " mc";
            DrawCell(v.Plot, 1, 1, field, wl, DetailCentre);
            shown = wl;
            Globals.Progress = static_cast<float>(++done) / static_cast<float>(total);
            ShowProgress();
            LetMessagesRun();
        });
    });
    if (d.Fields.Count() > 0)
        DrawPSFColorBar(v.Plot, &values_, Cfg.DSPSFPalette, Cfg.DSPSFInvScaling, GetWavelengthColor(shown, d, false),
                        PlotInk());
    TPantoGraph& info = v.Info;
    info.StrokeText("FIELD:", clBlack, 10, 70, 6, 0);
    info.StrokeText(fieldText_, clBlack, 75, 70, 6, 0);
    info.StrokeText("WLGHT:", clBlack, 10, 60, 6, 0);
    info.StrokeText(wavelengthText_, clBlack, 75, 60, 6, 0);
    EndDrawing(v, shown);
}

std::optional<std::string> TDetailSlicesPSF::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const bool overPicture = wx > 172 && wx < 428 && wy > 82 && wy < 338;
    // The bar is drawn with values_ too, so brightness can be read over it, while defocus and
    // position apply to the picture alone.
    const bool overBar = wx > 100 && wx < 120 && wy > 85 && wy < 341;
    if (!overPicture && !overBar) return NumberedCaption();
    try {
        const TDsgDataObj& d = Design();
        const uint8_t unit = Cfg.DSPSFScaleUnit;
        // The picture on top is the last record.
        const double cellMm = Cells().empty() ? ScaleTexts().CellMm : Cells().back().CellMm;
        std::vector<std::string> values;
        if (overPicture) {
            values.push_back(PsfLengthReadout("X=", DefocusAt(wx, DetailCentre.X), unit, d));
            values.push_back(PsfLengthReadout("Y=", (wy - DetailCentre.Y) * cellMm, unit, d));
        }
        if (const std::string b = BrightnessText(wx, wy); !b.empty()) values.push_back(b);
        if (values.empty()) return NumberedCaption();
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
