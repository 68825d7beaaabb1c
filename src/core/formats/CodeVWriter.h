#pragma once
// CODE V sequence files (".seq"), written only.
#include <string>

class TDsgDataObj;

// The design as CODE V text (lines joined by CR LF, the whole text trimmed).
void GetSeqText(const TDsgDataObj& design, std::string& text);
void SaveSeq(const TDsgDataObj& design, const std::string& fileName);

// A glass as CODE V names it: the catalog name without hyphens, "_" and
// the catalog's maker ("N-BK7" of "schott.gls" is "NBK7_SCHOTT"); a model
// glass by its index and Abbe number ("516800.641700" for 1.5168, 64.17).
std::string CodeVGlassName(const std::string& glass, const std::string& catalog, double nd, double vd);
