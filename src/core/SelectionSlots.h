#pragma once
// Per-analysis field and wavelength choices: one slot per analysis window
// family; 1000 means all, any other value is the ID of one record.
#include <array>
#include <cstdint>

inline constexpr int32_t SelectAll = 1000;

struct TSelectionSlots {
    std::array<int32_t, 46> AnalysisWL{};
    std::array<int32_t, 46> AnalysisFLD{};
};

extern TSelectionSlots Selection;
