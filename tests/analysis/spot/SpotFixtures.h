#pragma once
// Designs of the spot window tests: the Cooke triplet as it ships in
// data/Examples (three fields, three wavelengths, read with its glasses)
// and the defocused paraboloid, each made the current design, with the
// detail spot diagram's choice "All".
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "analysis/spot/DetailSDDlg.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/OptFixtures.h"
#include "optics/ShippedDesigns.h"
#include "support/TestData.h"

inline void ChooseAllForDetailSD()
{
    Selection.AnalysisFLD[DetailSDSlot] = SelectAll;
    Selection.AnalysisWL[DetailSDSlot] = SelectAll;
}
