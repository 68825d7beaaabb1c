/*
 * Gives the energy windows their grid keys, progress hook, report texts and curve-area painting.
 * PaintPicture builds the picture, keeps its scales and origin and then paints it; ReadoutX and
 * ReadoutY invert that mapping for the pointer, so their values belong to the last picture built.
 */
#include "analysis/energy/EnergyWindow.h"

#include "analysis/energy/GeoMtf.h"
#include "base/CheckedMath.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ReportValueTexts.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"

void ToggleCurveGrid() { Cfg.UseGrid = !Cfg.UseGrid; }

void NextCurveGridStyle()
{
    if (Cfg.GridType <= 2) Cfg.GridType = static_cast<uint8_t>((Cfg.GridType + 1) % 3);
}

TEnergyWindow::TEnergyWindow(const char* className, TFrameHost& host) : TCanvasWindow(WindowDescriptorOf(className), host)
{
}

void TEnergyWindow::ShiftFocus(double shift) { Design().ShiftFocusPlus(shift); }

TProgressHook TEnergyWindow::Progress()
{
    // The hook captures this, so it must not be called after the window is gone.
    return [this](double fraction) {
        Globals.Progress = static_cast<float>(fraction);
        ShowProgress();
    };
}

TEnergyDesignTexts TEnergyWindow::DesignTexts(TDsgDataObj& design, bool imageHeight)
{
    TEnergyDesignTexts t;
    const int32_t primary = design.GetPrimaryWLIndex();
    t.PrimaryText = GetPrimaryWavelengthText(design);
    t.PrimaryColor = GetWavelengthColor(primary, design, false);
    GetActiveFieldText(design, t.FieldText);
    t.BFLText = design.GetBFLText();
    const int32_t field = FirstActiveField(design);
    // Without a field index of 0 or more, ImageHeightText stays empty.
    if (imageHeight && field >= 0) {
        const TFieldPointKept kept;
        SetFieldPoint(field, design);
        t.ImageHeightText = GetChiefRayImageText(primary, design);
    }
    return t;
}

void TEnergyWindow::PaintPicture(DeviceCanvas& canvas, const std::function<TEnergyPicture()>& build)
{
    // Cleared before build runs, so an exception there cannot leave the scales of an older picture
    // behind.
    scaleX_ = scaleY_ = 0;
    const TEnergyPicture picture = build();
    scaleX_ = picture.ScaleX;
    scaleY_ = picture.ScaleY;
    xOrigin_ = picture.XOrigin;
    PaintEnergyPicture(canvas, picture);
}

// With xOrigin_ = 100 and scaleX_ = 4, pixel column 140 reads as 10.
double TEnergyWindow::ReadoutX(int x) const { return Div(x - xOrigin_, scaleX_); }

double TEnergyWindow::ReadoutY(int y) const { return Div(static_cast<double>(EnergyPlotBottom - y), scaleY_); }
