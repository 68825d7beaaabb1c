#pragma once
// The report rows of the mirrors of the Cassegrain designers with a
// corrector, from their working values (named alike in each): the
// primary's, the secondary's, the hole, the distances, the obstruction and
// the system's, "D1" to "m".
#include <vector>

#include "core/ArraySystem.h"
#include "teldesign/DesignerReport.h"

template <class TValues>
std::vector<TReportRow> CassegrainReportRows(const TValues& v, double primaryRatio, double F)
{
    std::vector<TReportRow> rows = PrimaryMirrorRows(
        {.D1 = v.D1, .F1 = v.F1, .A1 = primaryRatio, .R1 = v.R1, .X1 = v.X1, .E1 = v.E1, .L1 = v.L1});
    const std::vector<TReportRow> secondary = SecondaryMirrorRows(
        {.D2a = v.D2a, .D2w = v.D2w, .F2 = v.F2, .R2 = v.R2, .X2a = v.X2a, .X2w = v.X2w, .E2 = v.E2});
    rows.insert(rows.end(), secondary.begin(), secondary.end());
    rows.insert(rows.end(), {{"D3", "Minimum Diameter of Hole in the Primary Mirror", v.D3, 2},
            {"Dm", "Mirror Separation", v.Dm, 2},
            {"BWD", "Back Working Distance", v.p, 2},
            {"BFL", "Back Focal Length", ArraySys.GlobalBFL, 2},
            {"ODS", "Object Distance of the Secondary Mirror", v.ODS, 2},
            {"Eab", "Central Obstruction [D2a/D1] in [%]", v.Eab, 2},
            {"E2w", "Central Obstruction [D2w/D1] in [%]", v.E2w, 2},
            {"F", "Effective Focal Length of the System", F, 2},
            {"A", "Effective Focal Ratio of the System", v.A, 2},
            {"L", "Linear Field Diameter of the System", v.L, 2},
            {"q", "Central Obstruction Ratio", v.q, 2},
            {"\xDF", "Reciprocal Magnification of the Secondary Mirror", v.B, 2},
            {"m", "Magnification of the Secondary Mirror", v.m, 2}});
    return rows;
}
