#pragma once
// The Maksutov-Cassegrain designer: the Maksutov camera's meniscus
// corrector, a perforated concave primary and a convex secondary that sends
// the light back through the primary's hole. From the corrector's diameter
// and thickness, the primary's and the system's focal lengths, the working
// distance behind the primary, the half field angle and the choice of what
// to correct it lays out the Cassegrain, derives from it the targets of the
// corrector's sums and finds the meniscus by the camera's two bisections
// (MaksutovMeniscus.h); it builds a seven-surface design.
#include <string>

#include "teldesign/DesignerKind.h"
#include "teldesign/MaksutovValues.h"

class TDsgDataObj;

// A corrector between the mirrors: the solve says so and goes on, a
// location or magnification bar keeps the design as it was.
inline constexpr const char* BelowSeparationText = "Error: Corrector location lower than mirror separation !";

// The closed formulas and both bisections for the correction (a
// TMaksutovCorrection) with the corrector glass's index n and the half field
// angle Wo; they set GlobalBFL. The message for the error label, empty when
// there is none. The correction factor Kc stays.
std::string SolveMaksutovCassegrain(TMaksutovCassValues& v, int correction, long double n);
// The window's design from the values.
void BuildMaksutovCassegrain(const TMaksutovCassValues& v, TDsgDataObj& design);
// The report's rows and the Seidel section.
TDesignerReport MaksutovCassegrainReport(const TMaksutovCassValues& v);

// The designer's row: " Maksutov-Cassegrain Design" on TelDesigns.MaksutovCass.
const TDesignerKind& MaksutovCassegrainKind();
