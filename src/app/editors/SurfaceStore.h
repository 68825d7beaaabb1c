#pragma once
// Writing the surface editor's rows back into its design, and what the
// design then works out from its surfaces. A failure leaves the design as
// it was before the write-back.
#include <string>
#include <vector>

#include "app/controls/xpGridData.h"
#include "core/SurfaceData.h"

class TDsgDataObj;

// Row i into surface i, for every row. A cell whose text is the one the
// design's value shows keeps that value in full (the rows show 5 decimals);
// a changed text is read as a number. The image row's thickness goes back
// to 0 with "For defocus insert dummy surface!"; a changed object distance
// decides between object heights and field angles. True when a surface
// value changed.
bool StoreSurfaceRows(TGridDataController& rows, TDsgDataObj& design);

// Refractive indices, solves, the focal lengths at the primary wavelength
// (the image stays where it is) and the aperture from the new focal length.
void RecomputeDesign(TDsgDataObj& design);

// What a write-back and the recomputation change, to be put back when
// either fails.
class TSurfacesBackup {
public:
    explicit TSurfacesBackup(const TDsgDataObj& design);
    void Restore(TDsgDataObj& design) const;

private:
    TSurfaceObj surfaces_;
    std::vector<std::string> description_;
    double efl_, epd_, fNumber_;
    uint8_t fieldType_;
};
