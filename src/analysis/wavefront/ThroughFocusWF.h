#pragma once
// The through-focus wavefront fans (TFrmTangWF, TFrmSagWF): the
// through-focus fans (analysis/aberr/ThroughFocusFans.h) of the optical path
// difference in waves along the meridional diameter (the OPD along x, the
// pupil coordinate YP along y) or the sagittal one (XP along x, the OPD
// along y), against the reference sphere of each image plane, at the scale
// of the setting or the largest OPD of the active fields and wavelengths
// (at least 1 wave). The diffraction-limit setting is kept and switched
// but draws nothing: a limit of the wavefront has no place on a fan.
#include "analysis/aberr/ThroughFocusFans.h"

class TThroughFocusWF : public TThroughFocusFanWindow {
public:
    using TThroughFocusFanWindow::TThroughFocusFanWindow;

protected:
    TFanScale ComputeScale(double f) override;
    void DrawScaleTexts(TPantoGraph& info) override;
    std::string ValueReadout(const std::string& name, double value) override;
    bool ScaleKey(TPlotKey key) override;
};

TThroughFocusFanSettings TangWFSettings();
TThroughFocusFanSettings SagWFSettings();

class TTangWF : public TThroughFocusWF {
public:
    explicit TTangWF(TFrameHost& host);
};

class TSagWF : public TThroughFocusWF {
public:
    explicit TSagWF(TFrameHost& host);
};
