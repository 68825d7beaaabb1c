/*
 * Maps each settings record of the analysis dialogs onto fixed byte offsets inside its block of
 * the settings file. A Bind overload hands the fields of one record to a TRecordBinder as kind,
 * offset and member, and ends with the Valid byte. The Blocks table then joins record type, block
 * size and member of TAnalysisRecords, and AnalysisBlocks gives that table to callers. The offsets
 * belong to the file, not to the C++ structs: moving a struct member changes nothing here, but
 * changing a number here makes existing files read differently.
 */
#include "config/AnalysisRecords.h"

namespace {

// Binds the fields common to all records derived from TRayPatternFields; the overloads pass their
// record as the base reference. The fields end at byte 12, and bytes 13 to 15 stay unbound so that
// the callers' own four-byte fields can start at 16. FIELD is given neither binder nor record, so
// it relies on the parameters being called b and r, here and in the overloads below.
void BindRayPattern(TRecordBinder& b, TRayPatternFields& r)
{
    FIELD(Int32, 0, Nr);
    FIELD(Int32, 4, Na);
    FIELD(Int32, 8, Rd);
    FIELD(Byte, 12, RayPattern);
}

// Six four-byte fields put the first flag at 6 * 4 = 24, and eight flags put Valid at 32. Bytes 33
// to 35 only round the block up to 36.
void Bind(TRecordBinder& b, TInitRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, Eddd);
    FIELD(Int32, 8, EdCO);
    FIELD(Int32, 12, ComboGridType);
    FIELD(Int32, 16, ComboPrint);
    FIELD(Int32, 20, ComboRayTrace);
    FIELD(Byte, 24, RbMM);
    FIELD(Byte, 25, RbPercent);
    FIELD(Byte, 26, CbAutoInit);
    FIELD(Byte, 27, CbAutofocus);
    FIELD(Byte, 28, CbUseSymbols);
    FIELD(Byte, 29, CbUseDashes);
    FIELD(Byte, 30, CbPrnToFit);
    FIELD(Byte, 31, CbVign);
    b.Valid(32, r.Valid);
}

// The flags take bytes 1 to 9, and 10 and 11 are skipped so that the first colour starts on a
// multiple of four, at 12. From there the colours run without a gap up to Valid at 200.
void Bind(TRecordBinder& b, TConfigDlgRec& r)
{
    FIELD(Byte, 1, BlackBkgr);  // byte 0 is not used
    FIELD(Byte, 2, ShowWinTitle);
    FIELD(Byte, 3, ShowDsgTitle);
    FIELD(Byte, 4, ShowDesigner);
    FIELD(Byte, 5, ShowDsgFile);
    FIELD(Byte, 6, ShowXLabel);
    FIELD(Byte, 7, ShowYLabel);
    FIELD(Byte, 8, ShowIcon);
    FIELD(Byte, 9, ShowCopyright);
    FIELD(Colour, 12, RulerColor);
    FIELD(Colour, 16, ScaleColor);
    FIELD(Colour, 20, LimitColor);
    FIELD(Colour, 24, GridColor);
    FIELD(Colour, 28, AxesColor);
    FIELD(Colour, 32, XLabelFontColor);
    FIELD(Colour, 36, YLabelFontColor);
    FIELD(Colour, 40, WinTitleFontColor);
    FIELD(Colour, 44, DsgTitleFontColor);
    FIELD(Colour, 48, DsgFileFontColor);
    FIELD(Colour, 52, DesignerFontColor);
    FIELD(Colour, 56, RptFontColor);
    // Fills two neighbouring runs in one loop: WLColor covers bytes 60 to 95 and FLDColor 96 to
    // 131. The last pass, i = 8, binds 92 and 128, so a tenth colour would run into FLDColor and
    // MonoColor.
    for (uint32_t i = 0; i < 9; ++i) {
        b.Colour(60 + 4 * i, r.WLColor[i], "WLColor");
        b.Colour(96 + 4 * i, r.FLDColor[i], "FLDColor");
    }
    FIELD(Colour, 132, MonoColor);
    FIELD(Colour, 136, VignColor);
    FIELD(Colour, 140, MWBkColor);
    FIELD(Colour, 144, MWFrColor);
    FIELD(Colour, 148, MWFtColor);
    FIELD(Colour, 152, TWBkColor);
    FIELD(Colour, 156, TWFrColor);
    FIELD(Colour, 160, TWFtColor);
    FIELD(Colour, 164, PWBkColor);
    FIELD(Colour, 168, PWFrColor);
    FIELD(Colour, 172, PWFtColor);
    FIELD(Colour, 176, CWBkColor);
    FIELD(Colour, 180, CWFrColor);
    FIELD(Colour, 184, CWFtColor);
    FIELD(Colour, 188, RWBkColor);
    FIELD(Colour, 192, RWFrColor);
    FIELD(Colour, 196, RWFtColor);
    b.Valid(200, r.Valid);
}

