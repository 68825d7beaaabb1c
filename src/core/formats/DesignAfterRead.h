#pragma once
// What every design reader does once the statements of a file are read:
// load the glass catalogs the design names (or the default catalog) from
// the glass-catalog folder, fill in default fields and wavelengths, and
// bring the selections and the focal lengths up to date.
#include <string>

class TDsgDataObj;

// The catalog file of a bare name in the glass-catalog folder; a file whose
// name differs only in letter case is found too (designs written where
// file names ignore case).
std::string GlassCatalogFile(const std::string& name);

// The default catalog; "Cannot find default glass catalog!" when missing.
void LoadDefaultGlassCatalog(TDsgDataObj& design);

// Every catalog of the design's list; "Cannot find any glass catalog!" when
// none of them holds a glass.
void LoadNamedGlassCatalogs(TDsgDataObj& design);

// Default fields and wavelengths where the file had none (with userColors
// the read ones get the configured colours), the analysis selections, and
// the focal lengths at the primary wavelength.
void CompleteDesignAfterRead(TDsgDataObj& design, bool userColors);
