#pragma once
// The report lines of the tolerancing runs (appended to Globals.TolReport)
// and the read-outs of the tolerancing window while they run.
#include <array>
#include <cstdint>

#include "optics/OptRunView.h"

// Per surface of the array-based system, the sensitivity of its radius,
// conic and distance variables (0 for a surface without that variable).
void AddIndividualSensitivityTable();
// The group sums by variable kind (semi-diameters, radii, conics, axial
// distances, indices) and their total.
void AddPeakSensitivityTable(const std::array<double, 5>& groups, double total);
// The deviations and merits of variable k's walks; a side that ended at the
// step limit says so.
void AddFabricationRows(int32_t k, bool minusAtStepLimit, bool plusAtStepLimit);

void ShowSensitivityProgress(int32_t k, TOptRunView& view);
void ShowFabricationMinusProgress(int32_t k, TOptRunView& view);
void ShowFabricationPlusProgress(int32_t k, TOptRunView& view);
