#pragma once
// CODE V sequence files (".seq"), written only. Coordinate breaks become
// dummy surfaces with CODE V's decenters and tilts, hard apertures CODE V's
// aperture commands; a comment line stands only for what CODE V has no
// command for here (toroids and odd aspheres, written as spheres; a spider;
// a user polygon; the r^2 term of an even asphere).
#include <string>

class TDsgDataObj;

// The design as CODE V text (lines joined by CR LF, the whole text trimmed).
void GetSeqText(const TDsgDataObj& design, std::string& text);
void SaveSeq(const TDsgDataObj& design, const std::string& fileName);

// A glass as CODE V names it: the catalog name without hyphens, "_" and
// the catalog's maker ("N-BK7" of "schott.gls" is "NBK7_SCHOTT"); a model
// glass by its index and Abbe number ("516800.641700" for 1.5168, 64.17).
std::string CodeVGlassName(const std::string& glass, const std::string& catalog, double nd, double vd);
