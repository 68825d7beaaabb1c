#pragma once
// The rows of the window table (WindowDescriptor.h) for the windows of the
// simulated mirror tests (src/mirrortest/).
#include <vector>

#include "analysis/frame/WindowDescriptor.h"

std::vector<TWindowDescriptor> MirrorTestWindowRows();
