/*
 * Holds the analysis settings as plain value structs, gathered in TAnalysisRecords, while
 * AnalysisBlocks describes how its members map to the file. The byte offsets are kept in the Bind
 * functions of AnalysisRecords.cpp, so a member added here stays out of the file until it is bound
 * there. Records that begin with a ray pattern derive from TRayPatternFields, which lets one
 * helper bind the common part. Dialogs with the same fields share one struct through an alias.
 * Numbers start at zero and strings empty.
 */
#pragma once
// The settings records of the analysis dialogs: the 36 blocks of the
// per-design settings file `<design>.CFG` (1,524 bytes) and the in-memory
// record of the PSF-slices dialogs. Each field keeps the value of the dialog
// control it is named after ("index" fields the item index of a drop-down
// list, -1 for none; check boxes and radio buttons 0 or 1). Valid is 1 once a
// dialog has saved the record.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "config/RecordBinder.h"

// The ray-pattern fields that open the spot and geometric records.
struct TRayPatternFields {
    // Eleven records inherit these fields, and in the file they take the first 13 bytes of each of
    // those blocks. Another four-byte member would not fit before byte 16, where the derived
    // records' own fields begin.
    int32_t Nr = 0, Na = 0, Rd = 0;
    uint8_t RayPattern = 0;
};

struct TInitRec {
    float EdBFL = 0, Eddd = 0;
    // An index of 0 is the first item of a list, not an empty choice, so a fresh record already
    // names real items.
    int32_t EdCO = 0, ComboGridType = 0, ComboPrint = 0, ComboRayTrace = 0;
    // Each radio button has its own byte. Nothing in the record keeps RbMM and RbPercent from
    // being both 0, as in a fresh record, or both 1; code that fills it must keep them consistent.
    uint8_t RbMM = 0, RbPercent = 0, CbAutoInit = 0, CbAutofocus = 0, CbUseSymbols = 0, CbUseDashes = 0,
            CbPrnToFit = 0, CbVign = 0;
    // Tells a saved record from a fresh one, which the other fields cannot do because zero is also
    // a proper setting.
    uint8_t Valid = 0;
};

// The graphic settings of the configuration window; colours 0x00BBGGRR.
struct TConfigDlgRec {
    // In the file these flags start at byte 1, not 0, so the struct cannot be copied to the block
    // as it stands.
    uint8_t BlackBkgr = 0, ShowWinTitle = 0, ShowDsgTitle = 0, ShowDesigner = 0, ShowDsgFile = 0, ShowXLabel = 0,
            ShowYLabel = 0, ShowIcon = 0, ShowCopyright = 0;
    // With red in the lowest byte, pure red is 0x000000FF and pure blue 0x00FF0000, the reverse of
    // the usual RRGGBB notation.
    uint32_t RulerColor = 0, ScaleColor = 0, LimitColor = 0, GridColor = 0, AxesColor = 0;
    uint32_t XLabelFontColor = 0, YLabelFontColor = 0, WinTitleFontColor = 0, DsgTitleFontColor = 0,
             DsgFileFontColor = 0, DesignerFontColor = 0, RptFontColor = 0;
    // The index is one less than the number in the control's name: WL1Color is element 0 at byte
    // 60 of the block, WL9Color element 8 at byte 92.
    std::array<uint32_t, 9> WLColor{};   // WL1Color .. WL9Color
    std::array<uint32_t, 9> FLDColor{};  // FLD1Color .. FLD9Color
    uint32_t MonoColor = 0, VignColor = 0;
    // Five groups of three follow, each in the order Bk, Fr, Ft, which is also their order in the
    // file.
    uint32_t MWBkColor = 0, MWFrColor = 0, MWFtColor = 0;
    uint32_t TWBkColor = 0, TWFrColor = 0, TWFtColor = 0;
    uint32_t PWBkColor = 0, PWFrColor = 0, PWFtColor = 0;
    uint32_t CWBkColor = 0, CWFrColor = 0, CWFtColor = 0;
    uint32_t RWBkColor = 0, RWFrColor = 0, RWFtColor = 0;
    uint8_t Valid = 0;
};