// Covers the block without a gap up to Valid: 36 raw bytes, four slots of 4 and 24 raw bytes make
// 76. No length is passed for Head and Tail, so their array sizes in TViewerRec must agree with
// these offsets.
void Bind(TRecordBinder& b, TViewerRec& r)
{
    FIELD(Raw, 0, Head);
    // The slots lie at 36, 40, 44 and 48. Each is four bytes wide although the member is a
    // std::string, so the slot is not a memory image of the member.
    for (uint32_t i = 0; i < 4; ++i) b.TextSlot(36 + 4 * i, r.Text[i], "Text");
    FIELD(Raw, 52, Tail);
    b.Valid(76, r.Valid);
}

// Seven integers end at byte 27, and three flags with Valid fill the 32-byte block to its last
// byte. One more flag would need a larger block.
void Bind(TRecordBinder& b, TMeritFuncRec& r)
{
    FIELD(Int32, 0, ComboMFType);
    FIELD(Int32, 4, ComboWL);
    FIELD(Int32, 8, ComboFLD);
    FIELD(Int32, 12, EdNzo);
    FIELD(Int32, 16, EdTio);
    FIELD(Int32, 20, EdXno);
    FIELD(Int32, 24, EdYno);
    FIELD(Byte, 28, CbUpdate);
    FIELD(Byte, 29, RbPolar);
    FIELD(Byte, 30, RbRect);
    b.Valid(31, r.Valid);
}

// Own fields start at 16, behind the shared ray pattern. Valid at 35 is the last byte of the
// block, so nothing is left over for another flag.
void Bind(TRecordBinder& b, TAberrCalcRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Int32, 20, ComboWL);
    FIELD(Int32, 24, ComboFLD);
    FIELD(Int32, 28, EdCO);
    FIELD(Byte, 32, RbMM);
    FIELD(Byte, 33, RbPercent);
    FIELD(Byte, 34, CbVignetting);
    b.Valid(35, r.Valid);
}

// Also serves the AstigmFC block, because TAstigmFCRec is an alias of TComaRec. A changed offset
// therefore alters two blocks of the file.
void Bind(TRecordBinder& b, TComaRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Int32, 12, ComboUnits);
    FIELD(Byte, 16, CbMaxAberr);
    FIELD(Byte, 17, CbUseDashes);
    FIELD(Byte, 18, CbShowTable);
    b.Valid(19, r.Valid);
}

// Has no ComboUnits, unlike TComaRec, so the flags start at 12 instead of 16.
void Bind(TRecordBinder& b, TDistortionRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Byte, 12, CbMaxAberr);
    FIELD(Byte, 13, CbUseDashes);
    FIELD(Byte, 14, CbShowTable);
    b.Valid(15, r.Valid);
}

// Also serves the SphChrAberr block through the alias TSphChrAberrRec. There is no EdBFL, so
// EdScale opens the record.
void Bind(TRecordBinder& b, TSphAberrRec& r)
{
    FIELD(Single, 0, EdScale);
    FIELD(Int32, 4, ComboWL);
    FIELD(Int32, 8, ComboUnits);
    FIELD(Byte, 12, CbMaxAberr);
    FIELD(Byte, 13, CbUseDashes);
    FIELD(Byte, 14, CbShowTable);
    b.Valid(15, r.Valid);
}

