#pragma once
// The triplet designer: lens A positive, B negative, C positive, air-spaced
// or cemented, from the clear diameter, the focal length, three thicknesses
// and three catalog glasses. The thin-lens apochromat on the glasses' Abbe
// numbers and relative partial dispersions (e line) gives the lenses the
// shares a / S, b / S and c / S of the power, so that three colours meet;
// the first radius follows a bending rule (0.486015 F), each following
// lens's front radius the previous lens's back radius by the ratios k1 and
// k2, and the centre thicknesses the thicknesses and the sagittas. The
// window's design has nine surfaces: object, aperture surface, the six lens
// surfaces, image.
#include "teldesign/DesignerKind.h"
#include "teldesign/TripletValues.h"

class TDsgDataObj;
struct TLensDesignerDef;

// The radius checks of the live re-solve.
inline constexpr const char* TripletR1Message = "Error: R1 cannot be zero or lower than triplet diameter !";
inline constexpr const char* TripletR3Message = "R3 cannot be zero or lower than triplet diameter !";
inline constexpr const char* TripletR4Message = "R4 cannot be zero or lower than triplet diameter !";
inline constexpr const char* TripletR5Message = "R5 cannot be zero or lower than triplet diameter !";
inline constexpr const char* TripletR6Message = "R6 cannot be zero or lower than triplet diameter !";

// BK7, KZFS1 and TIF3 from their three line indices, which also become the
// settings GlassNF, GlassNe and GlassNC in turn (TIF3's stay there).
void SetTripletDefaultGlasses(TTripletValues& v);
// Te1 = Te2 = Tc = 10 and no air spaces.
void SetTripletDefaultThicknesses(TTripletValues& v);

// The apochromat terms a = (P2 - P3) V1, b = (P3 - P1) V2, c = (P1 - P2) V3
// of the glasses as they stand (Lens 0, 1 or 2).
long double TripletTerm(const TTripletValues& v, int lens);

// The closed formulas (extended precision, every result stored as a
// Single) for the half field angle wo in degrees; ResetRatios puts k1 and
// k2 back to 1.04 and 1.0005 first.
void SolveTriplet(TTripletValues& v, float wo, bool cemented, bool resetRatios);
// The three lenses from R1 with the ratios as they stand (the sum S anew).
void TripletFromR1(TTripletValues& v);
// The front radius of lens 1 or 2 from the back radius before it: R3 = k1 R2, R5 = k2 R4.
void TripletFrontRadius(TTripletValues& v, int lens);
// A lens's focal length for its apochromat term and the sum S kept; the
// back radius of lens Lens (0 to 2) from its front radius and focal length.
void TripletFocal(TTripletValues& v, int lens);
void TripletBackRadius(TTripletValues& v, int lens);
// The sagittas of lens Lens and its centre thickness.
void TripletThickness(TTripletValues& v, int lens);

// The window's design from the values.
void BuildTriplet(const TTripletValues& v, TDsgDataObj& design);
// The report's rows.
TDesignerReport TripletReport(const TTripletValues& v, const TDsgDataObj& design);

// The designer's row: " Triplet Design" on TelDesigns.Triplet; its lens glasses.
const TDesignerKind& TripletKind();
const TLensDesignerDef& TripletLenses();
