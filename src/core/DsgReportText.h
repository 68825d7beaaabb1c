#pragma once
// The pieces of the design's surface table, built from a wavelength list:
// the wavelength head line, the index column heads, the dash line and a
// surface's index columns. Each takes the wavelengths whose Used flag is set.
#include <string>

class TSurfDataObj;
class TWLObj;

// 43 blanks, "Lambda in [nm] ", then each wavelength in nm and two blanks.
std::string WavelengthHeaderLine(const TWLObj& wavelengths);
// "n[k]" and four blanks per wavelength, k its 1-based place in the whole list.
std::string IndexHeaderText(const TWLObj& wavelengths);
// As many dashes as the index heads are long, plus 56.
std::string TableDashLine(const TWLObj& wavelengths);
// A blank, then the surface's index at each wavelength in 8 characters, 5 decimals.
std::string SurfaceIndicesText(const TSurfDataObj& surface, const TWLObj& wavelengths);