// Has neither EdBFL nor ComboWL, which makes this the smallest block, with Valid in the last of
// its 12 bytes.
void Bind(TRecordBinder& b, TChrAberrRec& r)
{
    FIELD(Single, 0, EdScale);
    FIELD(Int32, 4, ComboUnits);
    FIELD(Byte, 8, CbMaxAberr);
    FIELD(Byte, 9, CbUseDashes);
    FIELD(Byte, 10, CbShowTable);
    b.Valid(11, r.Valid);
}

// Bytes 40 to 45 are unbound, so the flags start at 46 and not right after ComboScaleAs. Closing
// that gap would read the flags from the wrong bytes.
void Bind(TRecordBinder& b, TDetailSDRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdScale);
    FIELD(Int32, 24, ComboWL);
    FIELD(Int32, 28, ComboFLD);
    FIELD(Int32, 32, ComboUnits);
    FIELD(Int32, 36, ComboScaleAs);
    FIELD(Byte, 46, CbShowFrame);
    FIELD(Byte, 47, CbShowGrid);
    FIELD(Byte, 48, CbUseSymbols);
    FIELD(Byte, 49, CbUseVign);
    b.Valid(50, r.Valid);
}

// Of the flag bytes only CbUseVign at 47 is bound; 36 to 46 are skipped. The same flag lies at 49
// in TDetailSDRec, so offsets cannot be copied between the spot records.
void Bind(TRecordBinder& b, TRayFansRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdScale);
    FIELD(Int32, 24, ComboWL);
    FIELD(Int32, 28, ComboFLD);
    FIELD(Int32, 32, ComboUnits);
    FIELD(Byte, 47, CbUseVign);
    b.Valid(48, r.Valid);
}

// Bytes 36 to 41 are unbound. The five flags from 42 on bring Valid to 47, the last byte of the
// block.
void Bind(TRecordBinder& b, TMatrixSDRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdScale);
    FIELD(Int32, 24, ComboWL);
    FIELD(Int32, 28, ComboFLD);
    FIELD(Int32, 32, ComboUnits);
    FIELD(Byte, 42, CbShowFrame);
    FIELD(Byte, 43, CbShowGrid);
    FIELD(Byte, 44, CbShowPolyChr);
    FIELD(Byte, 45, CbUseSymbols);
    FIELD(Byte, 46, CbUseVign);
    b.Valid(47, r.Valid);
}

// Eddd at 20 moves EdScale and the three indexes four bytes further than in TMatrixSDRec, for
// example ComboUnits from 32 to 36. Bytes 40 to 45 are unbound.
void Bind(TRecordBinder& b, TMultiSDRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, Eddd);
    FIELD(Single, 24, EdScale);
    FIELD(Int32, 28, ComboWL);
    FIELD(Int32, 32, ComboFLD);
    FIELD(Int32, 36, ComboUnits);
    FIELD(Byte, 46, CbShowFrame);
    FIELD(Byte, 47, CbShowGrid);
    FIELD(Byte, 48, CbUseSymbols);
    FIELD(Byte, 49, CbUseVign);
    b.Valid(50, r.Valid);
}

// There is no ComboFLD, and bytes 32 to 35 between ComboWL and ComboUnits stay unbound. CbUseVign
// comes before CbUseSymbols here, the reverse of the detail, matrix and multi records.
void Bind(TRecordBinder& b, TFullFieldSDRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdScale);
    FIELD(Single, 24, EdW);
    FIELD(Int32, 28, ComboWL);
    FIELD(Int32, 36, ComboUnits);
    FIELD(Int32, 40, ComboScaleAs);
    FIELD(Byte, 44, CbUseVign);
    FIELD(Byte, 45, CbUseSymbols);
    b.Valid(46, r.Valid);
}

