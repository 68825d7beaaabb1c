/*
 * Draws two MTF plots of one field point and wavelength, one against spatial frequency and one
 * against defocus, each with an optional table of values. In both windows Compute stores samples
 * and texts in members, and Picture later turns those members into curves, labels and report lines
 * without computing anything again. The curve, note and table helpers are templates, so the same
 * code serves both result types. Most keys only change Cfg, which the windows share apart from
 * their own frequency scales, so UseDashes switched in one window also shows in the other's next
 * picture.
 */
#include "analysis/energy/GeomMTFWindows.h"

#include <span>

#include "analysis/energy/EnergyTexts.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/plots/CurveGrid.h"

namespace {

using K = TPlotKey;
using W = TEnergyWindow;

// The keys of both windows on their frequency scale.
template <float TConfig::*Scale>
void ScaleUp(W&)
{
    // From 475 on the step lands on 500, so the key cannot take the scale past it: 450 gives 475,
    // 475 gives 500, and 500 stays.
    Cfg.*Scale = Cfg.*Scale >= 475 ? 500.0f : Cfg.*Scale + 25;
}

template <float TConfig::*Scale>
void ScaleDown(W&)
{
    // From the default 100 the presses give 75, 50 and 25 and then stay at 25, so they do not
    // reach 0. That matters because TGeomMTFWindow::Picture divides the plot width by its scale.
    Cfg.*Scale = Cfg.*Scale <= 25 ? 25.0f : Cfg.*Scale - 25;
}

// Only the scale belongs to one window; the other four settings reset here are common to both. The
// grid size and the focus keep their values.
template <float TConfig::*Scale>
void RestoreDefault(W&)
{
    Cfg.*Scale = 100;
    Cfg.UseGrid = false;
    Cfg.UseDashes = false;
    Cfg.GridType = 0;
    Cfg.RayPattern = 0;
}

void NextGridSize(W&)
{
    // The sizes go 15, 25, 35, 45 and back to 15. A size outside these four, such as 20, matches
    // neither branch and stays as it is.
    const int32_t n = Cfg.GridSize;
    if (n == 15 || n == 25 || n == 35) Cfg.GridSize = n + 10;
    else if (n == 45) Cfg.GridSize = 15;
}

// Runs through 0, 1, 2 and back to 0; a stored value above 2 also restarts at 0. The sum is an
// int, hence the cast back to uint8_t.
void NextRayPattern(W&) { Cfg.RayPattern = Cfg.RayPattern >= 2 ? 0 : static_cast<uint8_t>(Cfg.RayPattern + 1); }

// The keys both windows share; each adds its scale keys.
constexpr TWindowKey<W> SharedKeys[] = {{K::Back, NextGridSize},
                                        {K::Space, NextRayPattern},
                                        {K::End, [](W&) { Cfg.UseDashes = !Cfg.UseDashes; }},
                                        {K::Right, [](W& w) { w.ShiftFocus(0.05); }},
                                        {K::Left, [](W& w) { w.ShiftFocus(-0.05); }},
                                        {K::Insert, [](W&) { ToggleCurveGrid(); }},
                                        {K::Delete, [](W&) { NextCurveGridStyle(); }}};

// The scale is a template argument, so each instance is a plain function that fits a constexpr
// table and still changes just its own window's setting.
constexpr TWindowKey<W> GeomMTFKeys[] = {{K::Up, ScaleUp<&TConfig::GeomMTFScale>},
                                         {K::Down, ScaleDown<&TConfig::GeomMTFScale>},
                                         {K::Home, RestoreDefault<&TConfig::GeomMTFScale>}};

// Page Up and Page Down draw the picture anew.
constexpr TWindowKey<W> GeomTFMTFKeys[] = {{K::Up, ScaleUp<&TConfig::GeomTFMTFScale>},
                                           {K::Down, ScaleDown<&TConfig::GeomTFMTFScale>},
                                           {K::Home,
                                            [](W& w) {
                                                RestoreDefault<&TConfig::GeomTFMTFScale>(w);
                                                // The density is used through focus only, so the
                                                // common defaults leave it out and it is reset here.
                                                Cfg.MTFFocusDensity = 0;
                                            }},
                                           {K::PageUp, [](W&) {}},
                                           {K::PageDown, [](W&) {}}};

// The sagittal curve, solid, then the tangential one, dashed with UseDashes,
// through the samples with a value: one line for each run of them.
template <class Mtf>
void AddMtfCurves(TEnergyPicture& p, const Mtf& m, std::span<const float> x)
{
    // The two lists are filled side by side because each run opens a line in both, yet p.Curves
    // must hold all sagittal lines before the tangential ones.
    std::vector<TEnergyCurve> sag, tang;
    for (size_t k = 0; k < x.size(); ++k) {
        if (!m.HasValue(k)) continue;
        // A line starts at the first sample or after a gap, so a missing sample is not bridged.
        // With values at samples 0, 1, 3 and 4, sample 0 opens one line and sample 3 a second. The
        // test also guarantees that back() below has a line to refer to.
        if (k == 0 || !m.HasValue(k - 1)) {
            sag.push_back({GetCurveColor(2), TPenStyle::Solid, {}});
            tang.push_back({GetCurveColor(1), Cfg.UseDashes ? TPenStyle::Dash : TPenStyle::Solid, {}});
        }
        sag.back().Points.emplace_back(x[k], m.Sagittal[k]);
        tang.back().Points.emplace_back(x[k], m.Tangential[k]);
    }
    // This replaces whatever p.Curves held, so a caller that wants further curves has to add them
    // after this call.
    p.Curves = std::move(sag);
    for (TEnergyCurve& c : tang) p.Curves.push_back(std::move(c));
}

// The note on the samples without value, centred above the curve area.
void AddMtfNote(TEnergyPicture& p, const std::string& note)
{
    if (!note.empty()) p.TitleTexts.push_back({CWLeft + CWHalfWidth, CWTop - 18, note, std::nullopt, true});
}

// A table row: the first column, then the tangential value in curve
// colour 1 and the sagittal in colour 2, each FormatReal(6, decimals), or
// "n/a" for a sample without value.
template <class Mtf>
void AddMtfRow(std::vector<TPlacedText>& cells, int y, const std::string& first, const Mtf& m, size_t k,
               int decimals)
{
    // One test decides both columns: a sample has both values or neither. The "n/a" text is asked
    // for with the same width of 6 as the numbers.
    const bool value = m.HasValue(k);
    cells.push_back({ReportLabelX, y, first, std::nullopt});
    cells.push_back({155, y, value ? FormatReal(6, decimals, m.Tangential[k]) : NotAvailable(6), GetCurveColor(1)});
    cells.push_back({195, y, value ? FormatReal(6, decimals, m.Sagittal[k]) : NotAvailable(6), GetCurveColor(2)});
}

// The value columns start at 155 and 195, 40 pixels apart, so a cell of 37 leaves a gap of 3
// before the next.
constexpr int MtfColumnRoom = 37;  // pixels a cell of the MTF tables may take

}  // namespace

