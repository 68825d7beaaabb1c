#pragma once
// The working values of the telescope designers: one set per designer kind,
// shared by every open window of that kind (the last solve or scroll of any
// of them wins, and the others report and build on what it left). Lengths
// in millimetres, angles in degrees; Singles, as the designers keep them
// (the Stevick-Paul designer's are Doubles).
// Reached only through `TelDesigns`.
#include "teldesign/DoubletValues.h"
#include "teldesign/HoughtonValues.h"
#include "teldesign/MaksutovValues.h"
#include "teldesign/OneMirrorValues.h"
#include "teldesign/SchmidtValues.h"
#include "teldesign/StevickPaulValues.h"
#include "teldesign/TripletValues.h"
#include "teldesign/TwoMirrorValues.h"

struct TTelDesignState {
    TOneMirrorValues OneMirror;
    TTwoMirrorValues TwoMirror;
    TDoubletValues Doublet;
    TTripletValues Triplet;
    THoughtonCamValues HoughtonCam;
    THoughtonCassValues HoughtonCass;
    TSchmidtCamValues SchmidtCam;
    TMaksutovCamValues MaksutovCam;
    TMaksutovCassValues MaksutovCass;
    TSchmidtCassValues SchmidtCass;
    TStevickPaulValues StevickPaul;
};

extern TTelDesignState TelDesigns;
