#pragma once
// Tolerancing: how the built-in merit function (MeritFunctions.h) reacts
// to deviations of the variables of the array-based system (OptVariables.h)
// from their nominal values. Both runs work on the current design
// (Globals.CurrentDesign), fill the arrays from it first, write their report
// into Globals.TolReport, and leave every variable at its nominal value in
// the arrays and the design, also on an error (which is then raised).
// While variable k is treated, OptTools.ArrayBFLUpdate is set, so every
// write-back refreshes the paraxial back focus, unless the image distance
// is a variable and k is that (last) variable; the flag keeps its last
// value afterwards.
#include <cstdint>

#include "optics/OptRunView.h"
#include "optics/Optimizer.h"
#include "optics/RandomSource.h"

// A fabrication walk ends after this many steps even when the merit stays
// within the limit; the report says so.
inline constexpr int32_t MaxFabricationSteps = 1000;

// The trial step of variable k of a sensitivity run by Cfg.Deviation: 0 the
// tolerance of its kind; 1 a random step (r + 1) / 100 with 0 <= r < n,
// n = 100 x tolerance rounded (0.01 when n is 0); otherwise previous.
double SensitivityStep(uint8_t kind, double previous, TRandomSource& random);

// Cfg.Tolerancing 0: each variable perturbed once both ways; a sensitivity
// per variable and per group of variable kinds.
TRunStatus RunSensitivityTolerancing(TRandomSource& random, TOptRunView& view);

// Cfg.Tolerancing 1: each variable walked away from its nominal value in
// tolerance steps, both ways, until the merit exceeds the limit
// (OptTools.SpotSizeLimit for the spot kinds, WFErrorLimit for the
// wavefront kinds), Terminate ends the walk or MaxFabricationSteps is
// reached. Terminate ends only the walk under way.
TRunStatus RunFabricationTolerancing(TOptRunView& view);