TGeomMTFWindow::TGeomMTFWindow(TFrameHost& host) : TEnergyWindow("TFrmGeomMTF", host) {}

void TGeomMTFWindow::Compute()
{
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    // Copied so that Picture keeps to the scale of this computation even if Cfg changes before the
    // next one.
    maxFrequency_ = Cfg.GeomMTFScale;
    bflText_ = copy->GetBFLText();
    // Without a result mtf_ is left alone, so the earlier samples stay available to the plot and
    // the text exports.
    if (std::optional<TGeomMtf> m = ComputeGeomMtf(*copy)) mtf_ = std::move(*m);
}

TEnergyPicture TGeomMTFWindow::Picture() const
{
    TEnergyPicture p;
    p.XAxisTitle = "Spatial Frequency [cycles/mm]";
    p.YAxisTitle = "Modulus of MTF";
    // Pixels per cycle/mm, chosen so that maxFrequency_ falls on the right edge: with 100, a
    // frequency of 50 lies at half the width. The vertical scale is the full height for a modulus
    // of 1.
    p.ScaleX = Div(static_cast<double>(CWWidth), static_cast<double>(maxFrequency_));
    p.ScaleY = CWHeight;
    p.ScaleLabels = CornerLabels("1.00");
    p.ScaleLabels.push_back({CWLeft + 100, CWTop + 175, FormatReal(4, 2, maxFrequency_ / 2), std::nullopt});
    p.ScaleLabels.push_back({CWLeft + 215, CWTop + 175, FormatReal(4, 2, maxFrequency_), std::nullopt});
    AddMtfCurves(p, mtf_, mtf_.Frequency);
    AddMtfNote(p, GeomMtfPlotNote(mtf_));
    p.ReportTitle = "Geometrical MTF Report";
    p.ReportLines = {{100, "Wavelength", mtf_.WavelengthText, std::nullopt},
                     {110, "Half Field", mtf_.FieldText, std::nullopt},
                     {130, "Back Focal Length", bflText_, std::nullopt}};
    // The table is stored as a function that captures this and reads mtf_ when it is called, so
    // the picture must not outlive the window.
    if (Cfg.ShowTable)
        p.Table = [this](DeviceCanvas& canvas) {
            canvas.TextOut(ReportLabelX, 150, "Freq       Tang MTF Sag MTF");
            std::vector<TPlacedText> cells;
            // Every sample gets a row, 10 pixels apart: sample 0 at 165, sample 1 at 175, below
            // the heading at 150.
            for (size_t k = 0; k < GeomMtfSamples; ++k)
                AddMtfRow(cells, 165 + 10 * static_cast<int>(k), FormatReal(6, 2, mtf_.Frequency[k]), mtf_, k, 2);
            PaintTableCells(canvas, cells, MtfColumnRoom);
        };
    return p;
}

