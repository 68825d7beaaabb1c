#pragma once
// The wavefront aberration fans' settings dialog (TFrmFansWFDlg): the fan
// dialog with a scale in waves and no unit list, on slot 20. It shares its
// record with the ray fans' dialog and leaves the record's unit alone.
#include "analysis/aberr/FanPairDlg.h"

inline constexpr int FansWFSlot = 20;

// The scale edit's format of waves: two decimals show the round scales
// down to a quarter of a wave.
inline constexpr const char* WavesMask = "0.00;-0.00";

class TFansWFDlg : public TFanPairDlg {
public:
    explicit TFansWFDlg(const TDsgDataObj& design)
        : TFanPairDlg(design, {FansWFSlot, &TConfig::FWFScale, nullptr, &TConfig::FWFDensity, &TConfig::FWFShowFrame,
                               &TConfig::FWFShowGrid, &TConfig::FWFUseDashes, &TConfig::FWFShowLimit, WavesMask})
    {
    }
};
