#pragma once
// Opening a design for use: the file is read by its extension, then the
// optics work out what the file does not hold (the focal lengths at the
// primary wavelength, and with them the aperture's derived values).
#include <string>

class TDsgDataObj;

// TDsgDataObj::LoadFromFile, and on success the focal lengths.
bool LoadDesignFile(TDsgDataObj& design, const std::string& fileName);

// The derived values after any read (a file, or a design text).
void CompleteDesignOptics(TDsgDataObj& design);
