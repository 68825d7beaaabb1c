#include "analysis/aberr/AstigmFC.h"

#include <array>

#include "analysis/aberr/AberrScale.h"
#include "analysis/aberr/FieldSweep.h"
#include "analysis/frame/FrameTexts.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/MeritFunctions.h"
#include "optics/OptToolsState.h"
#include "optics/common/KeepValue.h"
#include "optics/plots/CurveGrid.h"

namespace {

using A = TAberrKeyAction;
using K = TPlotKey;

constexpr int ColumnStep = 40;  // pixels from one column of the report's table to the next

constexpr TAberrKey AstigmFCKeys[] = {{K::Home, A::Home},        {K::Up, A::ScaleDown},     {K::Down, A::ScaleUp},
                                      {K::Right, A::FocusPlus},  {K::Left, A::FocusMinus},  {K::Insert, A::DashesOn},
                                      {K::Delete, A::DashesOff}, {K::Back, A::ToggleUnit}, {K::Space, A::ToggleMax}};

// The three curves: the merit each focus minimises (for a field in y), the
// curve's name in the report's legend and the head of its column in the
// report's table. The tangential (meridional) section holds the field
// direction: the spread along it is least at the tangential focus, the
// spread across it at the sagittal one.
struct TAstigmCurve {
    TMeritKind Merit;
    const char* Legend;
    const char* TableHead;
    int TableHeadX;
};

constexpr std::array<TAstigmCurve, AstigmFCCurveCount> Curves{{
    {mkSpotX, "Sagittal Ast", "Sag", 160},
    {mkSpotY, "Tangential Ast.", "Tan", 200},
    {mkSpotRadius, "Field Curvature", "FC", 240},
}};

// The merit of curve c for the analysed field direction: with a field in
// x the spreads in x and y change roles.
TMeritKind CurveMerit(size_t c)
{
    const TMeritKind merit = Curves[c].Merit;
    if (Cfg.AnalysedField != 0) return merit;
    return merit == mkSpotX ? mkSpotY : merit == mkSpotY ? mkSpotX : merit;
}

// The autofocus ended on a step below its tolerance, or the merit was 0
// where it started.
bool Converged(const TFocusOutcome& outcome)
{
    return outcome.NoImprovement ? OptTools.MeritNominal == 0 : outcome.Converged;
}

}  // namespace

TAstigmFC::TAstigmFC(TFrameHost& host) : TAberrWindow("TFrmAstigmFC", host, AstigmFCScale, AstigmFCKeys) {}

void TAstigmFC::Compute()
{
    results_ = {};
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    bflText_ = d.GetBFLText();
    wavelengthText_.clear();
    wmax_ = d.GetMaxActiveFieldY();
    // One wavelength: the last active one (the dialog chooses one; a later
    // wavelength's curves would replace an earlier one's).
    int32_t wl = -1;
    ForActiveWavelengths(d, [&](int32_t i) { wl = i; });
    if (wl < 0) return;
    wavelengthText_ = d.Wavelengths.GetItem(wl)->GetValueNmText() + " nm";

    const TKeepValue<uint8_t> merit(Cfg.MeritFunction);
    const double b0 = d.GetBFL();
    const std::vector<float> angles = FieldSweepAngles(wmax_, AstigmFCSampleCount);
    const TFieldPointKept field;
    int searches = 0;
    for (int c = 0; c < AstigmFCCurveCount; ++c) {
        Cfg.MeritFunction = CurveMerit(static_cast<size_t>(c));
        d.SetBFL(b0);
        TWavelengthCurve curve;
        curve.Wavelength = c;  // the pens: solid, dashed, dotted
        curve.Color = GetCurveColor(c + 1);
        for (const float w : angles) {
            SetFieldAngle(w);
            TAstigmFocusSearch search;
            search.Curve = c + 1;
            search.FieldAngle = w;
            try {
                search.Focus = AutoFocusAtWavelength(wl, d, &search.Outcome);
                search.Converged = Converged(search.Outcome);
            } catch (const EMathError&) {
                search.Focus = d.GetBFL();  // the search put the focus back where it started
            }
            curve.Samples.push_back({w, static_cast<float>(search.Focus - b0), search.Converged});
            if (OnFocusSearch) OnFocusSearch(search);
            Globals.Progress = static_cast<float>(++searches) / (AstigmFCCurveCount * AstigmFCSampleCount);
            ShowProgress();
        }
        results_.Add(std::move(curve));
    }
    EndProgress();
}

