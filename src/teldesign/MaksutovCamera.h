#pragma once
// The Maksutov camera designer: a thick meniscus corrector of spherical
// faces in front of a spherical (optionally conic) concave mirror, the image
// at the mirror's focus. From the corrector's diameter and thickness, the
// mirror's focal length, the half field angle and the choice of what to
// correct it finds the meniscus's bending and location by bisection
// (MaksutovMeniscus.h) and builds a six-surface design (object, entrance,
// the meniscus's two faces, mirror, image).
#include <string>

#include "teldesign/DesignerKind.h"
#include "teldesign/MaksutovValues.h"

class TDsgDataObj;

// The location messages of the corrections that can fail.
inline constexpr const char* ZeroLocationAstigmatismText =
    "Error: Zero corrector location! Astigmatism cannot be corrected !";
inline constexpr const char* ZeroLocationBalanceText =
    "Error: Zero corrector location! Coma and astigmatism cannot be balanced !";
inline constexpr const char* OutsideCorrectorText = "Warning: Image plane lies outside corrector!";

// The closed formulas and both bisections for the correction (a
// TMaksutovCorrection) with the corrector glass's index n; the message for
// the error label, empty when there is none. The correction factor Kc stays.
std::string SolveMaksutovCamera(TMaksutovCamValues& v, int correction, long double n);
// The window's design from the values.
void BuildMaksutovCamera(const TMaksutovCamValues& v, TDsgDataObj& design);
// The report's rows and the Seidel section; the system's focal length and
// ratio are those of the design.
TDesignerReport MaksutovCameraReport(const TMaksutovCamValues& v, const TDsgDataObj& design);

// The designer's row: " Maksutov Camera Design" on TelDesigns.MaksutovCam.
const TDesignerKind& MaksutovCameraKind();
