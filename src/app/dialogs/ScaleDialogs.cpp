#include "app/dialogs/ScaleDialogs.h"

#include <algorithm>
#include <cmath>

#include "app/dialogs/ToolHost.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "optics/common/FocusServices.h"

namespace {

// A factor of 0 or below would collapse or mirror the design.
double PositiveFactor(double factor)
{
    if (!(factor > 0) || !std::isfinite(factor)) throw Exception("The scale factor must be greater than 0!");
    return factor;
}

}  // namespace

void TDesignScaleDlg::SettingsToControls()
{
    opened_ = std::make_unique<TDsgDataObj>();
    opened_->Assign(DialogDesign());
    BtRestoreEnabled = false;
    ShowValues();
}

bool TDesignScaleDlg::CloseQuery(int modalResult)
{
    if (!TSettingsDialog::CloseQuery(modalResult)) return false;
    if (modalResult == mrCancel && BtRestoreEnabled) RestoreDefaults();
    return true;
}

void TDesignScaleDlg::RestoreDefaults()
{
    BtRestoreEnabled = false;
    if (opened_) DialogDesign().Assign(*opened_);
    host_.ShowChangedDesign();
    ShowValues();
}

double TDesignScaleDlg::FocalLength()
{
    // At the primary wavelength, as the design's focal length is known
    // everywhere else (its file, the status bar, the reports).
    TDsgDataObj& d = DialogDesign();
    CompleteDesignOptics(d);
    return d.EFL;
}

void TDesignScaleDlg::Scaled()
{
    BtRestoreEnabled = true;
    FocalLength();
    host_.ShowChangedDesign();
}

void TMakeFocalDlg::ShowValues() { EdF = FocalLength(); }

void TMakeFocalDlg::Apply()
{
    // The factor in full precision: the focal length comes out as entered.
    const double factor = PositiveFactor(Div(EdF, FocalLength()));
    Cfg.ScaleFactor = static_cast<float>(factor);
    ScaleDesignToFocal(DialogDesign(), factor);
    Scaled();
}

void TScaleSystemDlg::ScrollBarChanged(int position)
{
    SbFactor = std::clamp(position, 0, ScrollMax);
    EdFactor = SbFactor / 1000.0;
    Cfg.ScaleFactor = static_cast<float>(EdFactor);
}

void TScaleSystemDlg::Apply()
{
    const double factor = PositiveFactor(EdFactor);
    Cfg.ScaleFactor = static_cast<float>(factor);
    SbFactor = static_cast<int>(std::clamp(std::nearbyint(factor * 1000), 0.0, static_cast<double>(ScrollMax)));
    ScaleDesignByFactor(DialogDesign(), factor);
    Scaled();
}
