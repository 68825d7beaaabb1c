/*
 * Draws wavefront discs into a matrix of cells and answers pointer queries over them. A DrawBody
 * first calls BeginMatrix, which empties the old records and fixes the disc size and scale, then
 * computes a panel for each cell and hands it to PaintDisc, which paints and stores it.
 * MatrixReadout later finds the cell under the pointer and combines the stored discs, the value
 * grid and the same scale. The two derived windows differ in what their columns stand for, in the
 * settings they read and in their keys.
 */
#include "analysis/wavefront/MapMatrix.h"

#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"

namespace {

// Six rows of fields, five focus columns or six of wavelengths; the
// discs' column centres stand 25 units right of the matrix's.
constexpr int MaxRows = 6, MaxWavelengthColumns = 6, ColumnOffset = 25;

}  // namespace

TMapMatrixWindow::TMapMatrixWindow(const std::string& className, TFrameHost& host)
    : TPlotterWindow(WindowDescriptorOf(className), host)
{
}

// Must run before DiscGeometry or PaintDisc in each drawing, because both rely on the size and
// scale set here. Otherwise discs of the last drawing would remain in the list and the value grid.
void TMapMatrixWindow::BeginMatrix(int rows, int columns, int sizeCount)
{
    values_.Clear();
    discs_.clear();
    matrix_ = CellMatrix(rows, columns, MaxRows, MaxWavelengthColumns, ColumnOffset);
    // The caller chooses which count decides the size: the rows in the through-focus window, the
    // columns in the matrix window.
    mapSize_ = sizeCount <= 4 ? 64 : 32;
    // Depends on mapSize_ from the line above: an EPD of 10 gives 6.4 units per mm for large discs
    // and 3.2 for small ones.
    mapScale_ = Div(static_cast<double>(mapSize_), Design().EPD);
    Globals.Progress = 0;
    ShowProgress();
}

TMapPanelGeometry TMapMatrixWindow::DiscGeometry(TPoint centre) const
{
    // Half the disc; the offsets below are measured from it. For a 64 unit disc the bar begins 52
    // units left of the centre, the labels 87 units left, and the outline has radius 37.
    const double d = mapSize_ / 2.0;
    TMapPanelGeometry g;
    g.X0 = centre.X;
    g.Y0 = centre.Y;
    g.Scale = mapScale_;
    g.HalfSize = 1.5;
    g.Divisions = 100;
    // MatrixReadout tests the bar with the same offsets, 20 to 10 units left of the disc's edge;
    // change both together.
    g.BarX = centre.X - d - 20;
    g.BarY0 = centre.Y - d;
    g.BarWidth = 10;
    g.BarSteps = mapSize_;
    g.MinLabelX = g.MaxLabelX = centre.X - d - 55;
    g.MinLabelY = centre.Y - d;
    g.MaxLabelY = centre.Y + d;
    g.LabelSize = 3.5;
    g.Outline = d + 5;
    return g;
}

void TMapMatrixWindow::PaintDisc(TPantoGraph& plot, TDisc disc, const TMapPanelSettings& s)
{
    PaintMapPanel(plot, &values_, disc.Panel, DiscGeometry(disc.Centre), s,
                  GetWavelengthColor(disc.Wavelength, Design(), false), PlotInk());
    // The move comes last because painting still needs the panel. The list takes over the disc
    // with its point and OPD data for the read-out and for Discs().
    discs_.push_back(std::move(disc));
}

void TMapMatrixWindow::DrawFieldValueLabels(TPantoGraph& info)
{
    info.StrokeText("FIELD :", clBlack, 10, 70, 6, 0);
    info.StrokeText("RMS WF:", clBlack, 10, 60, 6, 0);
    info.StrokeText("PTV WF:", clBlack, 10, 50, 6, 0);
}

void TMapMatrixWindow::DrawFieldValues(TPantoGraph& info, const TDisc& disc)
{
    // One column of text per matrix row: row 1 stands at x = 100, row 6 at 475. The heights match
    // those of the labels.
    const double x = 75.0 * disc.Row + 25;
    // The stored index counts from 0, the printed number from 1.
    info.StrokeText(std::to_string(disc.Field + 1), clBlack, x, 70, 6, 0);
    info.StrokeText(FormatReal(5, 3, disc.Panel.Rms), clBlack, x, 60, 6, 0);
    info.StrokeText(FormatReal(5, 3, disc.Panel.Ptv), clBlack, x, 50, 6, 0);
}

