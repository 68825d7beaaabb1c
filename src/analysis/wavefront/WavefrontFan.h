#pragma once
// The wavefront aberration fans window (TFrmFansWF): the ray fans' frame
// and layout with, for each active field and wavelength, the tangential
// and the sagittal fan of the optical path difference in waves against the
// reference sphere of the exit-pupil distance at the primary wavelength;
// the scale is the setting's or the round value above the largest OPD of
// the active fields and wavelengths.
#include "analysis/aberr/FanPairWindow.h"

class TFansWF : public TFanPairWindow {
public:
    explicit TFansWF(TFrameHost& host);

protected:
    TFanSettings FanSettings() const override;
    TFanScale ComputeScale(double axisHalfLength) override;
    void DrawCurves(TPantoGraph& plot, int32_t wavelength, TPoint tangential, TPoint sagittal,
                    const TFanSettings& settings) override;
    void DrawScaleTexts(TPantoGraph& info) override;
    std::string ReadoutValue(TFanSide side, double dy) override;
    bool HandleKey(TPlotKey key) override;
};
