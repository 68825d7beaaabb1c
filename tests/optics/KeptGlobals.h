#pragma once
// Base of the tests that change the settings, the ray-sampling globals or
// the selection slots. The test main puts all process-wide state back around
// every test (support/ProcessState.h), so nothing more is needed here.
#include <gtest/gtest.h>

using TKeptGlobalsTest = ::testing::Test;
