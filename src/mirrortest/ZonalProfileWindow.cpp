/*
 * Draws and exports the zonal profiles for both reductions; the two small classes at the end
 * differ in their scale rule and keys. Compute must run before Paint: it fills the Profile fields
 * of the global series, then derives the scale and ky_, by which Paint places its points. The
 * exports run the reduction again themselves, so they don't depend on an earlier drawing.
 */
#include "mirrortest/ZonalProfileWindow.h"

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "core/Settings.h"
#include "optics/common/MirrorSeries.h"
#include "optics/plots/CurveGrid.h"

namespace {

constexpr int SeriesCount = 5;
constexpr size_t ZoneCount = 50;

const TSerieRec& Serie(int n) { return Globals.Series[static_cast<size_t>(n)]; }

// The rows of an export: the profile of every series with data at the
// zones of series 1, in cells of the width given and ended by sep; a
// series without a zone in a row has an empty cell there (its Profile of
// that row belongs to no reading).
std::vector<std::string> ProfileRows(bool csv)
{
    const std::string sep = csv ? ";" : "   ";
    std::vector<int> series;
    std::string heading = csv ? "Zone [mm];" : "Zone[mm] ";
    for (int n = 1; n <= SeriesCount; ++n)
        if (SerieHasData(n)) {
            series.push_back(n);
            heading += "Serie " + std::to_string(n) + (csv ? ";" : "  ");
        }
    std::vector<std::string> rows{"Surface Error [wave]", heading};
    const TSerieRec& first = Serie(1);
    for (size_t i = 1; i <= ZoneCount; ++i) {
        // Series 1 fixes the rows: a row filled in another series alone isn't listed, and with
        // series 1 empty the export is just its two heading rows.
        if (!(first.Zone[i] > 0)) continue;
        std::string row = FormatReal(6, 2, first.Zone[i]) + sep;
        for (int n : series) {
            const TSerieRec& s = Serie(n);
            // An empty CSV cell has no characters, whereas the text gets six spaces, the width of
            // a number, to keep the later columns in line.
            row += (s.Zone[i] > 0 ? FormatReal(6, 3, s.Profile[i]) : std::string(csv ? 0 : 6, ' ')) + sep;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TZonalProfileWindow::TZonalProfileWindow(const char* className, TReduction reduction, bool showPtv, TFrameHost& host)
    : TReductionWindow(WindowDescriptorOf(className), ReductionSettingsOf(reduction), host), showPtv_(showPtv)
{
}

TReductionAxes TZonalProfileWindow::Compute(const TMirrorSpec& mirror)
{
    ComputeZonalProfiles(mirror);
    // The profiles must be up to date here, since a scale setting of 0 takes the scale from their
    // largest value. Settings() names the Cfg field to read, so one method serves both windows.
    scale_ = ProfileScale(Cfg.*Settings().Scale);
    const TReductionAxes a = ProfileAxes(mirror.Rm, scale_);
    ky_ = a.Ky;
    return a;
}

void TZonalProfileWindow::Paint(TPlotterViews& v, const TMirrorSpec& mirror)
{
    DrawDiffractionLimit(v, ky_);
    const double kx = 640 / mirror.Rm;
    if (showPtv_) {
        v.Info.StrokeText("Surface Error [wave]", clBlack, 350, 75, 6, 0);
        v.Info.StrokeText("PTV", clBlack, 610, 75, 6, 0);
    }
    for (int n = 1; n <= SeriesCount; ++n) {
        const TSerieRec& s = Serie(n);
        if (!s.Show) continue;
        std::vector<TPoint> points;
        // A zone equal to Rm gets x = 640 and a profile of 0 gets y = 210. Rows without a zone add
        // no point, so the line runs straight across the gap.
        for (size_t i = 1; i <= ZoneCount; ++i)
            if (s.Zone[i] > 0) points.push_back({PlotUnit(kx * s.Zone[i]), PlotUnit(ky_ * s.Profile[i] + 210)});
        DrawSerieLine(v.Plot, GetCurveColor(n), points, Cfg.*Settings().UseSymbols);
        DrawSerieName(v.Info, n);
        if (showPtv_)
            v.Info.StrokeText(FormatReal(6, 3, ZonalProfileRange(s).Ptv()), GetCurveColor(n), 600, 75 - 10 * n, 6, 0);
    }
}

std::vector<std::string> TZonalProfileWindow::TextRows(const TMirrorSpec& mirror)
{
    ComputeZonalProfiles(mirror);
    std::vector<std::string> rows = ProfileRows(false);
    rows.emplace_back();
    rows.push_back(AllLengthsInMm);
    rows.emplace_back();
    return rows;
}

std::vector<std::string> TZonalProfileWindow::CsvRows(const TMirrorSpec& mirror)
{
    ComputeZonalProfiles(mirror);
    return ProfileRows(true);
}

TMaksutovMirrorProfil::TMaksutovMirrorProfil(TFrameHost& host)
    : TZonalProfileWindow("TFrmMaksutovMirrorProfil", TReduction::Maksutov, true, host)
{
}

bool TMaksutovMirrorProfil::ReductionKey(TPlotKey key)
{
    float& scale = Cfg.MMRPScale;
    switch (key) {
    case TPlotKey::Up: scale += 0.025f; return true;
    // Down can't reach 0, which would switch to the automatic scale: from 0.1 it goes to 0.075,
    // and from 0.05 or less to 0.05.
    case TPlotKey::Down: scale = scale <= 0.05f ? 0.05f : scale - 0.025f; return true;
    default: return false;
    }
}

TTexereauMirrorProfil::TTexereauMirrorProfil(TFrameHost& host)
    : TZonalProfileWindow("TFrmTexereauMirrorProfil", TReduction::Texereau, false, host)
{
}

bool TTexereauMirrorProfil::ReductionKey(TPlotKey key) { return key == TPlotKey::Up || key == TPlotKey::Down; }
