#pragma once
// The corrector glass of the catadioptric designers: its name and index are
// program-wide (TelGlass, TelGlassIndex), shared by every corrector
// designer, while each window's design has a glass set of its own, which
// the glass and its index are looked up in.
#include <cstdint>
#include <string>
#include <vector>

#include "teldesign/DesignerKind.h"

class TDsgDataObj;

// The glass a new corrector designer starts with, and its index at 546.07 nm.
// The catalogs know the old "BK7" only by its lead-free successor.
inline constexpr const char* DefaultCorrectorGlass = "N-BK7";
inline constexpr float DefaultCorrectorIndex = 1.51872f;

// TelGlass and TelGlassIndex as a new corrector designer has them.
void ResetCorrectorGlass();

// The default glass catalog into the design's glass set, unless it is there
// already (a second load would list every glass twice).
void LoadDefaultGlassCatalog(TDsgDataObj& design);

// Whether the design's glass set holds TelGlass, after loading the catalog
// of the glass folder that holds it where the set does not (the glass may
// have been picked in another window, or loaded from the settings).
bool FindCorrectorGlass(TDsgDataObj& design);

// TelGlassIndex becomes the index of TelGlass at the design's primary
// wavelength; a glass no catalog holds keeps the index as it is.
void UpdateCorrectorIndex(TDsgDataObj& design);

// The glass, its catalog name (GlassCatStr) and the primary wavelength
// number (WLp) of a designer's record into the settings (Load): the file
// keeps no texts, so a record read in another run has none, and the glass
// and catalog then stay as they are. And out of the settings (Save).
void LoadCorrectorSettings(const std::string& glass, const std::string& catalog, int32_t wavelength);
void SaveCorrectorSettings(std::string& glass, std::string& catalog, int32_t& wavelength);

// The last steps of building a corrector designer's design: the indices
// (the catalog of TelGlass loaded first where the design's glass set lacks
// it), the image at the paraxial focus of the primary wavelength, and the
// description for the corrector's diameter and the focal ratio given.
void FinishCorrectorDesign(TDsgDataObj& design, float diameter, double focalRatio);

// LbCorrGlass (the glass), LbNpVal (its index, FormatCorrectorIndex) and
// LbWL (the primary wavelength's text in the colour of wavelength slot
// colourSlot).
void ShowCorrectorGlass(TDesignerControls& controls, const TDsgDataObj& design, int colourSlot);
// The system's result rows "Feff", "BFL" and "F/#", and their labels from
// the window's design.
std::vector<TResultDef> CorrectorSystemResults();
void ShowCorrectorSystem(TDesignerControls& controls, const TDsgDataObj& design);
// LbWL alone, as the refractor designers show it too.
void ShowWavelengthLabel(TDesignerControls& controls, const TDsgDataObj& design, int colourSlot);