void TGeomMTFWindow::Paint(DeviceCanvas& canvas)
{
    PaintPicture(canvas, [this] { return Picture(); });
}

std::vector<std::string> TGeomMTFWindow::ReadoutParts(int x, int y)
{
    return {"Freq=" + FloatToStrFixed(ReadoutX(x), 4, 2) + " [cycles/mm]", "MTF=" + FloatToStrFixed(ReadoutY(y), 4, 2)};
}

bool TGeomMTFWindow::HandleKey(TPlotKey key)
{
    // The window's own keys are tried first, and the shared ones only if that returns false, so an
    // own entry would win over a shared one for the same key.
    return RunKey<W>(GeomMTFKeys, key, *this) || RunKey<W>(SharedKeys, key, *this);
}

TGeomTFMTFWindow::TGeomTFMTFWindow(TFrameHost& host) : TEnergyWindow("TFrmGeomTFMTF", host) {}

void TGeomTFMTFWindow::Compute()
{
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    // Held in a local until the sweep has succeeded, so that the stored texts always belong to the
    // stored sweep.
    const TEnergyDesignTexts texts = DesignTexts(*copy, false);
    std::optional<TThroughFocusMtf> m = ComputeThroughFocusMtf(*copy, Progress());
    // Stands before the test for a result so that the progress display also ends when the sweep
    // returns none.
    EndProgress();
    if (!m) return;
    tf_ = std::move(*m);
    fieldText_ = texts.FieldText;
    bflText_ = texts.BFLText;
}

TEnergyPicture TGeomTFMTFWindow::Picture() const
{
    TEnergyPicture p;
    p.XAxisTitle = "Defocus[mm]";
    p.YAxisTitle = "Modulus of MTF";
    p.XOrigin = CWLeft + CWHalfWidth;
    // Defocus 0 lies in the middle and Range spans half the width. With a Range of 0.2, a defocus
    // of -0.1 falls a quarter of the full width left of the middle.
    p.ScaleX = Div(static_cast<double>(CWHalfWidth), static_cast<double>(tf_.Range));
    p.ScaleY = CWHeight;
    // The sweep's own back focal distances under the ends and the middle.
    const std::array<std::string, 3> labels = ThroughFocusMtfAxisLabels(tf_);
    const int y = EnergyPlotBottom + 5;
    p.ScaleLabels = {LeftLabel(CWTop - 5, "1.00"),
                     LeftLabel(CWTop + 160, "0"),
                     {CWLeft - 10, y, labels[0], std::nullopt},
                     {CWLeft + CWHalfWidth, y, labels[1], std::nullopt, true},
                     {CWLeft + CWWidth - 15, y, labels[2], std::nullopt}};
    AddMtfCurves(p, tf_, tf_.Defocus);
    AddMtfNote(p, ThroughFocusMtfPlotNote(tf_));
    p.ReportTitle = "Geometrical TF MTF Report";
    p.ReportLines = {{90, "Wavelength", tf_.WavelengthText, std::nullopt},
                     {100, "Half Field", fieldText_, std::nullopt},
                     {110, "Back Focal Length", bflText_, std::nullopt},
                     {130, "Spatial Frequency", FormatReal(6, 1, tf_.MaxFrequency) + " [c/mm]", std::nullopt}};
    if (Cfg.ShowTable)
        p.Table = [this](DeviceCanvas& canvas) {
            canvas.TextOut(ReportLabelX, 150, "dd[mm]  Tang MTF Sag MTF");
            std::vector<TPlacedText> cells;
            // Only the samples picked by ListedCurveRows are printed, not the whole sweep. Sample
            // counts from 1, hence the - 1 for the index, and Row sets the height: row 1 stands at
            // 165.
            for (const TListedRow& r : ListedCurveRows(tf_.Intervals, tf_.ListStep)) {
                const auto k = static_cast<size_t>(r.Sample - 1);
                AddMtfRow(cells, 155 + 10 * r.Row, FormatReal(6, 2, tf_.Defocus[k]), tf_, k, 4);
            }
            PaintTableCells(canvas, cells, MtfColumnRoom);
        };
    return p;
}

void TGeomTFMTFWindow::Paint(DeviceCanvas& canvas)
{
    PaintPicture(canvas, [this] { return Picture(); });
}

std::vector<std::string> TGeomTFMTFWindow::ReadoutParts(int x, int y)
{
    return {"Defocus=" + FloatToStrFixed(ReadoutX(x), 4, 2), "MTF=" + FloatToStrFixed(ReadoutY(y), 4, 2)};
}

bool TGeomTFMTFWindow::HandleKey(TPlotKey key)
{
    return RunKey<W>(GeomTFMTFKeys, key, *this) || RunKey<W>(SharedKeys, key, *this);
}
