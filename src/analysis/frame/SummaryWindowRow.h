#pragma once
// The row of the window table (WindowDescriptor.h) for the system summary
// window (src/report/SystemSummary.h).
#include "analysis/frame/WindowDescriptor.h"

TWindowDescriptor SystemSummaryRow();
