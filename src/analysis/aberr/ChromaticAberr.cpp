/*
 * Computes how far the focus of three pupil zones moves with wavelength and presents the stored
 * curves as plot, table, text and CSV. Compute does the tracing on a copy of the design and leaves
 * the curves, labels, texts and axis range in members; the output methods build on these, so they
 * show the state of the last Compute. Inside Compute the order matters: the sample wavelengths
 * join the copy first, then the reference focus is set, the chief ray traced, and the zones
 * searched against both. The rays are chosen through the global RaySampling, not through
 * arguments.
 */
#include "analysis/aberr/ChromaticAberr.h"

#include <memory>

#include "analysis/aberr/AberrScale.h"
#include "analysis/frame/FrameTexts.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FocusServices.h"
#include "optics/common/KeepValue.h"
#include "optics/common/PlotColors.h"
#include "optics/common/ZoneFocus.h"
#include "optics/plots/CurveGrid.h"

namespace {

using A = TAberrKeyAction;
using K = TPlotKey;

constexpr TAberrKey ChrAberrKeys[] = {{K::Home, A::Home},       {K::Right, A::ScaleUp},    {K::Left, A::ScaleDown},
                                      {K::Insert, A::DashesOn}, {K::Delete, A::DashesOff}, {K::Back, A::ToggleUnit},
                                      {K::Space, A::ToggleMax}};

constexpr int ColumnStep = 40;  // pixels from one column of the report's table to the next
constexpr double HalfBracket = 100;  // mm either side of the reference focus

// The sample wavelengths (nm) from the first, each step further, summed in
// single precision.
std::vector<float> SampleWavelengths(float first, float step)
{
    std::vector<float> l;
    float lambda = first;
    for (int k = 0; k < ChrSampleCount; ++k) {
        l.push_back(lambda);
        // Each sample builds on the rounded one before it, so the last may differ from the end of
        // the range by a few rounding steps.
        lambda += step;
    }
    return l;
}

// The sample wavelengths appended to the design's list (neither active nor
// used) and the indices of every surface filled for them by the design's
// own rule; a glass found in no catalogue and no model glass becomes air
// first, so that no sample asks for it again. The slot of the first sample.
int32_t AddSampleWavelengths(TDsgDataObj& d, const std::vector<float>& lambdas)
{
    // This changes the glass names of the design passed in, so the caller must hand over a copy.
    // Blank names, mirrors and numeric model glasses skip the catalogue lookup.
    for (int32_t i = 0; i < d.Surfaces.Count(); ++i) {
        TSurfDataObj& s = *d.Surfaces.GetItem(i);
        if (s.Glass.empty() || s.Glass == MirrorGlass || IsNumericVariant(Trim(s.Glass))) continue;
        if (d.FindGlass(s.Glass)->Found == 0) s.Glass.clear();
    }
    // Taken before the first Add, so that sample k is found at slot first + k.
    const int32_t first = d.Wavelengths.Count();
    for (const float lambda : lambdas) {
        auto w = std::make_unique<TWLDataObj>();
        w->Active = w->Used = 0;
        // The samples are in nm and the design's list is in micrometres: 550 becomes 0.55.
        w->Value = lambda / 1000.0;
        d.Wavelengths.Add(std::move(w));
    }
    // Runs once after the whole loop, because the new slots have no indices to trace with until
    // then.
    d.UpdateRefractiveIndices();
    return first;
}

}  // namespace

TChrAberr::TChrAberr(TFrameHost& host) : TAberrWindow("TFrmChrAberr", host, ChrAberrScale, ChrAberrKeys) {}

