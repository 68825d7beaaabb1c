/*
 * Fits the shown series, draws their profiles with a table of statistics, and writes them as text
 * or CSV rows. Compute has to run before Paint, because it fills results_, scale_ and ky_, which
 * Paint only reads. The exports do not use these stored results: they fit each shown series again
 * from the current readings. Series are numbered from 1, so element 0 of results_ stays unused.
 */
#include "mirrortest/SinnottMirrorProfil.h"

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "core/Settings.h"
#include "optics/plots/CurveGrid.h"

namespace {

constexpr int SeriesCount = 5;

const TSerieRec& Serie(int n) { return Globals.Series[static_cast<size_t>(n)]; }

// The rows of an export: the profile every 5 mm of each shown series, or
// the series' note, in the cells joined by sep.
std::vector<std::string> ProfileRows(const TMirrorSpec& mirror, const std::string& sep)
{
    std::vector<std::string> rows;
    for (int n = 1; n <= SeriesCount; ++n) {
        if (!Serie(n).Show) continue;
        const TSinnottFit fit = FitProfile(mirror, Serie(n));
        rows.push_back("Zone" + (sep == ";" ? sep : std::string(5, ' ')) + "Serie " + std::to_string(n));
        if (!fit.Fitted()) {
            rows.push_back(fit.Note);
        } else {
            rows.push_back(sep == ";" ? "[mm];[wave]" : "[mm]     [wave]");
            // The radius is raised before use, so the table starts at 5 mm rather than at the
            // centre and ends with one row beyond the rim: a radius Rm of 100 gives rows 5, 10,
            // ... 105.
            for (double r = 0; r <= mirror.Rm;) {
                r += 5;
                rows.push_back(FormatReal(6, 2, r) + sep + FormatReal(6, 3, fit.Height(r)));
            }
        }
        rows.emplace_back();
    }
    return rows;
}

}  // namespace

TSinnottMirrorProfil::TSinnottMirrorProfil(TFrameHost& host)
    : TReductionWindow(WindowDescriptorOf("TFrmSinnottMirrorProfil"), ReductionSettingsOf(TReduction::Sinnott), host)
{
}

TReductionAxes TSinnottMirrorProfil::Compute(const TMirrorSpec& mirror)
{
    std::vector<TSinnottFit> shown;
    for (int n = 1; n <= SeriesCount; ++n) {
        TSerieResult& r = results_[static_cast<size_t>(n)];
        // Cleared before the Show test, so that a series switched off since the last drawing does
        // not keep its old fit.
        r = {};
        if (!Serie(n).Show) continue;
        r.Shown = true;
        r.Fit = FitProfile(mirror, Serie(n));
        if (r.Fit.Fitted()) r.Statistics = ProfileStatistics(r.Fit, mirror.Rm);
        // Series without a fit go in too; ProfileScale passes over them.
        shown.push_back(r.Fit);
    }
    scale_ = ProfileScale(Cfg.SMRPScale, shown, mirror.Rm);
    const TReductionAxes a = ProfileAxes(mirror.Rm, scale_);
    ky_ = a.Ky;
    return a;
}

void TSinnottMirrorProfil::Paint(TPlotterViews& v, const TMirrorSpec& mirror)
{
    DrawDiffractionLimit(v, ky_);
    // The rim lies 640 units from the centre, whatever the mirror's size.
    const double kx = 640 / mirror.Rm;
    for (int n = 1; n <= SeriesCount; ++n) {
        const TSerieResult& r = results_[static_cast<size_t>(n)];
        if (!r.Shown || !r.Fit.Fitted()) continue;
        v.Plot.SetPenColor(GetCurveColor(n));
        v.Plot.MoveTo2D(0, 210);
        // Starts from the pen position set at the centre, where the height is 0, and draws to the
        // first step beyond the rim.
        for (double z = 0; z <= mirror.Rm;) {
            z += 0.1;
            v.Plot.LineTo2D(PlotUnit(kx * z), 210 - PlotUnit(ky_ * r.Fit.Height(z)));
        }
    }
    TPantoGraph& info = v.Info;
    info.StrokeText("Surface Error [wave]", clBlack, 350, 75, 6, 0);
    info.StrokeText("RMS", clBlack, 600, 75, 6, 0);
    info.StrokeText("PTV", clBlack, 700, 75, 6, 0);
    info.StrokeText("SR", clBlack, 800, 75, 6, 0);
    for (int n = 1; n <= SeriesCount; ++n) {
        const TSerieResult& r = results_[static_cast<size_t>(n)];
        if (!r.Shown) continue;
        DrawSerieName(info, n);
        const TColor color = GetCurveColor(n);
        const double y = 75 - 10 * n;
        // The note takes the place of the three numbers, since Statistics was not computed for
        // this series.
        if (!r.Fit.Fitted()) {
            info.StrokeText(r.Fit.Note, color, 600, y, 6, 0);
            continue;
        }
        info.StrokeText(FormatReal(5, 3, r.Statistics.Rms), color, 600, y, 6, 0);
        info.StrokeText(FormatReal(5, 3, r.Statistics.Ptv), color, 700, y, 6, 0);
        info.StrokeText(FormatReal(5, 3, r.Statistics.Strehl), color, 800, y, 6, 0);
    }
}

std::vector<std::string> TSinnottMirrorProfil::TextRows(const TMirrorSpec& mirror)
{
    std::vector<std::string> rows = ProfileRows(mirror, "   ");
    rows.push_back(AllLengthsInMm);
    rows.emplace_back();
    return rows;
}

std::vector<std::string> TSinnottMirrorProfil::CsvRows(const TMirrorSpec& mirror) { return ProfileRows(mirror, ";"); }

bool SinnottScaleKey(TPlotKey key)
{
    float& scale = Cfg.SMRPScale;
    // Either key turns a setting of 0, with which the scale follows the fits, into a fixed scale:
    // Up makes it 0.05 and Down 0.025, which ProfileScale doubles to a plot height of 0.1 or 0.05
    // waves.
    switch (key) {
    case TPlotKey::Up: scale = scale <= 0.05f ? 0.05f : scale - 0.025f; return true;
    case TPlotKey::Down: scale += 0.025f; return true;
    default: return false;
    }
}

bool TSinnottMirrorProfil::ReductionKey(TPlotKey key) { return SinnottScaleKey(key); }
