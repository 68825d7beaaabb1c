#pragma once
// The animation settings dialog on plain values: its controls loaded from
// the animation settings and stored back on OK, and the destination rule
// that enables the name, type and delay controls for the chosen
// destination (0 Screen, 1 File Sequence, 2 GIF Animation).
#include <cstdint>
#include <string>

// How an edit looks: the window colour (editable) or the button face.
enum class TEditLook : uint8_t { Window, ButtonFace };

struct TAnimFocusControls {
    double EddFmax = 0;    // Max. Defocus +/- (mm)
    double EddFi = 0;      // Defocus Step (mm)
    int EdPause = 1;       // ms, 1 .. 10000
    int EdAnimDelay = 100; // ms, 1 .. 5000
    int ComboDest = 0;
    int ComboType = 5;
    std::string EdName;
    bool CbAnimBack = false;

    // Set by the destination rule.
    bool NameEnabled = false;   // EdName, LbName and BtBrowse
    bool TypeEnabled = false;   // ComboType and LbType
    bool DelayEnabled = false;  // EdAnimDelay and LbAnimDelay
    TEditLook NameLook = TEditLook::ButtonFace;
    TEditLook TypeLook = TEditLook::ButtonFace;
    TEditLook DelayLook = TEditLook::ButtonFace;
};

// The controls from the settings, with the destination rule applied.
TAnimFocusControls AnimFocusSettingsToControls();

// On show and on every change of ComboDest or ComboType.
void ApplyDestinationRule(TAnimFocusControls& c);

// Browse: the chosen picture's name without folder and extension.
void TakeBrowsedName(TAnimFocusControls& c, const std::string& fileName);

// OK: every control into its setting (the ranges kept), and VSaveSequence
// := the destination is not the screen.
void AnimFocusControlsToSettings(const TAnimFocusControls& c);
