#pragma once
// The simulated Ronchi test: a line grating of dL lines per millimetre in
// the plane dF from the centre of curvature; the lit mirror disk (brightest
// at its centre) is crossed by the grating's shadows wherever a sample's
// ray falls on a line. The band index of a sample is the number of half
// periods 1 / (2 dL) its ray lies off the axis in the grating plane,
// rounded; it lies in a shadow when that index and dL are both odd or
// both even. Single mode draws one Ronchigram at dF, Through mode seven
// from -dFmax to +dFmax (and leaves dF at 0). The keys move the grating
// and change its frequency; Ins animates it through focus, Del stops that.
#include <optional>

#include "mirrortest/AnimatedTestWindow.h"

struct TGrating {
    int32_t dL = 10;           // lines per millimetre
    uint8_t Orientation = 1;   // RonchiGridDir: 0 horizontal, 1 vertical
};

// Whether the sample's ray falls on a line of the grating.
bool RonchiSampleShadow(const TMirrorSample& s, const TGrating& grating);

// The shadows' colour of RonchiPalette: 0 blue, 1 green, 2 red, any other black.
TColor RonchiShadowColor(uint8_t palette);

// The lit disk's colour at rho of rhoMax in palette 0 .. 4 (Red, Green,
// Blue, Gray, True); none for another palette.
std::optional<TColor> LitDiskColor(uint8_t palette, double rho, double rhoMax);

// The mirror and the grating of the Ronchi settings.
TTestMirror RonchiMirror();
TGrating CurrentGrating();

// The grating frequency the keys and the dialog keep to.
inline constexpr int32_t MinGratingFrequency = 1, MaxGratingFrequency = 255;

class TRonchi : public TAnimatedTestWindow {
public:
    explicit TRonchi(TFrameHost& host);

protected:
    TInputs Inputs() const override;
    std::string InputProblem(const TInputs& in) const override;
    void DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift) override;
    void DrawTestInfo(TPantoGraph& info, const TInputs& in) override;
    void ClearShift() override;
    bool HandleKey(TPlotKey key) override;
    TTestAnimation Animation() const override;
    std::string AnimationCaption() const override;
    TPlotKey StopKey() const override { return TPlotKey::Delete; }
};

// The keys of the Ronchi window on the settings; true when the picture is
// to be drawn again.
bool RonchiKey(TPlotKey key);