// Bytes 24 to 27 are unbound, so the flags start at 28 although ComboUnits ends at 23.
void Bind(TRecordBinder& b, TRayAberrRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, Eddd);
    FIELD(Single, 8, EdScale);
    FIELD(Int32, 12, ComboWL);
    FIELD(Int32, 16, ComboFLD);
    FIELD(Int32, 20, ComboUnits);
    FIELD(Byte, 28, CbShowFrame);
    FIELD(Byte, 29, CbShowLimit);
    FIELD(Byte, 30, CbShowGrid);
    FIELD(Byte, 31, CbUseDashes);
    b.Valid(32, r.Valid);
}

// Eight four-byte fields without a gap put the flags at 32. Valid at 36 then opens a new group of
// four, which takes the block to 40 bytes.
void Bind(TRecordBinder& b, TSSvsFieldRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Int32, 12, ComboDensity);
    FIELD(Int32, 16, ComboUnits);
    FIELD(Int32, 20, ComboData);
    FIELD(Int32, 24, ComboGridType);
    FIELD(Int32, 28, ComboFieldDir);
    FIELD(Byte, 32, CbShowPolyChr);
    FIELD(Byte, 33, CbShowLimit);
    FIELD(Byte, 34, CbShowGrid);
    FIELD(Byte, 35, CbUseDashes);
    b.Valid(36, r.Valid);
}

// Nine four-byte fields put the flags at 36. With only three flags, Valid at 39 still fits into
// the same 40 bytes.
void Bind(TRecordBinder& b, TSSvsFocusRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, Eddd);
    FIELD(Single, 8, EdScale);
    FIELD(Int32, 12, ComboWL);
    FIELD(Int32, 16, ComboFLD);
    FIELD(Int32, 20, ComboDensity);
    FIELD(Int32, 24, ComboUnits);
    FIELD(Int32, 28, ComboData);
    FIELD(Int32, 32, ComboGridType);
    FIELD(Byte, 36, CbShowLimit);
    FIELD(Byte, 37, CbShowGrid);
    FIELD(Byte, 38, CbUseDashes);
    b.Valid(39, r.Valid);
}

// Has no ComboWL; seven four-byte fields put the flags at 28 and Valid at 31.
void Bind(TRecordBinder& b, TSSvsWLRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboFLD);
    FIELD(Int32, 12, ComboDensity);
    FIELD(Int32, 16, ComboUnits);
    FIELD(Int32, 20, ComboData);
    FIELD(Int32, 24, ComboGridType);
    FIELD(Byte, 28, CbShowLimit);
    FIELD(Byte, 29, CbShowGrid);
    FIELD(Byte, 30, CbUseDashes);
    b.Valid(31, r.Valid);
}

// Bytes 20 to 23 between EdBFL and ComboWL are unbound, so ComboWL lies at 24 and not at 20 as in
// TAberrCalcRec.
void Bind(TRecordBinder& b, TVignettingRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Int32, 24, ComboWL);
    FIELD(Int32, 28, ComboVign);
    FIELD(Int32, 32, ComboDensity);
    FIELD(Int32, 36, ComboPlotType);
    FIELD(Int32, 40, ComboGridType);
    FIELD(Byte, 44, UseGrid);
    b.Valid(45, r.Valid);
}

// There are no flags, so Valid directly follows ComboGridSize at 20 and is the only bound byte of
// the last four.
void Bind(TRecordBinder& b, TSurfaceWFRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Int32, 12, ComboFLD);
    FIELD(Int32, 16, ComboGridSize);
    b.Valid(20, r.Valid);
}

// Four four-byte fields and two flags put Valid at 18, which leaves one spare byte in the block of
// 20.
void Bind(TRecordBinder& b, TWFMapRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Int32, 4, ComboWL);
    FIELD(Int32, 8, ComboFLD);
    FIELD(Int32, 12, ComboPalette);
    FIELD(Byte, 16, CbLimit);
    FIELD(Byte, 17, CbInvScale);
    b.Valid(18, r.Valid);
}

