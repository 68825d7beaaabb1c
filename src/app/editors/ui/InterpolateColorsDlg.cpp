#include "app/editors/ui/InterpolateColorsDlg.h"


#include "app/controls/ui/ColorCombo.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"

namespace {

constexpr int ClientWidth = 235, ClientHeight = 110;
constexpr TColor StartColor = RGB(255, 0, 0), EndColor = RGB(255, 255, 0);

TColorCombo* ColorRow(QWidget* parent, const char* labelName, const char* label, const char* name, int y)
{
    AddLabel(parent, labelName, label, {10, y + 3, 70, 17});
    auto* combo = new TColorCombo(parent, "Color not selected", clBlack);
    combo->setObjectName(name);
    combo->setGeometry(82, y, 143, 22);
    return combo;
}

}  // namespace

TFrmInterpolateColorsDlg::TFrmInterpolateColorsDlg(QWidget* parent)
    : TFixedDialog("FrmInterpolateColorsDlg", "Interpolate Color Settings", ClientWidth, ClientHeight,
                   {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    comboStartColor_ = ColorRow(this, "LbStartColor", "Start Color", "ComboStartColor", 12);
    comboEndColor_ = ColorRow(this, "LbEndColor", "End Color", "ComboEndColor", 42);
    comboStartColor_->Select(StartColor);
    comboEndColor_->Select(EndColor);
    AddButton(this, "BtOK", "&OK", {40, 78, 75, 25}, mrOk, "Press OK button to apply settings");
    AddButton(this, "BtCancel", "&Cancel", {122, 78, 75, 25}, mrCancel,
              "Press Cancel button to return back to VIRON");
}

bool TFrmInterpolateColorsDlg::ExecuteInterpolateColorsDlg(TColor& startColor, TColor& endColor)
{
    TFrmInterpolateColorsDlg dlg(FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    startColor = dlg.comboStartColor_->CurrentColor().value_or(clBlack);
    endColor = dlg.comboEndColor_->CurrentColor().value_or(clBlack);
    return true;
}