TCurvePicture TAstigmFC::Picture() const
{
    TCurvePicture p;
    p.XAxisTitle = XAxisTitle();
    SetFieldSweepAxis(p, wmax_);
    p.ShowLegend = false;
    p.UseDashes = Cfg.UseDashes;
    p.ReportTitle = "Astigmatism and Field Curvature Report";
    p.ReportLines = {{90, "Aberration Type", "Longitudinal", std::nullopt},
                     {100, "Wavelength", wavelengthText_, std::nullopt},
                     {110, "Back Focal Length", bflText_, std::nullopt}};
    p.ShowTable = Cfg.ShowTable;
    p.OwnTable = [this](DeviceCanvas& canvas) { PaintTable(canvas); };
    return p;
}

void TAstigmFC::Paint(DeviceCanvas& canvas) { PaintCurves(canvas, Picture()); }

// The legend of the three curves with a line sample each, the heads and
// one row per field angle, in the report panel.
void TAstigmFC::PaintTable(DeviceCanvas& canvas) const
{
    if (results_.Curves.size() != Curves.size()) return;
    const TColor text = canvas.Font.Color;
    for (int c = 1; c <= AstigmFCCurveCount; ++c) {
        const TWavelengthCurve& curve = results_.Curves[static_cast<size_t>(c - 1)];
        canvas.Font.Color = curve.Color;
        canvas.TextOut(ReportLabelX, 140 + 10 * c, Curves[static_cast<size_t>(c - 1)].Legend);
        canvas.Pen.Color = curve.Color;
        canvas.Pen.Style = Cfg.UseDashes ? CurvePenStyle(curve.Wavelength) : TPenStyle::Solid;
        canvas.MoveTo(215, 145 + 10 * c);
        canvas.LineTo(240, 145 + 10 * c);
    }
    canvas.Pen.Style = TPenStyle::Solid;
    canvas.Font.Color = text;
    canvas.TextOut(ReportLabelX, 190, "w [deg]");
    for (const TAstigmCurve& c : Curves) canvas.TextOut(c.TableHeadX, 190, c.TableHead);
    DrawTableRows(canvas, results_, ListedRows(1, AstigmFCSampleCount, 1), 195, 5, 110, ColumnStep,
                  [&](const TCurveSample& s) { return TableCell(s, 2); });
}

std::vector<std::string> TAstigmFC::ReadoutParts(int x, int y)
{
    const auto [h, v] = ReadoutValues(x, y);
    return {AberrationReadout(h, 1, "  "), "w=" + FloatToStrFixed(v, 4, 2) + " [deg]"};
}

std::string TAstigmFC::BuildTextTable()
{
    std::vector<std::string> lines{"Astigmatism and Field Curvature Data",
                                   Globals.DesignTitle,
                                   "",
                                   "Back Focal Length   BFL = " + bflText_,
                                   "Wavelength          WL  = " + wavelengthText_,
                                   "",
                                   "Field [deg]      Sag               Tang           Field Curv."};
    for (std::string& row : CurveTextRows(results_)) lines.push_back(std::move(row));
    return TextViewText(std::move(lines));
}

std::vector<std::string> TAstigmFC::CsvLines()
{
    std::vector<std::string> lines{Globals.DesignTitle + ", File: [" + Globals.DsgFileName + "]", "",
                                   "Wavelength " + wavelengthText_, "Field [deg] ; Sag ; Tang ; FC", ""};
    for (std::string& row : CurveCsvRows(results_, " ; ", false)) lines.push_back(std::move(row));
    return lines;
}
