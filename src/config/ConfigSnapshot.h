#pragma once
// What the configuration window may change in memory before it closes: the
// settings, the graphic working record, the history length and the values
// that the defaults and the reader set beside the keys. Cancel puts them
// back, so a cancelled window leaves the program as it found it.
#include <cstdint>
#include <string>

#include "config/AnalysisRecords.h"
#include "core/Settings.h"

class TConfigSnapshot {
public:
    // Takes the current values.
    TConfigSnapshot();
    // Puts them back.
    void PutBack() const;

private:
    TConfig Config_;
    TConfigDlgRec Record_;
    uint8_t MaxHistoryFiles_;
    std::string DesignTitle_;
    int32_t FirstSurface_, LastSurface_;
    uint8_t LightSourceMode_, FoucaultAnimVary_;
    float PrincipalRayAngle_, GlobalBFL_;
};