// Bytes 20 to 23 after ComboFLD are unbound, which is why the flags start at 24.
void Bind(TRecordBinder& b, TWFFansRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, Eddd);
    FIELD(Single, 8, EdScale);
    FIELD(Int32, 12, ComboWL);
    FIELD(Int32, 16, ComboFLD);
    FIELD(Byte, 24, CbShowFrame);
    FIELD(Byte, 25, CbShowLimit);
    FIELD(Byte, 26, CbShowGrid);
    FIELD(Byte, 27, CbUseDashes);
    b.Valid(28, r.Valid);
}

// The layout of TSSvsFieldRec without ComboUnits: from ComboData on, each field lies four bytes
// earlier, ComboData itself at 16 instead of 20.
void Bind(TRecordBinder& b, TWFvsFieldRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Int32, 12, ComboDensity);
    FIELD(Int32, 16, ComboData);
    FIELD(Int32, 20, ComboGridType);
    FIELD(Int32, 24, ComboFieldDir);
    FIELD(Byte, 28, CbShowPolyChr);
    FIELD(Byte, 29, CbShowLimit);
    FIELD(Byte, 30, CbShowGrid);
    FIELD(Byte, 31, CbUseDashes);
    b.Valid(32, r.Valid);
}

// The layout of TSSvsFocusRec without ComboUnits, so ComboData moves from 28 to 24 and Valid from
// 39 to 35.
void Bind(TRecordBinder& b, TWFvsFocusRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, Eddd);
    FIELD(Single, 8, EdScale);
    FIELD(Int32, 12, ComboWL);
    FIELD(Int32, 16, ComboFLD);
    FIELD(Int32, 20, ComboDensity);
    FIELD(Int32, 24, ComboData);
    FIELD(Int32, 28, ComboGridType);
    FIELD(Byte, 32, CbShowLimit);
    FIELD(Byte, 33, CbShowGrid);
    FIELD(Byte, 34, CbUseDashes);
    b.Valid(35, r.Valid);
}

// The layout of TSSvsWLRec without ComboUnits, so ComboData moves from 20 to 16 and Valid from 31
// to 27.
void Bind(TRecordBinder& b, TWFvsWLRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, EdScale);
    FIELD(Int32, 8, ComboFLD);
    FIELD(Int32, 12, ComboDensity);
    FIELD(Int32, 16, ComboData);
    FIELD(Int32, 20, ComboGridType);
    FIELD(Byte, 24, CbShowLimit);
    FIELD(Byte, 25, CbShowGrid);
    FIELD(Byte, 26, CbUseDashes);
    b.Valid(27, r.Valid);
}

// Three floats from 16 and four indexes from 28 put the flags at 44, without a gap after the ray
// pattern.
void Bind(TRecordBinder& b, TGeomSurfPSFRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdADNum);
    FIELD(Single, 24, EdScale);
    FIELD(Int32, 28, ComboWL);
    FIELD(Int32, 32, ComboFLD);
    FIELD(Int32, 36, ComboGridSize);
    FIELD(Int32, 40, ComboRotation);
    FIELD(Byte, 44, CbUseVign);
    FIELD(Byte, 45, CbPolyChrScale);
    b.Valid(46, r.Valid);
}

// Six indexes from 24 put UseGrid at 48. Valid at 52 begins a new group of four, hence the block
// size of 56.
void Bind(TRecordBinder& b, TGeomEERec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdScale);
    FIELD(Int32, 24, ComboWL);
    FIELD(Int32, 28, ComboFLD);
    FIELD(Int32, 32, ComboGridSize);
    FIELD(Int32, 36, ComboUnits);
    FIELD(Int32, 40, ComboData);
    FIELD(Int32, 44, ComboGridType);
    FIELD(Byte, 48, UseGrid);
    FIELD(Byte, 49, CbUseVign);
    FIELD(Byte, 50, CbUseDashes);
    FIELD(Byte, 51, CbShowTable);
    b.Valid(52, r.Valid);
}

