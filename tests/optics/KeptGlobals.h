#pragma once
// Base of the tests that change the settings, the ray-sampling globals or
// the selection slots: all three are put back after each test.
#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"

class TKeptGlobalsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Cfg = cfg_;
        RaySampling = sampling_;
        Selection = slots_;
        Globals.PrincipalRayAngle = principalAngle_;
    }

private:
    TConfig cfg_ = Cfg;
    TRaySampling sampling_ = RaySampling;
    TSelectionSlots slots_ = Selection;
    float principalAngle_ = Globals.PrincipalRayAngle;
};
