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
#include "optics/DesignFiles.h"
#include "optics/OptFixtures.h"
#include "support/TestData.h"

inline std::string ShippedExample(const std::string& name) { return TestDataDir() + "../../data/Examples/" + name; }

inline std::unique_ptr<TDsgDataObj> ShippedDesign(const std::string& name)
{
    Cfg.GlassCatPath = TestDataDir() + "../../data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    EXPECT_TRUE(LoadDesignFile(*d, ShippedExample(name))) << name;
    return d;
}

inline void ChooseAllForDetailSD()
{
    Selection.AnalysisFLD[DetailSDSlot] = SelectAll;
    Selection.AnalysisWL[DetailSDSlot] = SelectAll;
}