std::optional<std::string> TMapMatrixWindow::MatrixReadout(int x, int y, bool inverse)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const TMatrixCell cell = matrix_.CellAt(wx, wy);
    const TPoint c = matrix_.Centre(cell.Column, cell.Row);
    // A disc's PTV and least OPD; between the discs those of the last one.
    for (const TDisc& disc : discs_)
        if (disc.Row == cell.Row && disc.Column == cell.Column) {
            // The loop does not stop at the first match: when discs of several wavelengths share a
            // cell, the one painted last, which lies on top, supplies the values.
            readoutPtv_ = disc.Panel.Ptv;
            readoutMin_ = disc.Panel.Extremes.Min;
        }
    const double d = mapSize_ / 2.0;
    // This tests the square around the disc, so its corners give X and Y but find no OPD in the
    // grid.
    const bool overDisc = std::fabs(wx - c.X) < d && std::fabs(wy - c.Y) < d;
    const bool overBar = wx > c.X - d - 20 && wx < c.X - d - 10 && wy > c.Y - d && wy < c.Y + d;
    if (!overDisc && !overBar) return NumberedCaption();
    try {
        std::vector<std::string> values;
        if (overDisc) {
            // Distance from the cell's centre over the scale: 16 units at 6.4 units per mm is 2.5
            // mm.
            values.push_back("X=" + FloatToStrFixed(Div(wx - c.X, mapScale_), 4, 4) + " [mm]");
            values.push_back("Y=" + FloatToStrFixed(Div(wy - c.Y, mapScale_), 4, 4) + " [mm]");
        }
        if (const std::optional<double> t = values_.At(wx, wy))
            values.push_back("Wa=" + FloatToStrFixed(OpdOfFraction(*t, readoutPtv_, readoutMin_, inverse), 4, 4) +
                             " [waves]");
        if (values.empty()) return NumberedCaption();
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

TMultiWF::TMultiWF(TFrameHost& host) : TMapMatrixWindow("TFrmMultiWF", host) {}

// Wavelengths form the outer loop, so discs of a further wavelength are painted over those of the
// one before in the same cells.
void TMultiWF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    const int fields = d.GetActiveFieldCount();
    BeginMatrix(fields, FocusColumns, std::min(fields, MaxRows));
    const double range = Cfg.MWFddmax, f0 = d.GetBFL();
    std::vector<double> bfls;
    // The image planes are worked out once, before any tracing, from the focus the design has now.
    // A range of 1 gives offsets of -1, -0.5, 0, 0.5 and 1.
    for (int c = 1; c <= FocusColumns; ++c) bfls.push_back(f0 + ColumnDefocus(c, range));
    const TMapPanelSettings settings{Cfg.MWFPalette, Cfg.MWFInvScaling, Cfg.MWFShowLimit};
    int done = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        int row = 0;
        ForActiveFields(d, [&](int32_t field) {
            // Fields beyond the last row are skipped. The return leaves only this callback, so the
            // loop itself goes on; row restarts at 0 for each wavelength.
            if (++row > Matrix().Rows) return;
            SetFieldPoint(field, d);
            // One call yields the panels of the whole row in the order of bfls, so column c takes
            // element c - 1. The field set just above applies to all of them.
            std::vector<TMapPanel> panels = MapPanelsAtFoci(d, wl, 100, bfls);
            for (int c = 1; c <= FocusColumns; ++c) {
                // The values are positional and must follow the member order of TDisc. The panel
                // is moved out, so each element of panels can be used only once.
                TDisc disc{row, c, field, wl, bfls[static_cast<size_t>(c - 1)], Matrix().Centre(c, row),
                           std::move(panels[static_cast<size_t>(c - 1)])};
                // Column 3 is the one at zero defocus. The values are taken before the next line
                // moves the disc away.
                if (c == 3) DrawFieldValues(v.Info, disc);
                PaintDisc(v.Plot, std::move(disc), settings);
                Globals.Progress = static_cast<float>(++done) / static_cast<float>(FocusColumns * fields);
                ShowProgress();
            }
            DrawRowLabel(v.Label, Matrix(), row, d.Fields.GetItem(field)->GetFieldText());
            LetMessagesRun();
        });
    });
    EndProgress();
    DrawDefocusColumnLabels(v.Label, Matrix(), range);
    // The legend has room for two wavelengths.
    DrawWavelengthLegend(v.Label, nullptr, d, 2);
    TPantoGraph& info = v.Info;
    DrawFieldValueLabels(info);
    // The factor 1000 turns the range into the printed unit, so a range of 1 reads 1000 mc.
    info.StrokeText("Delta Focus: " + Trim(FormatRealDefault(range * 1000)) + " mc", clBlack, 175, 35, 6, 0);
    info.StrokeText("RMS and PTV are calculated", clBlack, 175, 25, 6, 0);
    info.StrokeText("for the primary wavelength", clBlack, 175, 15, 6, 0);
    info.StrokeText(d.GetPrimaryWavelengthText(), clBlack, 175, 5, 6, 0);
    info.StrokeText("and zero defocus", clBlack, 265, 5, 6, 0);
}

