/*
 * Draws and lists knife-edge readings over the zone radius. Compute settles the mode, the scale
 * and the factors kx_ and ky_, which At and Paint then use, so it has to run before Paint. Keys
 * only change dS_ or Cfg.GraphApproach, and the picture follows at the next Compute and Paint.
 * Text and CSV share one row builder, which takes no account of the mode or the shift.
 */
#include "mirrortest/MLGraphApproach.h"

#include "analysis/frame/WindowDescriptor.h"
#include "base/FormatReal.h"
#include "core/Settings.h"
#include "optics/common/MirrorSeries.h"
#include "optics/plots/CurveGrid.h"

namespace {

constexpr int SeriesCount = 5;
constexpr int ZoneCount = 50;
constexpr int PlotSamples = 50;
constexpr int TableSamples = 20;
constexpr double ShiftStep = 0.05;  // mm, Page Up and Page Down

const TSerieRec& Serie(int n) { return Globals.Series[static_cast<size_t>(n)]; }

// The rows of an export: the theoretical readings and the band at 20
// zones, then the readings of every series with data (shown or not).
std::vector<std::string> ReadingRows(const TMirrorSpec& mirror, bool csv)
{
    std::vector<std::string> rows{csv ? "Zone;LA;LA max;LA min" : " Zone       LA         LA max    LA min"};
    const std::string sep = csv ? ";" : "   ";
    for (const TToleranceSample& t : ToleranceSamples(mirror, TableSamples))
        rows.push_back(FormatReal(csv ? 8 : 6, csv ? 3 : 2, t.Zone) + sep + FormatReal(8, 3, t.Reading) + sep +
                       FormatReal(8, 3, t.Upper) + sep + FormatReal(8, 3, t.Lower));
    for (int n = 1; n <= SeriesCount; ++n) {
        if (!SerieHasData(n)) continue;
        const TSerieRec& s = Serie(n);
        rows.emplace_back();
        rows.push_back("Serie " + std::to_string(n) + ": " + s.Caption);
        rows.push_back(csv ? "Zone;LA" : " Zone       LA");
        // A zone of 0 marks an unused row, so a reading without a zone is left out.
        for (size_t i = 1; i <= ZoneCount; ++i)
            if (s.Zone[i] > 0) rows.push_back(FormatReal(6, 2, s.Zone[i]) + sep + FormatReal(8, 3, s.Reading[i]));
    }
    return rows;
}

}  // namespace

TMLGraphApproach::TMLGraphApproach(TFrameHost& host)
    : TReductionWindow(WindowDescriptorOf("TFrmMLGraphApproach"), ReductionSettingsOf(TReduction::MilliesLacroix),
                       host)
{
}

std::string TMLGraphApproach::ExportTitle() const { return "Millies-Lacroix Graphical Approach of the Foucault Test"; }

TReductionAxes TMLGraphApproach::Compute(const TMirrorSpec& mirror)
{
    // Copied once so that Paint uses the same mode as the scale computed here, even if the setting
    // changes in between.
    corrected_ = Cfg.GraphApproach == 1;
    // ReadingScale doubles a positive setting for "Corr." and the halving below undoes it: a
    // setting of 2 gives 4, then a span of +-2 in both modes. Only an automatic scale is really
    // halved, 5 becoming +-2.5.
    scale_ = ReadingScale(mirror, Cfg.MLGAScale, corrected_);
    // "Corr." spans half the scale: the differences are small beside the readings.
    const double half = corrected_ ? scale_ * 0.5 : scale_;
    TReductionAxes a;
    a.Kx = kx_ = 640 / mirror.Rm;
    a.Ky = ky_ = 210 / half;
    // Both steps are a tenth of the plot area, 640 / 10 = 64 and 420 / 10 = 42, whatever the
    // mirror or scale.
    a.XStep = PlotUnit(a.Kx * mirror.Rm / 10);
    a.YStep = PlotUnit(a.Ky * half * 2 / 10);
    a.TopValue = half;
    a.BottomValue = -half;
    a.AxisTitle = "Longitudional Aberration [mm]";
    a.AxisTitleY = 95;
    a.ReadoutName = "LA=";
    a.ReadoutUnit = " [mm]";
    return a;
}

TPoint TMLGraphApproach::At(double z, double value) const
{
    // The centre line lies at 210. With Rm = 100 and a half span of 3, zone 50 lands at x = 320,
    // and the values 3 and -3 at y = 420 and 0.
    return {PlotUnit(kx_ * z), PlotUnit(ky_ * value + 210)};
}

void TMLGraphApproach::Paint(TPlotterViews& v, const TMirrorSpec& mirror)
{
    const std::vector<TToleranceSample> samples = ToleranceSamples(mirror, PlotSamples);
    // "Corr." draws everything less the theoretical reading of its zone.
    const auto curve = [&](double TToleranceSample::*value, TColor color) {
        std::vector<TPoint> points;
        for (const TToleranceSample& t : samples) points.push_back(At(t.Zone, t.*value - (corrected_ ? t.Reading : 0)));
        DrawSerieLine(v.Plot, color, points, false);
    };
    curve(&TToleranceSample::Upper, ToleranceBandColor);
    curve(&TToleranceSample::Lower, ToleranceBandColor);
    // Less itself, the theoretical reading would be a flat line at 0, so "Corr." leaves it out.
    if (!corrected_) curve(&TToleranceSample::Reading, TheoreticalCurveColor);

    for (int n = 1; n <= SeriesCount; ++n) {
        const TSerieRec& s = Serie(n);
        if (!s.Show) continue;
        std::vector<TPoint> points;
        // dS_ is added to the measured points only, never to the band. In "Corr.", a reading of
        // 1.2 at a theoretical 1.0 with two Page Ups is drawn at 1.2 - 1.0 + 0.1 = 0.3.
        for (size_t i = 1; i <= ZoneCount; ++i)
            if (s.Zone[i] > 0)
                points.push_back(At(s.Zone[i], s.Reading[i] - (corrected_ ? TheoreticalReading(mirror, s.Zone[i]) : 0) + dS_));
        DrawSerieLine(v.Plot, GetCurveColor(n), points, Cfg.MLGAUseSymbols);
        DrawSerieName(v.Info, n);
    }
}

std::vector<std::string> TMLGraphApproach::TextRows(const TMirrorSpec& mirror)
{
    std::vector<std::string> rows = ReadingRows(mirror, false);
    rows.emplace_back();
    rows.push_back(AllLengthsInMm);
    rows.emplace_back();
    return rows;
}

std::vector<std::string> TMLGraphApproach::CsvRows(const TMirrorSpec& mirror) { return ReadingRows(mirror, true); }

bool TMLGraphApproach::HandleKey(TPlotKey key)
{
    // Home also takes the shift away and goes back to "Std.".
    if (key == TPlotKey::Home) {
        dS_ = 0;
        Cfg.GraphApproach = 0;
    }
    return TReductionWindow::HandleKey(key);
}

bool TMLGraphApproach::ReductionKey(TPlotKey key)
{
    switch (key) {
    // The mode lives in the shared settings, so the readings dialog shows it too, unlike the
    // shift, which belongs to this window. A value other than 1 counts as "Std." and switches to
    // 1.
    case TPlotKey::Back: Cfg.GraphApproach = Cfg.GraphApproach == 1 ? 0 : 1; return true;
    case TPlotKey::PageUp: dS_ += ShiftStep; return true;
    case TPlotKey::PageDown: dS_ -= ShiftStep; return true;
    // Reported like the other handled keys, though nothing changes.
    case TPlotKey::Up:
    case TPlotKey::Down: return true;
    default: return false;
    }
}
