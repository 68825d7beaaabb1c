#pragma once
// The animation settings dialogs of the Foucault and Ronchi windows on
// plain values: the steps (and, for Foucault, which shift is varied), the
// pause, the destination with its name, picture type and GIF delay, and
// Animate Back; the destination rule is the focus animation dialog's. The
// largest shifts are the settings dialogs' (dFmax, dXmax).
#include "analysis/frame/AnimFocusDialog.h"

enum class TAnimatedTest : uint8_t { Foucault, Ronchi };

// EddFi is the longitudinal step; EddFmax is not shown.
struct TAnimTestControls : TAnimFocusControls {
    double EddXi = 0;   // Foucault: the transverse step
    int ComboVary = 0;  // Foucault: "Longitudinal Shift", "Transverse Shift"
};

TAnimTestControls AnimTestSettingsToControls(TAnimatedTest test);

// OK: the controls into the settings; the sequence name also when it is
// empty; no picture type chosen keeps the one of the last animation.
void AnimTestControlsToSettings(TAnimatedTest test, const TAnimTestControls& c);