bool TMultiWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home:
        Cfg.MWFddmax = 1.0f;
        Cfg.MWFShowFrame = false;
        Cfg.RayPattern = 0;
        return true;
    // Here the arrow keys change the defocus range of the columns in the settings, while in the
    // matrix window they shift the design's focus.
    case TPlotKey::Left: Cfg.MWFddmax -= 0.05f; return true;
    case TPlotKey::Right: Cfg.MWFddmax += 0.05f; return true;
    case TPlotKey::Insert: Cfg.Vignetting = true; return true;
    case TPlotKey::Delete: Cfg.Vignetting = false; return true;
    // These four keys are reported as handled but change nothing.
    case TPlotKey::Back:
    case TPlotKey::Space:
    case TPlotKey::Up:
    case TPlotKey::Down: return true;
    default: return false;
    }
}

// The shared read-out needs the inverse flag of this window's own settings to turn a colour
// fraction back into waves.
std::optional<std::string> TMultiWF::Readout(int x, int y) { return MatrixReadout(x, y, Cfg.MWFInvScaling); }

TMatrixWF::TMatrixWF(TFrameHost& host) : TMapMatrixWindow("TFrmMatrixWF", host) {}

// Each cell is traced on its own, since field or wavelength differs from cell to cell while the
// image plane stays the same.
void TMatrixWF::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    const int fields = d.GetActiveFieldCount(), wavelengths = d.GetActiveWavelengthCount();
    BeginMatrix(fields, wavelengths, std::min(wavelengths, MaxWavelengthColumns));
    const TMapPanelSettings settings{Cfg.XWFPalette, Cfg.XWFInvScaling, Cfg.XWFShowLimit};
    const int32_t primary = d.GetPrimaryWLIndex();
    int done = 0, row = 0;
    ForActiveFields(d, [&](int32_t field) {
        if (++row > Matrix().Rows) return;
        SetFieldPoint(field, d);
        int column = 0;
        ForActiveWavelengths(d, [&](int32_t wl) {
            // Wavelengths beyond the last column are skipped for this row; column starts again at
            // 0 for the next field.
            if (++column > Matrix().Columns) return;
            const TPoint c = Matrix().Centre(column, row);
            TDisc disc{row, column, field, wl, d.GetBFL(), c, ComputeMapPanel(d, wl, 100)};
            // A field gets its RMS and PTV text only if the primary wavelength is active and has a
            // column. This must precede PaintDisc, which takes the disc over.
            if (wl == primary) DrawFieldValues(v.Info, disc);
            PaintDisc(v.Plot, std::move(disc), settings);
            // The labels are drawn with the last row only, so each column is labelled once.
            if (row == Matrix().Rows)
                DrawColumnLabel(v.Label, Matrix(), column, d.Wavelengths.GetItem(wl)->GetValueText(), 80, 3.5);
            Globals.Progress = static_cast<float>(++done) / static_cast<float>(fields * wavelengths);
            ShowProgress();
            LetMessagesRun();
        });
        DrawRowLabel(v.Label, Matrix(), row, d.Fields.GetItem(field)->GetFieldText());
        LetMessagesRun();
    });
    EndProgress();
    DrawWavelengthLegend(v.Label, nullptr, d, Matrix().Columns + 2);
    TPantoGraph& info = v.Info;
    DrawFieldValueLabels(info);
    info.StrokeText("RMS and PTV are calculated", clBlack, 175, 35, 6, 0);
    info.StrokeText("for the primary wavelength", clBlack, 175, 25, 6, 0);
    info.StrokeText(d.GetPrimaryWavelengthText(), clBlack, 235, 15, 6, 0);
}

bool TMatrixWF::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home:
        Cfg.XWFPalette = paletteGray;
        Cfg.XWFInvScaling = false;
        return true;
    case TPlotKey::Left: Design().ShiftFocusMinus(0.05); return true;
    case TPlotKey::Right: Design().ShiftFocusPlus(0.05); return true;
    case TPlotKey::Space:
        // Wraps to palette 0 after paletteRainbow.
        Cfg.XWFPalette = static_cast<uint8_t>(Cfg.XWFPalette >= paletteRainbow ? 0 : Cfg.XWFPalette + 1);
        return true;
    case TPlotKey::Back: Cfg.XWFInvScaling = !Cfg.XWFInvScaling; return true;
    default: return false;
    }
}

std::optional<std::string> TMatrixWF::Readout(int x, int y) { return MatrixReadout(x, y, Cfg.XWFInvScaling); }