// Carried unchanged: no dialog reads or writes it.
struct TViewerRec {
    // The length is part of the file layout: 36 bytes reach exactly to the first text slot.
    std::array<uint8_t, 36> Head{};
    // Strings of free length in memory, against four bytes for each slot in the block.
    std::array<std::string, 4> Text;
    // Fills bytes 52 to 75, right up to Valid at 76, so its length is fixed too.
    std::array<uint8_t, 24> Tail{};
    uint8_t Valid = 0;
};

struct TMeritFuncRec {
    // The Ed fields hold whole numbers here, unlike the float EdBFL and EdScale of other records.
    int32_t ComboMFType = 0, ComboWL = 0, ComboFLD = 0, EdNzo = 0, EdTio = 0, EdXno = 0, EdYno = 0;
    uint8_t CbUpdate = 0, RbPolar = 0, RbRect = 0;
    uint8_t Valid = 0;
};

// The inherited ray pattern comes first in the file, so EdBFL lies at byte 16 and not at 0 as in
// TInitRec.
struct TAberrCalcRec : TRayPatternFields {
    float EdBFL = 0;
    int32_t ComboWL = 0, ComboFLD = 0, EdCO = 0;
    uint8_t RbMM = 0, RbPercent = 0, CbVignetting = 0;
    uint8_t Valid = 0;
};

// Coma, and astigmatism and field curvature.
struct TComaRec {
    // Used for two separate members, Coma and AstigmFC, so a field added here appears in both.
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboUnits = 0;
    uint8_t CbMaxAberr = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};
using TAstigmFCRec = TComaRec;

// Has no units index, unlike TComaRec, so code for one cannot simply take the other.
struct TDistortionRec {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0;
    uint8_t CbMaxAberr = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};

// Spherical aberration and spherochromatism.
struct TSphAberrRec {
    // Used for two separate members, SphAberr and SphChrAberr, each with its own values and its
    // own Valid.
    float EdScale = 0;
    int32_t ComboWL = 0, ComboUnits = 0;
    uint8_t CbMaxAberr = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};
using TSphChrAberrRec = TSphAberrRec;

struct TChrAberrRec {
    float EdScale = 0;
    int32_t ComboUnits = 0;
    uint8_t CbMaxAberr = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};

// The only spot record besides TFullFieldSDRec with ComboScaleAs.
struct TDetailSDRec : TRayPatternFields {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboUnits = 0, ComboScaleAs = 0;
    uint8_t CbShowFrame = 0, CbShowGrid = 0, CbUseSymbols = 0, CbUseVign = 0;
    uint8_t Valid = 0;
};

// Keeps a single flag besides Valid; the frame, grid and symbol flags of TDetailSDRec do not exist
// here.
struct TRayFansRec : TRayPatternFields {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboUnits = 0;
    uint8_t CbUseVign = 0;
    uint8_t Valid = 0;
};

struct TMatrixSDRec : TRayPatternFields {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboUnits = 0;
    uint8_t CbShowFrame = 0, CbShowGrid = 0, CbShowPolyChr = 0, CbUseSymbols = 0, CbUseVign = 0;
    uint8_t Valid = 0;
};

struct TMultiSDRec : TRayPatternFields {
    float EdBFL = 0, Eddd = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboUnits = 0;
    uint8_t CbShowFrame = 0, CbShowGrid = 0, CbUseSymbols = 0, CbUseVign = 0;
    uint8_t Valid = 0;
};

// Has EdW but no ComboFLD, so code that handles the spot records alike cannot count on a field
// index.
struct TFullFieldSDRec : TRayPatternFields {
    float EdBFL = 0, EdScale = 0, EdW = 0;
    int32_t ComboWL = 0, ComboUnits = 0, ComboScaleAs = 0;
    uint8_t CbUseVign = 0, CbUseSymbols = 0;
    uint8_t Valid = 0;
};

