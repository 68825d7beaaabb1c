#pragma once
// Autofocus: moves the image plane of a design (its back focal distance,
// TDsgDataObj::GetBFL/SetBFL) to the minimum of the built-in merit function
// (MeritFunctions.h, kind Cfg.MeritFunction as the caller set it). Each
// trial takes the merit at the present focus and 0.5 mm either side, fits a
// parabola and moves the focus to its vertex; the search stops when the
// predicted improvement is at most 1 % of the merit, after 101 trials, or
// with "no improvement" when the merit is 0 or does not change with the
// focus (the focus then stays where the last trial found it). A design
// without a surface between object and image has no back focal distance:
// no trial, "no improvement". The message loop runs once per trial. On an
// error the design gets its back focal distance back and the error is
// raised.
#include <cstdint>

class TDsgDataObj;

struct TFocusOutcome {
    int32_t Trials = 0;
    bool NoImprovement = false;
};

// Over every active field and wavelength; the new back focal distance.
float RunAutoFocus(TDsgDataObj& Design, TFocusOutcome* outcome = nullptr);
// At the wavelength with list index wlIndex and the field point of the
// ray-sampling globals (SetFieldPoint).
float AutoFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, TFocusOutcome* outcome = nullptr);

// One trial, leaving the focus where it was (held in single precision);
// the merit values in OptTools. False when the parabola has no vertex.
bool TryFocus(TDsgDataObj& Design, double& correction, double& predicted);
bool TryFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, double& correction, double& predicted);
