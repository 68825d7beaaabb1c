/*
 * Ties the shared fan dialog to the ray fan settings through member pointers, and converts the
 * scale when its unit changes.
 */
#include "analysis/aberr/RayFanDlg.h"

TFansRADlg::TFansRADlg(const TDsgDataObj& design)
    : TFanPairDlg(design, {FansRASlot, &TConfig::FRAScale, &TConfig::FRAScaleUnit, &TConfig::FRADensity,
                           &TConfig::FRAShowFrame, &TConfig::FRAShowGrid, &TConfig::FRAUseDashes,
                           &TConfig::FRAShowLimit, ""})
{
}

void TFansRADlg::UnitsChanged(int unit) { EdScale.ChangeUnit(unit, DialogDesign().GetAiryDiameter()); }