void TChrAberr::Compute()
{
    results_ = {};
    zoneLabels_ = {};
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    // The texts and colours for the report are read before the copy gets its extra wavelengths and
    // its new focus, so they describe the design as the user has it.
    bflText_ = d.GetBFLText();
    halfEPD_ = d.EPD / 2;
    const int32_t primary = d.GetPrimaryWLIndex();
    primaryText_ = d.GetPrimaryWavelengthText();
    primaryColor_ = GetWavelengthColor(primary, d, false);
    fieldText_ = TFLDDataObj().GetFieldText();  // on axis
    // With no active wavelength there is no range to sample. The results stay empty, RowCount
    // gives 0 and PaintTable draws nothing.
    if (d.GetActiveWavelengthCount() == 0) return;

    wls_ = static_cast<float>(d.GetMinActiveWavelength());
    wle_ = static_cast<float>(d.GetMaxActiveWavelength());
    // 21 samples have 20 steps between them, so this divisor must change together with
    // ChrSampleCount. A range of 486 to 656 nm gives steps of 8.5 nm.
    const float step = (wle_ - wls_) / 20;
    // A single active wavelength would give an axis of zero length; widening by 0.001 nm each way
    // keeps Picture's ArgRange above zero.
    if (wls_ == wle_) {
        wls_ -= 0.001f;
        wle_ += 0.001f;
    }
    Cfg.WLs = wls_;
    Cfg.WLe = wle_;
    const std::vector<float> lambdas = SampleWavelengths(wls_, step);
    const int32_t firstSlot = AddSampleWavelengths(d, lambdas);

    // The common reference: the design's own paraxial focus at its primary wavelength.
    reference_ = SetParaxialFocus(primary, d);
    TRaySampling& rs = RaySampling;
    // The guards are created before the first write to RaySampling, since the values set below are
    // meant for this computation alone.
    const TKeepValue<float> radius(rs.PupilRadius), angle(rs.PupilAngle);
    const TFieldPointKept field;
    rs.FieldX = rs.FieldY = 0;
    rs.PupilAngle = 0;
    rs.PupilRadius = 0;
    double xc = 0, yc = 0;
    // The chief ray needs pupil radius 0, so it is traced before the loop sets the zone heights.
    // Its one image height yc serves all 63 searches, three zones by 21 samples.
    TraceChiefRay(primary, d, xc, yc);
    for (int c = 0; c < ChrZoneCount; ++c) {
        // The factor applies to the full pupil diameter: with an EPD of 20 mm the zones lie at 5,
        // 7.5 and 10 mm, the last being the pupil's edge.
        const double h = d.EPD * (0.25 + 0.125 * c);
        rs.PupilRadius = static_cast<float>(h);
        TWavelengthCurve curve;
        curve.Wavelength = c;  // the pens: solid, dashed, dotted
        curve.Color = GetCurveColor(c + 1);
        zoneLabels_[static_cast<size_t>(c)] = curve.NmText = FormatReal(5, 2, h);
        for (int k = 0; k < ChrSampleCount; ++k) {
            std::optional<double> focus;
            try {
                // The search may fail in two ways, by returning no value or by throwing
                // EMathError; both end as an empty focus, and the loop goes on with the next
                // wavelength.
                focus = FocusZone(firstSlot + k, d, yc, reference_, HalfBracket);
            } catch (const EMathError&) {
                focus.reset();  // the zone's ray misses a surface or is reflected totally
            }
            // A missing focus gives a shift of 0, which looks like a perfect focus. Only the
            // sample's last member tells the two apart, so it must be checked before the shift is
            // used.
            const float shift = static_cast<float>(focus.value_or(reference_) - reference_);
            curve.Samples.push_back({lambdas[static_cast<size_t>(k)], shift, focus.has_value()});
        }
        results_.Add(std::move(curve));
    }
}

TCurvePicture TChrAberr::Picture() const
{
    TCurvePicture p;
    p.XAxisTitle = XAxisTitle();
    p.YAxisTitle = "Lambda [nm]";
    p.SubTitle = "Entrance Pupil Height " + FloatToStrFixed(halfEPD_, 4, 2) + " [mm]";
    // Range and origin go together: the axis starts at wls_ and ends at wle_, and ReadoutParts
    // adds the same origin back.
    p.ArgRange = wle_ - wls_;
    p.ArgOrigin = wls_;
    p.LegendUnit = " mm";
    p.UseDashes = Cfg.UseDashes;
    p.ReportTitle = "Chromatic Aberration Report";
    p.ReportLines = {{90, "Aberration Type", "Longitudinal", std::nullopt},
                     {100, "Primary WL", primaryText_, primaryColor_},
                     {110, "Half Field Angle", fieldText_, std::nullopt},
                     {120, "Back Focal Length", bflText_, std::nullopt}};
    p.ShowTable = Cfg.ShowTable;
    // The lambda holds a plain pointer to this window, so the picture must not outlive it; Paint
    // uses it up within one call.
    p.OwnTable = [this](DeviceCanvas& canvas) { PaintTable(canvas); };
    return p;
}

