#pragma once
// The variables of optimization and tolerancing: radii, conics (e^2) and
// axial distances of the array-based system (ArraySys), chosen per surface
// by the flags VarRadius, VarConic and VarThickness (a variable when exactly
// 1). The list (OptTools.OptVarValues and its companions) holds all radius
// variables, then all conics, then all distances, each group in surface
// order, so the distance of the image surface, when it is a variable, is
// always the last one. Names are "r[s]", "e[s]" and "d[s]".
#include <cstdint>

class TDsgDataObj;

// Rebuilds the list from the flags and the arrays. A plane surface (radius
// 0) other than the image surface that is a radius variable gets the
// radius 1.0E6 in the arrays too, so that it can bend.
void BuildVariableList();

// Writes the list into the arrays in list order, refreshes the paraxial
// back focus when OptTools.ArrayBFLUpdate is set (UpdateArrayBFL), then
// carries the arrays into the design (WriteArraySystemToDesign), which the
// merit functions trace.
void ApplyVariables(TDsgDataObj& design);

// The image distance SurfThickness[SurfaceCount] := the paraxial back focal
// distance of the arrays at wavelength row Cfg.WLp - 1; GlobalEFL and
// GlobalBFL take the focal lengths. No other entry of the thickness column
// changes. A WLp that names no wavelength of the design (the index rows past
// its wavelengths hold whatever an earlier system left there) falls back to
// the design's primary wavelength. A system without a focus raises
// EZeroDivide.
void UpdateArrayBFL(const TDsgDataObj& design);

// How a trial value whose rays fail (miss a surface, are totally
// reflected, do not converge) counts: the error is raised, or the merit
// there is infinite, worse than any.
enum class TFailedTrial : uint8_t { Raise, Worse };

// The central-difference trial of variable k (1-based) with the step
// OptTools.VarStep: the list is written back, then MeritNominal, MeritPlus,
// MeritMinus, and MeritSlope and MeritCurvature. The variable goes back to
// its value and is written back, also on an error; with roundToSingle that
// value is first rounded to single precision (the optimizer's trial). A
// nominal merit that fails always raises.
void TryVariable(TDsgDataObj& design, int32_t k, bool roundToSingle, TFailedTrial failed = TFailedTrial::Raise);

// The design that optimization and tolerancing runs work on: the current
// design. Raises when there is none.
TDsgDataObj& RunDesign();
