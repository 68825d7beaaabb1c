#pragma once
// The light shields (baffles) of a Cassegrain-type telescope: a tube in
// front of the secondary and one rising from the primary's hole, sized so
// that no light from the sky reaches the focus past the mirrors while the
// whole field stays unvignetted. The edges of both shields are found by
// matching the rays that graze them, in a narrow-field and a wide-field
// variant; every loop settles to 0.001 mm.
#include "teldesign/TwoMirrorValues.h"

// The passes a loop may take; one that has not settled by then ends the
// solve with ShieldsDoNotConverge.
inline constexpr int MaxShieldPasses = 1000;
inline constexpr const char* ShieldsDoNotConverge = "Calculation does not converge";

// Dfs, Lfs, Drs, Lrs and Efs from the solved values, the half field angle
// w (degrees) and the back focal length. A zero divisor raises; a loop
// that does not settle raises EMathError(ShieldsDoNotConverge).
void BuildLightShields(TTwoMirrorValues& v, double w, double bfl);