// Without the ComboUnits and ComboData of TGeomEERec, the four flags and Valid lie eight bytes
// earlier, from 40.
void Bind(TRecordBinder& b, TGeomMTFRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, EdScale);
    FIELD(Int32, 24, ComboWL);
    FIELD(Int32, 28, ComboFLD);
    FIELD(Int32, 32, ComboGridSize);
    FIELD(Int32, 36, ComboGridType);
    FIELD(Byte, 40, UseGrid);
    FIELD(Byte, 41, CbUseVign);
    FIELD(Byte, 42, CbUseDashes);
    FIELD(Byte, 43, CbShowTable);
    b.Valid(44, r.Valid);
}

// Eddd and ComboDensity are added to the layout of TGeomMTFRec, which moves the flags eight bytes
// on, from 40 to 48.
void Bind(TRecordBinder& b, TGeomTFMTFRec& r)
{
    BindRayPattern(b, r);
    FIELD(Single, 16, EdBFL);
    FIELD(Single, 20, Eddd);
    FIELD(Single, 24, EdScale);
    FIELD(Int32, 28, ComboWL);
    FIELD(Int32, 32, ComboFLD);
    FIELD(Int32, 36, ComboDensity);
    FIELD(Int32, 40, ComboGridSize);
    FIELD(Int32, 44, ComboGridType);
    FIELD(Byte, 48, UseGrid);
    FIELD(Byte, 49, CbUseVign);
    FIELD(Byte, 50, CbUseDashes);
    FIELD(Byte, 51, CbShowTable);
    b.Valid(52, r.Valid);
}

// EdScale is bound as Int32 here and in the two PSF records below, while the other records bind a
// float of that name as Single. The kind must match the type of the struct member.
void Bind(TRecordBinder& b, TMultiPlotRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Single, 4, Eddd);
    FIELD(Int32, 8, EdScale);
    FIELD(Int32, 12, ComboWL);
    FIELD(Int32, 16, ComboFLD);
    FIELD(Int32, 20, ComboPalette);
    FIELD(Int32, 24, ComboSampleGrid);
    FIELD(Int32, 28, ComboUnits);
    FIELD(Byte, 32, CbInvScale);
    b.Valid(33, r.Valid);
}

// The layout of TMultiPlotRec without Eddd, so the fields after EdBFL lie four bytes earlier.
void Bind(TRecordBinder& b, TMatrixPSFRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Int32, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Int32, 12, ComboFLD);
    FIELD(Int32, 16, ComboPalette);
    FIELD(Int32, 20, ComboSampleGrid);
    FIELD(Int32, 24, ComboUnits);
    FIELD(Byte, 28, CbInvScale);
    b.Valid(29, r.Valid);
}

// ComboDisplayGrid at 24 is added to the layout of TMatrixPSFRec and moves ComboUnits to 28 and
// CbInvScale to 32.
void Bind(TRecordBinder& b, TDetailPSFRec& r)
{
    FIELD(Single, 0, EdBFL);
    FIELD(Int32, 4, EdScale);
    FIELD(Int32, 8, ComboWL);
    FIELD(Int32, 12, ComboFLD);
    FIELD(Int32, 16, ComboPalette);
    FIELD(Int32, 20, ComboSampleGrid);
    FIELD(Int32, 24, ComboDisplayGrid);
    FIELD(Int32, 28, ComboUnits);
    FIELD(Byte, 32, CbInvScale);
    b.Valid(33, r.Valid);
}

// Bytes 20 to 27 between EdScale and ComboWL are unbound and must stay counted in the offsets that
// follow.
void Bind(TRecordBinder& b, TOpt2DLayoutRec& r)
{
    FIELD(Int32, 0, EdNr);
    FIELD(Int32, 4, ComboFs);
    FIELD(Int32, 8, ComboLs);
    FIELD(Single, 12, EdYStrech);
    FIELD(Single, 16, EdScale);
    FIELD(Int32, 28, ComboWL);
    FIELD(Int32, 32, ComboFLD);
    FIELD(Byte, 36, CbShowRays);
    FIELD(Byte, 37, CbShowScale);
    FIELD(Byte, 38, CbShowAxis);
    FIELD(Byte, 39, CbSolidLens);
    b.Valid(40, r.Valid);
}