void TChrAberr::Paint(DeviceCanvas& canvas) { PaintCurves(canvas, Picture()); }

// The zones' line samples (with dashes), heads and one row per wavelength,
// in the report panel.
void TChrAberr::PaintTable(DeviceCanvas& canvas) const
{
    if (RowCount() == 0) return;
    // Kept because the column heads are given the curves' colours, while the texts after them go
    // back to this one.
    const TColor text = canvas.Font.Color;
    std::vector<TReportColumn> heads;
    for (int c = 1; c <= ChrZoneCount; ++c) {
        const TWavelengthCurve& curve = results_.Curves[static_cast<size_t>(c - 1)];
        if (Cfg.UseDashes) {
            canvas.Pen.Color = curve.Color;
            canvas.Pen.Style = CurvePenStyle(curve.Wavelength);
            // Each dash sample is 25 pixels long in a column of 40: the first runs from 160 to
            // 185, the second from 200 to 225.
            canvas.MoveTo(120 + ColumnStep * c, 140);
            canvas.LineTo(145 + ColumnStep * c, 140);
        }
        heads.push_back({zoneLabels_[static_cast<size_t>(c - 1)] + "mm", curve.Color});
    }
    canvas.Pen.Style = TPenStyle::Solid;
    DrawColumnHeads(canvas, 145, heads, 110, 42, "Height");
    canvas.Font.Color = text;
    canvas.TextOut(ReportLabelX, 155, "WL [nm]");
    canvas.TextOut(195, 155, XAxisTitle());
    DrawTableRows(canvas, results_, ListedRows(1, static_cast<int>(RowCount()), 1), 155, 6, 110, ColumnStep,
                  [&](const TCurveSample& s) { return TableCell(s, 1); });
}

size_t TChrAberr::RowCount() const
{
    // Anything but a full set of three curves counts as no rows. The first curve can stand for the
    // others because Compute gives every zone one sample per wavelength, gaps included.
    return results_.Curves.size() == ChrZoneCount ? results_.Curves.front().Samples.size() : 0;
}

std::vector<std::string> TChrAberr::ReadoutParts(int x, int y)
{
    const auto [h, v] = ReadoutValues(x, y);
    // The vertical value is counted from the bottom of the axis, so 50 on an axis starting at 486
    // nm reads as 536 nm.
    return {AberrationReadout(h, 1, " "), "WL=" + FloatToStrFixed(v + wls_, 4, 2) + " [nm]"};
}

std::string TChrAberr::BuildTextTable()
{
    const auto& z = zoneLabels_;
    std::vector<std::string> lines{"Chromatic Aberration Data", Globals.DesignTitle, "",
                                   "Back Focal Length   BFL = " + bflText_, "",
                                   "Lambda[nm]      " + z[0] + " mm          " + z[1] + " mm         " + z[2] + " mm"};
    for (std::string& row : CurveTextRows(results_)) lines.push_back(std::move(row));
    return TextViewText(std::move(lines));
}

std::vector<std::string> TChrAberr::CsvLines()
{
    const auto& z = zoneLabels_;
    std::vector<std::string> lines{Globals.DesignTitle + ", File: [" + Globals.DsgFileName + "]", "",
                                   "WL [nm] ; " + z[0] + " ; " + z[1] + " ; " + z[2]};
    for (std::string& row : CurveCsvRows(results_, " ; ", false)) lines.push_back(std::move(row));
    return lines;
}
