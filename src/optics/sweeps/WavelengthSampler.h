#pragma once
// A design at any wavelength between and beyond its own: a private copy
// with one wavelength slot more, whose refractive indices are worked out
// anew for each sampled wavelength by the rule of UpdateRefractiveIndices
// (catalog glasses by their dispersion formulas, model glasses by their Nd,
// Vd and dPgF, mirrors and air by the direction of travel). The copy's
// other slots keep the design's indices.
#include <cstdint>
#include <string>

#include "core/DsgDataObj.h"

class TWavelengthSampler {
public:
    explicit TWavelengthSampler(const TDsgDataObj& design);

    // A glass that neither the design's glass set holds nor its name gives
    // as a model glass: its indices cannot be worked out ("" when none).
    const std::string& MissingGlass() const { return missing_; }

    // The copy to trace, and its sampled slot: one after the design's
    // wavelengths, or with a full list the last that is not the primary.
    TDsgDataObj& Design() { return copy_; }
    int32_t Slot() const { return slot_; }

    // The indices of the sampled slot at wavelength nm (nanometres).
    void SetWavelength(double nm);

private:
    TDsgDataObj copy_;
    TDsgDataObj single_;  // the design with this one wavelength, whose indices are worked out
    int32_t slot_ = 0;
    std::string missing_;
};
