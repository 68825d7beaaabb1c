#pragma once
// The plot colours of a design's wavelengths and fields.
#include "base/Color.h"

class TDsgDataObj;

// Colour of the wavelength record at slot index; 0x008080 for a slot that
// is no record. With markVignetted set, the setting Vignetting on and the
// last traced ray vignetted, the setting VignColor instead.
TColor GetWavelengthColor(int index, const TDsgDataObj& design, bool markVignetted);

// Colour of the field record at index; the field list raises EDataClass for
// an index that is no record.
TColor GetFieldColor(int index, const TDsgDataObj& design);