struct TRayAberrRec {
    float EdBFL = 0, Eddd = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboUnits = 0;
    uint8_t CbShowFrame = 0, CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

// Has no ComboFLD, while TSSvsWLRec has no ComboWL; TSSvsFocusRec keeps both and adds Eddd.
struct TSSvsFieldRec {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboDensity = 0, ComboUnits = 0, ComboData = 0, ComboGridType = 0, ComboFieldDir = 0;
    uint8_t CbShowPolyChr = 0, CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

struct TSSvsFocusRec {
    float EdBFL = 0, Eddd = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboDensity = 0, ComboUnits = 0, ComboData = 0, ComboGridType = 0;
    uint8_t CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

struct TSSvsWLRec {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboFLD = 0, ComboDensity = 0, ComboUnits = 0, ComboData = 0, ComboGridType = 0;
    uint8_t CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

struct TVignettingRec : TRayPatternFields {
    float EdBFL = 0;
    int32_t ComboWL = 0, ComboVign = 0, ComboDensity = 0, ComboPlotType = 0, ComboGridType = 0;
    // Depends on ComboGridType, so both must be set together: index -1 or 0 gives 0, index 2 gives
    // 1.
    uint8_t UseGrid = 0;  // 1 when the grid-type index is above 0
    uint8_t Valid = 0;
};

struct TSurfaceWFRec {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboGridSize = 0;
    uint8_t Valid = 0;
};

// Detail, matrix and combination wavefront maps.
struct TWFMapRec {
    float EdBFL = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboPalette = 0;
    uint8_t CbLimit = 0, CbInvScale = 0;
    uint8_t Valid = 0;
};

struct TWFFansRec {
    float EdBFL = 0, Eddd = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0;
    uint8_t CbShowFrame = 0, CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

// The fields of TSSvsFieldRec without ComboUnits; the focus and WL records below differ from their
// SSvs counterparts in the same way.
struct TWFvsFieldRec {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboDensity = 0, ComboData = 0, ComboGridType = 0, ComboFieldDir = 0;
    uint8_t CbShowPolyChr = 0, CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

struct TWFvsFocusRec {
    float EdBFL = 0, Eddd = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboDensity = 0, ComboData = 0, ComboGridType = 0;
    uint8_t CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

struct TWFvsWLRec {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboFLD = 0, ComboDensity = 0, ComboData = 0, ComboGridType = 0;
    uint8_t CbShowLimit = 0, CbShowGrid = 0, CbUseDashes = 0;
    uint8_t Valid = 0;
};

struct TGeomSurfPSFRec : TRayPatternFields {
    float EdBFL = 0, EdADNum = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboGridSize = 0, ComboRotation = 0;
    uint8_t CbUseVign = 0, CbPolyChrScale = 0;
    uint8_t Valid = 0;
};

struct TGeomEERec : TRayPatternFields {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboGridSize = 0, ComboUnits = 0, ComboData = 0, ComboGridType = 0;
    // Must be set again whenever ComboGridType changes, because the file stores both values.
    uint8_t UseGrid = 0;  // 1 when the grid-type index is above 0
    uint8_t CbUseVign = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};

struct TGeomMTFRec : TRayPatternFields {
    float EdBFL = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboGridSize = 0, ComboGridType = 0;
    uint8_t UseGrid = 0;  // 1 when the grid-type index is above 0
    uint8_t CbUseVign = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};

struct TGeomTFMTFRec : TRayPatternFields {
    float EdBFL = 0, Eddd = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0, ComboDensity = 0, ComboGridSize = 0, ComboGridType = 0;
    uint8_t UseGrid = 0;  // 1 when the grid-type index is above 0
    uint8_t CbUseVign = 0, CbUseDashes = 0, CbShowTable = 0;
    uint8_t Valid = 0;
};

// Multi wavefront and multi FFT PSF; also the PSF-slices dialogs, whose
// record lives in memory only.
struct TMultiPlotRec {
    float EdBFL = 0, Eddd = 0;
    // EdScale is an integer in this record and the two PSF records below; a fraction assigned to
    // it would be cut off, 2.5 becoming 2.
    int32_t EdScale = 0, ComboWL = 0, ComboFLD = 0, ComboPalette = 0, ComboSampleGrid = 0, ComboUnits = 0;
    uint8_t CbInvScale = 0;
    uint8_t Valid = 0;
};
using TSlicesPSFRec = TMultiPlotRec;

struct TMatrixPSFRec {
    float EdBFL = 0;
    int32_t EdScale = 0, ComboWL = 0, ComboFLD = 0, ComboPalette = 0, ComboSampleGrid = 0, ComboUnits = 0;
    uint8_t CbInvScale = 0;
    uint8_t Valid = 0;
};

struct TDetailPSFRec {
    float EdBFL = 0;
    // ComboSampleGrid and ComboDisplayGrid are separate choices; TMatrixPSFRec has only the first.
    int32_t EdScale = 0, ComboWL = 0, ComboFLD = 0, ComboPalette = 0, ComboSampleGrid = 0, ComboDisplayGrid = 0,
            ComboUnits = 0;
    uint8_t CbInvScale = 0;
    uint8_t Valid = 0;
};

struct TOpt2DLayoutRec {
    // The first and last surface-like entries are ComboFs and ComboLs here but EdFs and EdLs in
    // TOpt3DLayoutRec, so the two records need separate handling.
    int32_t EdNr = 0, ComboFs = 0, ComboLs = 0;
    float EdYStrech = 0, EdScale = 0;
    int32_t ComboWL = 0, ComboFLD = 0;
    uint8_t CbShowRays = 0, CbShowScale = 0, CbShowAxis = 0, CbSolidLens = 0;
    uint8_t Valid = 0;
};

struct TOpt3DLayoutRec {
    int32_t EdNr = 0, EdFs = 0, EdLs = 0;
    float EdOYScale = 0, EdOZScale = 0;
    int32_t ComboOptLayout = 0, ComboWL = 0, ComboFLD = 0;
    uint8_t CbShowRays = 0, CbShowScale = 0, CbShowAxis = 0;
    uint8_t Valid = 0;
};

// The records of the analysis dialogs, in block order of the file.
struct TAnalysisRecords {
    // A new member needs a Bind overload and an entry in Blocks before it can reach the file.
    TInitRec Init;
    TConfigDlgRec ConfigDlg;
    TViewerRec Viewer;
    TMeritFuncRec MeritFunc;
    TAberrCalcRec AberrCalc;
    TComaRec Coma;
    TDistortionRec Distortion;
    TSphAberrRec SphAberr;
    TSphChrAberrRec SphChrAberr;
    TAstigmFCRec AstigmFC;
    TChrAberrRec ChrAberr;
    TDetailSDRec DetailSD;
    TRayFansRec RayFans;
    TMatrixSDRec MatrixSD;
    TMultiSDRec MultiSD;
    TFullFieldSDRec FullFieldSD;
    TRayAberrRec RayAberr;
    TSSvsFieldRec SSvsField;
    TSSvsFocusRec SSvsFocus;
    TSSvsWLRec SSvsWL;
    TVignettingRec Vignetting;
    TSurfaceWFRec SurfaceWF;
    TWFMapRec WFMap;
    TWFFansRec WFFans;
    TWFvsFieldRec WFvsField;
    TWFvsFocusRec WFvsFocus;
    TWFvsWLRec WFvsWL;
    TGeomSurfPSFRec GeomSurfPSF;
    TGeomEERec GeomEE;
    TGeomMTFRec GeomMTF;
    TGeomTFMTFRec GeomTFMTF;
    TMatrixPSFRec MatrixPSF;
    TMultiPlotRec MultiPlot;
    TDetailPSFRec DetailPSF;
    TOpt2DLayoutRec Opt2DLayout;
    TOpt3DLayoutRec Opt3DLayout;

    // Has the type of MultiPlot but is a separate object, so changes to one do not show in the
    // other. Blocks has no entry for it, so each new TAnalysisRecords starts with it zeroed.
    TSlicesPSFRec SlicesPSF;  // no block of the file
};

// The sum of the 36 block sizes in Blocks. It is written out by hand, so it must be changed
// together with them.
inline constexpr uint32_t AnalysisSettingsFileSize = 1524;

// The 36 blocks of `<design>.CFG` in file order.
std::span<const TRecordBlock<TAnalysisRecords>> AnalysisBlocks();
