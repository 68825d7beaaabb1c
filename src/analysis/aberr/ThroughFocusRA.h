#pragma once
// The through-focus ray aberrations (TFrmTangRA, TFrmSagRA): the
// through-focus fans (ThroughFocusFans.h) of the transverse ray aberration
// dY against the pupil coordinate YP, or of dX (along x) against XP (along
// y, downwards), in microns or millimetres (Airy disks of the Airy diameter
// taken when the window was made, where the setting holds them), at the
// scale of the setting or twice the largest spot deviation of the active
// fields; the diffraction limit marks the Airy radius on each side of the
// axis.
#include "analysis/aberr/ThroughFocusFans.h"

class TThroughFocusRA : public TThroughFocusFanWindow {
public:
    TThroughFocusRA(const TWindowDescriptor& descriptor, TFrameHost& host, const TThroughFocusFanSettings& settings,
                    uint8_t TConfig::*unit);

    // The scale unit in force: 0 microns, 1 millimetres, 2 Airy disks.
    uint8_t Unit() const;

protected:
    TFanScale ComputeScale(double f) override;
    void DrawScaleTexts(TPantoGraph& info) override;
    std::string ValueReadout(const std::string& name, double value) override;
    bool ScaleKey(TPlotKey key) override;
    void HomeKey() override { Cfg.*unit_ = 0; }
    bool DrawsLimit() const override { return true; }

private:
    uint8_t TConfig::*unit_;
};

TThroughFocusFanSettings TangRASettings();
TThroughFocusFanSettings SagRASettings();

class TTangRA : public TThroughFocusRA {
public:
    explicit TTangRA(TFrameHost& host);
};

class TSagRA : public TThroughFocusRA {
public:
    explicit TSagRA(TFrameHost& host);
};
