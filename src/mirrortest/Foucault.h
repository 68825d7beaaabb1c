#pragma once
// The simulated Foucault test: the knife edge in the plane dF from the
// centre of curvature, dXke off the axis, cuts the returning light of each
// sample whose ray passes on its side; the lit and the dark samples are
// shaded from the centre to the edge in the colours of the source palette.
// Single mode draws one Foucaultgram at dF, Through mode seven from
// -dFmax to +dFmax (and leaves dF at 0). The keys move the knife; Ins and
// Del animate its longitudinal or transverse shift, Space stops that.
#include <optional>

#include "mirrortest/AnimatedTestWindow.h"

// The knife as the settings give it.
struct TKnife {
    double dXke = 0;        // transverse shift from the axis
    uint8_t Approach = 0;   // KnifeEdge: 0 from the left, 1 from the right
    uint8_t Orientation = 1;  // KnifeEdgeDir: 0 horizontal, 1 vertical
};

// Whether the knife covers the sample's ray.
bool FoucaultSampleDark(const TMirrorSample& s, const TKnife& knife);

// The sample's colour in palette 0 .. 4 (Red, Green, Blue, Gray, True),
// lit or dark, shaded by t = r^2 R / (Z h^2); none for another palette.
std::optional<TColor> FoucaultSampleColor(const TMirrorSample& s, const TTestMirror& m, uint8_t palette, bool dark);

// The mirror and the knife of the Foucault settings.
TTestMirror FoucaultMirror();
TKnife CurrentKnife();

class TFoucault : public TAnimatedTestWindow {
public:
    explicit TFoucault(TFrameHost& host);

protected:
    TInputs Inputs() const override;
    void DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift) override;
    void DrawTestInfo(TPantoGraph& info, const TInputs& in) override;
    void ClearShift() override;
    bool HandleKey(TPlotKey key) override;
    TTestAnimation Animation() const override;
    std::string AnimationCaption() const override;
    TPlotKey StopKey() const override { return TPlotKey::Space; }
};

// The Foucault animation of the settings: dF by dFi up to dFmax, or with
// FoucaultAnimVary 1 dXke by dXi up to dXmax.
TTestAnimation FoucaultAnimation();

// The keys of the Foucault window on the settings; true when the picture
// is to be drawn again.
bool FoucaultKey(TPlotKey key);
