#pragma once
// The 3D layout's settings dialog on plain values (it works on the global
// design and settings): its controls, what it shows on opening and stores
// on OK, its record TOpt3DLayoutRec behind Load and Save, and its Restore
// values. The field and wavelength lists (slot 43) are filled and applied
// with the selection combo operations on the current design.
#include <string>

#include "analysis/layout/Opt3DLayout.h"
#include "config/AnalysisRecords.h"

struct TOpt3DLayoutControls {
    int EdNr = 10;           // "Ray Number", 3 .. 100
    int EdFs = 1, EdLs = 1;  // "First Surface", "Last surface", 1 .. SurfaceCount
    double EdOYScale = 0.5, EdOZScale = 1;
    int ComboOptLayout = 0;  // "Wire Frame", "Solid Model", "Shaded Model"
    int ComboWL = -1, ComboFLD = -1;  // positions of the wavelength and field lists
    double EdFix = 0, EdFiy = 0, EdFiz = 0;
    int EdNz = 10;               // "Radial Seg.", 3 .. 32
    std::string ComboNs = "36";  // "Angular Seg.": a list of 6 .. 72 that takes typed numbers
    int ComboRayFan = 2;         // "XY Fan", "X Fan", "Y Fan", "Ring"
    int ComboDrawSection = 1;    // "Full", "Half"
    bool CbShowLens = true, CbShowRays = true, CbShowScale = true, CbShowAxis = true;
};

// The entries of the Angular Seg. list.
inline constexpr const char* AngularSegmentItems[] = {"6", "12", "24", "36", "48", "60", "72"};

// surfaceCount: SurfaceCount of the array-based system (the upper bound
// of both surface edits).
void Opt3DLayoutSettingsToControls(TOpt3DLayoutControls& c, const TLayout3DOptions& o, int surfaceCount);
// An Angular Seg. that is no whole number raises EConvertError before any
// setting changes; Ns and Nz are kept within the mesh store, the rotation
// within 0 .. 360.
void Opt3DLayoutControlsToSettings(const TOpt3DLayoutControls& c, TLayout3DOptions& o);
void Opt3DLayoutRecordToControls(const TOpt3DLayoutRec& r, TOpt3DLayoutControls& c, int surfaceCount);
// The record's fields; the valid flag is the frame's.
void Opt3DLayoutControlsToRecord(const TOpt3DLayoutControls& c, TOpt3DLayoutRec& r);
void RestoreOpt3DLayoutControls(TOpt3DLayoutControls& c, int surfaceCount);
