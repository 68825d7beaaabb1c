#pragma once
// The 2D layout's settings dialog on plain values: its controls, what it
// shows on opening and stores on OK, its record TOpt2DLayoutRec behind Load
// and Save, and its Restore values. The field and wavelength lists (slot
// 43) are filled and applied with the selection combo operations; their
// stored positions travel with the record.
#include <cstdint>

#include "config/AnalysisRecords.h"

struct TOpt2DLayoutControls {
    int EdNr = 10;                  // "Ray Number", 1 .. 1000
    int ComboFs = 0, ComboLs = 0;   // "First Surface", "Last Surface": item index = surface number - 1
    double EdYStrech = 1, EdScale = 1;
    int ComboColorBy = 0;           // "Field", "Wavelength"
    int ComboScaleBy = 0;           // "Length", "Diameter": read by nothing
    int ComboWL = -1, ComboFLD = -1;  // positions of the wavelength and field lists
    bool CbShowRays = true, CbShowScale = true, CbShowAxis = true, CbSolidLens = true;
    bool CbShowMCRays = false, CbShowElements = true;
    double EdUP = 1, EdLP = -1;     // "Upper Pupil", "Lower Pupil": connected to no setting
};

inline constexpr int Opt2DLayoutMaxRays = 1000;

// surfaceCount: surfaces of the dialog's design (the lists hold 1 .. count - 1).
void Opt2DLayoutSettingsToControls(TOpt2DLayoutControls& c, int surfaceCount);
void Opt2DLayoutControlsToSettings(const TOpt2DLayoutControls& c);
// Positions of another design's lists are kept within this design's.
void Opt2DLayoutRecordToControls(const TOpt2DLayoutRec& r, TOpt2DLayoutControls& c, int surfaceCount);
// The record's fields; the valid flag is the frame's.
void Opt2DLayoutControlsToRecord(const TOpt2DLayoutControls& c, TOpt2DLayoutRec& r);
// Ray Color by, Scale by, Show Marginal and Chief rays only and Show
// Elements keep their values; the lists go back to the stored selection.
void RestoreOpt2DLayoutControls(TOpt2DLayoutControls& c, int surfaceCount);
