#pragma once
// The vocabulary the ZEMAX writer and reader share: aperture keywords, the
// lens unit's length, how a surface parameter scales with the length unit,
// and the parameters of a coordinate break.
#include <cstdint>
#include <string>

class TSurfDataObj;

// The keyword of an aperture type 1..10, or "" for another type; and back
// (0 for a word that is no aperture keyword).
std::string ZemaxApertureKeyword(uint8_t apertureType);
uint8_t ZemaxApertureType(const std::string& keyword);

// Millimetres per lens unit (LensUnit codes: metre, cm, mm, inch).
double MillimetresPerUnit(int lensUnit);

// The factor that turns parameter k (1..8) of a surface type, written in a
// lens unit of `unit` millimetres, into the design's millimetre value: a
// coefficient of r^p scales by unit^(1 - p), a length by unit, an angle not.
double ZemaxParameterScale(uint8_t surfaceType, int k, double unit);

// Coordinate-break parameters 1..5: decenter x and y, then the tilts about
// x, y and z (parameter 6 is the order, 0: decenter first). Null for k
// outside 1..5.
using TSurfValue = double TSurfDataObj::*;
TSurfValue CoordBreakField(int k);
