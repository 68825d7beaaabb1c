#pragma once
// The short values and value texts that reports and plot headers print:
// Airy radius, wavelengths, focal lengths, field angle, the active field
// and wavelength, the chief ray's image point and the settings shown in
// headers. They read the current design (Globals.CurrentDesign), the core
// globals, the array-based system and the settings; numbers are formatted
// with FormatReal; the degree sign is the single byte 0xB0. ("Trimmed":
// blanks removed at both ends.)
#include <cstdint>
#include <string>

class TDsgDataObj;

// 1.2197e-6 x the primary wavelength of the current design in nm x
// GlobalEFL / GlobalEPD, in mm; 0 when GlobalEPD is 0 or the design has no
// wavelength.
double CalcAiryRadius();
double GetAiryRadius();
double GetAiryDiameter();  // twice the radius

// Wavelength record i (0-based) of the current design in mm.
double GetWavelengthMm(int32_t i);
// The current design's primary wavelength in nm; 0 without wavelengths.
double GetPrimaryWavelengthNm();

// SurfThickness[SurfaceCount] of the array-based system, 2 decimals, trimmed.
std::string GetBFLText();
// The current design's back focal distance text.
std::string GetDsgBFLText();
// GlobalEFL in 6 places with 2 decimals, not trimmed.
std::string GetEFLText();
// AnalysedFieldAngle with 2 decimals and the degree sign, trimmed.
std::string GetFieldAngleText();

// The field text of the design's first active field; text is left as the
// caller had it when no field is active.
void GetActiveFieldText(const TDsgDataObj& design, std::string& text);
// The nanometre text of the current design's first active wavelength and
// " nm"; text is left as it was when none is active.
void GetActiveWavelengthText(std::string& text);
// The nanometre text of the design's primary wavelength and " nm".
std::string GetPrimaryWavelengthText(const TDsgDataObj& design);

// Traces the chief ray of the current field into ChiefImageX/Y and gives
// its image point "x,y mm", each with 2 decimals, trimmed.
std::string GetChiefRayImageText(int32_t WLIndex, TDsgDataObj& design);

std::string GetVignettingText();     // "On" / "Off"
std::string GetObstructionText();    // "<CO> mm", or "No" for 0
std::string GetRotationText();       // Rotation and the degree sign
std::string GetProgressText();       // Progress in percent, rounded (ties to even), and " %"
std::string GetSourceMotionText();   // knife-edge source: "Fixed", "Moving" or ""
std::string GetSourceWavelengthText();  // LambdaSrc in 8 places with 2 decimals and " nm"
