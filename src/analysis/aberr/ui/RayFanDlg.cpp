/*
 * Adds the unit list's behaviour to the shared fan dialog: choosing a unit sends the typed scale
 * through the logic and shows the result.
 */
#include "analysis/aberr/ui/RayFanDlg.h"

#include <QComboBox>

#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

TFrmFansRADlg::TFrmFansRADlg(const TDsgDataObj& design, QWidget* parent)
    : TFrmFanPairDlg("FrmFansRADlg", WindowDescriptorOf("TFrmFansRA").DialogCaption.c_str(), logic_, true, parent),
      logic_(design)
{
    // The signal activated comes from the user only, so ShowScale can set the list without calling
    // this again.
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

void TFrmFansRADlg::ComboUnitsChange(int unit)
{
    // Read first, so that the conversion starts from what is typed.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.UnitsChanged(unit);
    ShowScale();
}

bool ExecuteFansRADlg(TDsgDataObj& design)
{
    TFrmFansRADlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
