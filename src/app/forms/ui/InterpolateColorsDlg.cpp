/*
 * Builds a two-row colour dialog and runs it for a caller that wants two colours. The caller's
 * variables are written only after OK, and their values on entry are not shown in the dialog.
 */
#include "app/forms/ui/InterpolateColorsDlg.h"

#include <QLabel>

#include "app/controls/ui/ColorCombo.h"
#include "platform/Cp1252.h"

namespace {

// TColor holds red in the lowest byte, then green and blue: 0x00FFFF is full green plus full red,
// so yellow.
constexpr TColor clRed = 0x0000FF, clYellow = 0x00FFFF;

TColorCombo* AddColorRow(QWidget* parent, const char* labelName, const char* caption, const char* comboName, int top,
                         TColor color)
{
    auto* label = new QLabel(FromCp1252(caption), parent);
    label->setObjectName(labelName);
    label->setGeometry(15, top + 3, 70, 16);
    auto* combo = new TColorCombo(parent);
    combo->setObjectName(comboName);
    combo->setGeometry(90, top, 130, 22);
    combo->Select(color);
    return combo;
}

}  // namespace

// F10 gives OK, Esc gives Cancel, and Enter off a button moves the focus on.
TFrmInterpolateColorsDlg::TFrmInterpolateColorsDlg(QWidget* parent)
    : TFixedDialog("FrmInterpolateColorsDlg", "Interpolate Color Settings", 235, 110, {mrOk, mrCancel, true}, parent)
{
    comboStartColor_ = AddColorRow(this, "LbStartColor", "Start Color", "ComboStartColor", 12, clRed);
    comboEndColor_ = AddColorRow(this, "LbEndColor", "End Color", "ComboEndColor", 42, clYellow);
    AddButton(this, "BtOK", "&OK", {35, 76, 75, 25}, mrOk, "Press OK button to apply settings");
    AddButton(this, "BtCancel", "&Cancel", {125, 76, 75, 25}, mrCancel, "Press Cancel button to return back to VIRON");
}

bool ExecuteInterpolateColorsDlg(TColor& startColor, TColor& endColor)
{
    TFrmInterpolateColorsDlg dlg;
    if (Ui().RunModal(dlg) != mrOk) return false;
    // A combo without a current colour counts as black.
    startColor = dlg.ComboStartColor()->CurrentColor().value_or(clBlack);
    endColor = dlg.ComboEndColor()->CurrentColor().value_or(clBlack);
    return true;
}
