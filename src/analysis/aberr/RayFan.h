#pragma once
// The ray aberration fans window (TFrmFansRA): for each active field the
// tangential and the sagittal ray fan of every active wavelength, the
// transverse ray aberration in the image plane against the pupil
// coordinate, in microns, millimetres or Airy disks (of the Airy diameter
// taken when the window was made), at the scale of the setting or twice
// the largest spot deviation of the active fields.
#include "analysis/aberr/FanPairWindow.h"

class TFansRA : public TFanPairWindow {
public:
    explicit TFansRA(TFrameHost& host);

protected:
    TFanSettings FanSettings() const override;
    TFanScale ComputeScale(double axisHalfLength) override;
    void DrawCurves(TPantoGraph& plot, int32_t wavelength, TPoint tangential, TPoint sagittal,
                    const TFanSettings& settings) override;
    void DrawScaleTexts(TPantoGraph& info) override;
    std::string ReadoutValue(TFanSide side, double dy) override;
    bool HandleKey(TPlotKey key) override;
};
