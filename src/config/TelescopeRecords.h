#pragma once
// The settings records of the telescope designers and the simulated mirror
// tests: the 15 blocks of "TELDSG.CFG" (3,304 bytes). Fields are named after
// the dialog controls they keep. Texts in 4-byte slots (glass, catalog,
// title) are not carried by the file: they survive Load and Save within one
// run only. The doublet and triplet texts are fixed 256-byte fields.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "config/RecordBinder.h"

struct TOneMirrorRec {
    float EdD1 = 0, EdF1 = 0, Edp = 0, Edw = 0;
    int32_t ComboMirror = 0;
    uint8_t CbAddAD = 0;
    uint8_t Valid = 0;
};

struct TTwoMirrorRec {
    float EdD1 = 0, EdF1 = 0, EdF = 0, Edp = 0, Edw = 0, EdE1 = 0, EdE2 = 0;
    uint8_t RbFixF = 0, RbFixF1 = 0, CbUserConics = 0;
    uint8_t Valid = 0;
};

struct TMaksutovCamRec {
    int32_t ComboCorrection = 0;
    int32_t WLp = 0;  // the design's primary-wavelength number
    float EdD1 = 0, EdF1 = 0, EdTc = 0, Edw = 0;
    std::string Glass, GlassCatalog;
    uint8_t Valid = 0;
};

struct TMaksutovCassRec {
    int32_t ComboCorrection = 0, WLp = 0;
    float EdD1 = 0, EdTc = 0, EdF1 = 0, EdF = 0, Edp = 0, Edw = 0;
    std::string Glass, GlassCatalog;
    uint8_t RbFixF = 0, RbFixF1 = 0;
    uint8_t Valid = 0;
};

struct TSchmidtCamRec {
    int32_t ComboCamType = 0, ComboTerm = 0;
    int32_t WLp = 0;  // the design's primary-wavelength number
    float EdD1 = 0, EdTc = 0, EdHnz = 0, EdF1 = 0, Edw = 0;
    std::string Glass, GlassCatalog;
    uint8_t Valid = 0;
};

struct TSchmidtCassRec {
    int32_t ComboDeformation = 0, ComboTerm = 0, WLp = 0;
    float EdD1 = 0, EdTc = 0, EdDc = 0, EdHnz = 0, EdF1 = 0, EdF = 0, Edp = 0, Edw = 0;
    std::string Glass, GlassCatalog;
    uint8_t RbFixF = 0, RbFixF1 = 0;
    uint8_t Valid = 0;
};

struct THoughtonCamRec {
    int32_t WLp = 0;
    float EdD1 = 0, EdF1 = 0, EdDc = 0, EdTc = 0, EdTe = 0, Edw = 0;
    std::string Glass, GlassCatalog;
    uint8_t Valid = 0;
};

struct THoughtonCassRec {
    int32_t WLp = 0;
    float EdD1 = 0, EdF1 = 0, EdF = 0, Edp = 0, EdTc = 0, EdTe = 0, Edw = 0;
    std::string Glass, GlassCatalog;
    uint8_t RbFixF = 0, RbFixF1 = 0;
    uint8_t Valid = 0;
};

// One lens of the doublet and triplet designers: its indices at the F, e
// and C lines (the three wavelength rows of their designs), Abbe number and
// partial dispersion.
struct TLensGlassValues {
    std::array<float, 3> Index{};
    float Abbe = 0, PartialDispersion = 0;
};

struct TDoubletRec {
    int32_t WLp = 0;
    float EdDiam = 0, EdF = 0, EdTe = 0, EdTc = 0, EdTa = 0;
    std::array<TLensGlassValues, 2> Lens{};
    std::array<std::string, 2> Glass, Catalog;
    uint8_t Valid = 0;
};

struct TTripletRec {
    int32_t WLp = 0;
    float EdDiam = 0, EdF = 0, EdTe1 = 0, EdTe2 = 0, EdTc = 0;
    std::array<uint8_t, 8> Unused{};  // written back as read
    std::array<TLensGlassValues, 3> Lens{};
    std::array<std::string, 3> Glass, Catalog;
    uint8_t Valid = 0;
};

struct TStevickPaulRec {
    float EdD1 = 0, EdF1 = 0, EddR = 0, Edw = 0;
    uint8_t Valid = 0;
};

struct TRonchigramRec {
    int32_t ComboRM = 0, ComboRG = 0, ComboSP = 0, ComboST = 0, EdCO = 0, EddL = 0;
    double EdD1 = 0, EdF1 = 0, EddF = 0, EddFmax = 0;
    std::string EdTitle;
    uint8_t RbMM = 0, RbPercent = 0, CbTitle = 0;
    uint8_t Valid = 0;
};

struct TFoucaultgramRec {
    int32_t ComboSP = 0, ComboST = 0, ComboKD = 0, ComboKE = 0, ComboFM = 0, EdCO = 0;
    double EdD1 = 0, EdF1 = 0, EddF = 0, EddFmax = 0;
    std::string EdTitle;
    uint8_t RbMM = 0, RbPercent = 0, CbTitle = 0;
    uint8_t Valid = 0;
};

struct TMosbyNullRec {
    int32_t EdLm = 0;
    double EdD1 = 0, EdF1 = 0, EdE1 = 0;
    double EddFm = 0, EddEm = 0;  // distance inside focus, distance from the eye
    std::string EdTitle;
    uint8_t CbShowSize = 0, CbTitle = 0;
    uint8_t Valid = 0;
};

struct TTerebizhNullRec {
    double EdD1 = 0, EdF1 = 0, EdE1 = 0, EddFt = 0;
    std::string EdTitle;
    uint8_t CbShowSize = 0, CbTitle = 0;
    uint8_t Valid = 0;
};

// The records of the telescope and mirror-test dialogs, in block order.
struct TTelescopeRecords {
    TOneMirrorRec OneMirror;
    TTwoMirrorRec TwoMirror;
    TMaksutovCamRec MaksutovCam;
    TMaksutovCassRec MaksutovCass;
    TSchmidtCamRec SchmidtCam;
    TSchmidtCassRec SchmidtCass;
    THoughtonCamRec HoughtonCam;
    THoughtonCassRec HoughtonCass;
    TDoubletRec Doublet;
    TTripletRec Triplet;
    TStevickPaulRec StevickPaul;
    TRonchigramRec Ronchigram;
    TFoucaultgramRec Foucaultgram;
    TMosbyNullRec MosbyNull;
    TTerebizhNullRec TerebizhNull;
};

inline constexpr uint32_t TelescopeSettingsFileSize = 3304;

// The 15 blocks of "TELDSG.CFG" in file order.
std::span<const TRecordBlock<TTelescopeRecords>> TelescopeBlocks();
