/*
 * Empties, checks and fills the measurement series kept in Globals. Series and zones are both
 * counted from 1, so the loops here leave element 0 alone.
 */
#include "optics/common/MirrorSeries.h"

#include <algorithm>

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

constexpr int ZoneCount = 50;
constexpr int SeriesCount = 5;

struct TExampleSerie {
    const char* Caption;
    double Readings[5];
};

constexpr double ExampleZones[5] = {45, 64, 78, 90, 98};
constexpr TExampleSerie ExampleSeries[2] = {
    {"High Edge", {0.11, 0.51, 1.13, 1.30, 2.64}},
    {"End Figuring", {0.40, 0.83, 1.31, 1.80, 2.02}},
};
constexpr const char* ExampleDescription =
    "Example: knife-edge readings of a 200 mm f/6 mirror, five zones, at two stages of figuring";

}  // namespace

bool SerieHasData(int i)
{
    // The readings are not looked at: a series whose zone radii are all 0 counts as empty whatever
    // its readings hold.
    const auto& z = Globals.Series[static_cast<size_t>(i)].Zone;
    return std::any_of(z.begin() + 1, z.begin() + ZoneCount + 1, [](double r) { return r != 0; });
}

void ClearSerie(int i)
{
    TSerieRec& s = Globals.Series[static_cast<size_t>(i)];
    s.Description.clear();
    s.Show = 0;
    s.Caption.clear();
    std::fill(s.Zone.begin() + 1, s.Zone.begin() + ZoneCount + 1, 0.0);
    std::fill(s.Reading.begin() + 1, s.Reading.begin() + ZoneCount + 1, 0.0);
}

void ClearAllSeries()
{
    for (int i = 1; i <= SeriesCount; ++i) ClearSerie(i);
}

void LoadExampleMirrorSeries()
{
    // Clearing comes first because the example writes only zones 1 to 5 of two series; older
    // values elsewhere would otherwise remain.
    ClearAllSeries();
    Cfg.D1 = 200;
    Cfg.F1 = 1200;
    Cfg.E1 = 1;
    for (size_t k = 0; k < 2; ++k) {
        // The table counts from 0, the series from 1: k = 0, z = 0 puts radius 45 and reading 0.11
        // into zone 1 of series 1.
        TSerieRec& s = Globals.Series[k + 1];
        s.Description = {ExampleDescription};
        s.Caption = ExampleSeries[k].Caption;
        s.Show = 1;
        for (size_t z = 0; z < 5; ++z) {
            s.Zone[z + 1] = ExampleZones[z];
            s.Reading[z + 1] = ExampleSeries[k].Readings[z];
        }
    }
}
