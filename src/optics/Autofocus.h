#pragma once
// Autofocus: moves the image plane of a design (its back focal distance,
// TDsgDataObj::GetBFL/SetBFL) to the minimum of the built-in merit function
// (MeritFunctions.h, kind Cfg.MeritFunction as the caller set it). Each
// trial takes the merit at the present focus and a probe distance either
// side, fits a parabola and moves the focus to its vertex. The first trial
// probes 0.5 mm either side and takes its vertex as it is; later probes
// follow the last step down, so that a merit that is no parabola at the
// scale of half a millimetre (the wavefront kinds near focus) is fitted
// where its minimum lies, and a later step stays within what the trials
// so far say of the minimum's place. The search ends when a step is below
// FocusTolerance (after the first trial: where the parabolas fit, or the
// probes are as close as the merit's single precision allows), after 101
// trials, or with "no improvement" when the merit is 0 or does not change
// with the focus (the focus then stays where the last trial found it). A
// design without a surface between object and image has no back focal
// distance: no trial, "no improvement". The message loop runs once per
// trial. On an error the design gets its back focal distance back and the
// error is raised.
#include <cstdint>

class TDsgDataObj;

struct TFocusOutcome {
    int32_t Trials = 0;
    bool NoImprovement = false;
    bool Converged = false;  // the last step was below FocusTolerance
};

// Over every active field and wavelength; the new back focal distance.
float RunAutoFocus(TDsgDataObj& Design, TFocusOutcome* outcome = nullptr);
// At the wavelength with list index wlIndex and the field point of the
// ray-sampling globals (SetFieldPoint).
float AutoFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, TFocusOutcome* outcome = nullptr);

// The step below which a search at wavelength slot wlIndex ends (mm): a
// twentieth of the depth of focus lambda F#^2. F# is the design's F-number,
// else its focal length over its entrance pupil, else 1; 0 for a slot the
// design does not have (its merit is 0 anyway).
double FocusTolerance(const TDsgDataObj& Design, int32_t wlIndex);

// One trial with the probes at 0.5 mm, leaving the focus where it was
// (held in single precision); the merit values in OptTools. False when the
// parabola has no vertex.
bool TryFocus(TDsgDataObj& Design, double& correction, double& predicted);
bool TryFocusAtWavelength(int32_t wlIndex, TDsgDataObj& Design, double& correction, double& predicted);
