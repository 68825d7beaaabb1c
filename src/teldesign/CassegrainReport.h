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
    return {{"D1", "Diameter of the Primary Mirror", v.D1, 2},
            {"F1", "Focal Length of the Primary Mirror", v.F1, 2},
            {"A1", "Focal Ratio of the Primary Mirror", primaryRatio, 2},
            {"R1", "Radius of Curvature of the Primary Mirror", v.R1, 2},
            {"X1", "Sagitta of the Primary Mirror", v.X1, 4},
            {"E1\xB2", "Eccentricity at Square of the Primary Mirror", v.E1, 3},
            {"L1", "Linear Field Diameter of the Primary Mirror", v.L1, 2},
            {"D2a", "Axial Beam Diameter of the Secondary Mirror", v.D2a, 2},
            {"D2w", "Clear Aperture Diameter of the Secondary Mirror", v.D2w, 2},
            {"F2", "Focal Length of the Secondary Mirror", v.F2, 2},
            {"R2", "Radius of Curvature of the Secondary Mirror", v.R2, 2},
            {"X2a", "Sagitta of the Secondary Mirror [D2a]", v.X2a, 4},
            {"X2w", "Sagitta of the Secondary Mirror [D2w]", v.X2w, 4},
            {"E2\xB2", "Eccentricity at Square of the Secondary Mirror", v.E2, 3},
            {"D3", "Minimum Diameter of Hole in the Primary Mirror", v.D3, 2},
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
            {"m", "Magnification of the Secondary Mirror", v.m, 2}};
}
