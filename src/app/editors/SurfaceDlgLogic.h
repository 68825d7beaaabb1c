#pragma once
// What the surface settings dialog does, without the widget: the surface
// type, colour, stop and hide flags and the aperture of one surface of a
// design, edited on a private copy that goes back into the design on OK.
#include <array>
#include <string>
#include <vector>

#include "base/Color.h"
#include "core/SurfaceData.h"

class TDsgDataObj;

// The texts of the type and aperture lists; the position is the stored code.
extern const std::array<const char*, 5> SurfaceTypeTexts;
extern const std::array<const char*, 11> ApertureTypeTexts;

// What the aperture page shows for an aperture type.
struct TAperturePanels {
    bool Sizes = false;    // the first two values
    bool Offsets = false;  // the X and Y offsets
    bool UserButton = false;
    std::string Label1 = "Aper. Prm. 1", Label2 = "Aper. Prm. 2";
    std::string Format = "0.00;-0.00";  // of the first two edits ("" a plain number)
};
TAperturePanels AperturePanelsOf(int apertureType);

class TSurfaceDlgState {
public:
    // SettingsToControls for surface Index of the design.
    TSurfaceDlgState(const TDsgDataObj& design, int index);

    const int Index;
    TSurfDataObj Surface;  // the private copy

    // The controls.
    int SurfaceType = 0;
    int ApertureType = 0;
    TColor Color = 0;
    bool Stop = false, HideSurface = false, HideRays = false;
    std::array<double, 4> Values{};

    std::string Caption() const;  // "Surface 3 Settings"
    // The object and image surfaces cannot be made the stop here.
    bool StopEnabled() const;

    // The type list changed: Odd Asphere, Toroidal and Coord Break are
    // refused with "... surface type not supported!" (the list back to
    // Standard); a surface that has one keeps it while the list is not changed.
    void ChangeSurfaceType(int position);
    // The aperture list changed. User and User Obscuration cannot be chosen
    // ("... aperture not supported!", the list back to None), but a surface
    // that has one keeps it (and its points) while the list is not changed.
    void ChangeApertureType(int position);
    const TAperturePanels& Panels() const { return panels_; }

    // The user aperture's caption and points, for the point table; ends the
    // command with "User or User Obscuration must be selected!" for any other type.
    std::string UserApertureCaption() const;
    void SetUserAperture(const std::vector<std::string>& points) { Surface.UserAperture = points; }

    // OK: the controls into the copy, the stop, the copy into the design.
    void Apply(TDsgDataObj& design);

private:
    const TDsgDataObj& design_;
    uint8_t storedAperture_;
    TAperturePanels panels_;
};