// The twenty bytes from 12 to 31 are unbound. Valid at 55 is the last byte of the block.
void Bind(TRecordBinder& b, TOpt3DLayoutRec& r)
{
    FIELD(Int32, 0, EdNr);
    FIELD(Int32, 4, EdFs);
    FIELD(Int32, 8, EdLs);
    FIELD(Single, 32, EdOYScale);
    FIELD(Single, 36, EdOZScale);
    FIELD(Int32, 40, ComboOptLayout);
    FIELD(Int32, 44, ComboWL);
    FIELD(Int32, 48, ComboFLD);
    FIELD(Byte, 52, CbShowRays);
    FIELD(Byte, 53, CbShowScale);
    FIELD(Byte, 54, CbShowAxis);
    b.Valid(55, r.Valid);
}

// Fixes the owner type, so that an entry names only record type, size in the file and member.
#define BLOCK(type, size, member) RECORD_BLOCK(TAnalysisRecords, type, size, member)

// The order is that of the file, and the sizes must add up to AnalysisSettingsFileSize: Init
// starts at 0, ConfigDlg at 36, Viewer at 36 + 204 = 240. Each size is the offset of Valid plus
// one, rounded up to a multiple of four, for example 50 + 1 gives 52 for DetailSD. A wrong size or
// a swapped entry shifts the blocks behind it.
constexpr TRecordBlock<TAnalysisRecords> Blocks[] = {
    BLOCK(TInitRec, 36, Init),
    BLOCK(TConfigDlgRec, 204, ConfigDlg),
    BLOCK(TViewerRec, 80, Viewer),
    BLOCK(TMeritFuncRec, 32, MeritFunc),
    BLOCK(TAberrCalcRec, 36, AberrCalc),
    BLOCK(TComaRec, 20, Coma),
    BLOCK(TDistortionRec, 16, Distortion),
    BLOCK(TSphAberrRec, 16, SphAberr),
    BLOCK(TSphChrAberrRec, 16, SphChrAberr),
    BLOCK(TAstigmFCRec, 20, AstigmFC),
    BLOCK(TChrAberrRec, 12, ChrAberr),
    BLOCK(TDetailSDRec, 52, DetailSD),
    BLOCK(TRayFansRec, 52, RayFans),
    BLOCK(TMatrixSDRec, 48, MatrixSD),
    BLOCK(TMultiSDRec, 52, MultiSD),
    BLOCK(TFullFieldSDRec, 48, FullFieldSD),
    BLOCK(TRayAberrRec, 36, RayAberr),
    BLOCK(TSSvsFieldRec, 40, SSvsField),
    BLOCK(TSSvsFocusRec, 40, SSvsFocus),
    BLOCK(TSSvsWLRec, 32, SSvsWL),
    BLOCK(TVignettingRec, 48, Vignetting),
    BLOCK(TSurfaceWFRec, 24, SurfaceWF),
    BLOCK(TWFMapRec, 20, WFMap),
    BLOCK(TWFFansRec, 32, WFFans),
    BLOCK(TWFvsFieldRec, 36, WFvsField),
    BLOCK(TWFvsFocusRec, 36, WFvsFocus),
    BLOCK(TWFvsWLRec, 28, WFvsWL),
    BLOCK(TGeomSurfPSFRec, 48, GeomSurfPSF),
    BLOCK(TGeomEERec, 56, GeomEE),
    BLOCK(TGeomMTFRec, 48, GeomMTF),
    BLOCK(TGeomTFMTFRec, 56, GeomTFMTF),
    BLOCK(TMatrixPSFRec, 32, MatrixPSF),
    BLOCK(TMultiPlotRec, 36, MultiPlot),
    BLOCK(TDetailPSFRec, 36, DetailPSF),
    BLOCK(TOpt2DLayoutRec, 44, Opt2DLayout),
    BLOCK(TOpt3DLayoutRec, 56, Opt3DLayout),
};

}  // namespace

// Blocks has static storage, so the returned span stays valid for the whole run.
std::span<const TRecordBlock<TAnalysisRecords>> AnalysisBlocks() { return Blocks; }
