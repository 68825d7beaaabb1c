#pragma once
// What every design reader does once the statements of a file are read:
// fill in default fields and wavelengths, load the glass catalogs the design
// names (or the default catalog) from the glass-catalog folder, and bring the
// refractive indices and the selections up to date. The focal lengths are
// the optics' to work out (LoadDesignFile in optics/DesignFiles.h).
#include <string>

class TDsgDataObj;

// The catalog file of a bare name in the glass-catalog folder; a file whose
// name differs only in letter case is found too (designs written where
// file names ignore case).
std::string GlassCatalogFile(const std::string& name);

// The default glass catalog into the design's glass set, named among its
// catalogs, and the refractive indices; "Cannot find default glass
// catalog!" (ShowError) when it is missing.
void AddDefaultGlassCatalog(TDsgDataObj& design);

// After a file read: default fields and wavelengths where the file had none
// (with userColors the read ones get the configured colours), the glass
// catalogs the design names or else the default catalog with the refractive
// indices and the analysis selections. The defaults come first so that
// they get their indices too.
// A reader that has loaded the design's glasses itself passes glassesLoaded:
// the catalogs are then not read a second time, only the indices updated.
void CompleteDesignAfterRead(TDsgDataObj& design, bool userColors, bool glassesLoaded = false);
