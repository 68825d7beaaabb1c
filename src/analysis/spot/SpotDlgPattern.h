#pragma once
// The ray pattern in the settings dialogs of the spot diagrams: Load and
// Restore set the pattern settings (RayPattern, Nr, Na, Rd) at once, and
// Cancel does not undo them; Save takes the pattern in force.
#include "config/AnalysisRecords.h"

// The record's pattern, each value kept within the ranges of the ray
// distribution dialog.
void TakeRecordPattern(const TRayPatternFields& r);
// Regular polar, 10 rings of 36 points, 6 hexapolar rings.
void RestoreDefaultPattern();
void StorePattern(TRayPatternFields& r);
