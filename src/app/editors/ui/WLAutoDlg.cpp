/*
 * Asks for the settings of an automatic wavelength series and generates nothing itself. The
 * constructor loads the controls from a settings record, Settings reads them back into a new one,
 * and ExecuteWLAutoDlg joins the two around the modal loop.
 */
#include "app/editors/ui/WLAutoDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"

namespace {

constexpr int ClientWidth = 355, ClientHeight = 135;

// Makes a number field with its caption and unit. The labels are named after the field without its
// first two characters, so "EdFromWL" gives "LbFromWL" and "LbUnitFromWL"; a name therefore needs
// that prefix.
TNumberEdit* WavelengthEdit(QWidget* parent, const char* name, const char* label, int y, double value)
{
    AddLabel(parent, (std::string("Lb") + (name + 2)).c_str(), label, {8, y + 3, 98, 17});
    auto* e = new TNumberEdit(parent);
    e->setObjectName(name);
    e->setGeometry(106, y, 60, 21);
    e->SetValueType(vtReal);
    e->SetUnitType(utWL);
    e->SetDisplayFormat("0.000;-0.000");
    e->SetValue(value);
    AddLabel(parent, (std::string("LbUnit") + (name + 2)).c_str(), "mc", {170, y + 3, 20, 17});
    return e;
}

}  // namespace

TFrmWLAutoDlg::TFrmWLAutoDlg(const TWavelengthsAutoSettings& settings, QWidget* parent)
    : TFixedDialog("FrmWLAutoDlg", "WL Auto Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    edFromWL_ = WavelengthEdit(this, "EdFromWL", "Start wavelength", 10, settings.Start);
    edToWL_ = WavelengthEdit(this, "EdToWL", "End wavelength", 38, settings.End);
    AddLabel(this, "LbWLNumber", "Number", {200, 13, 46, 17});
    edWLNumber_ = new QSpinBox(this);
    edWLNumber_->setObjectName("EdWLNumber");
    edWLNumber_->setGeometry(248, 10, 98, 21);
    // The range comes before the value: a new QSpinBox ends at 99 and would cut 150 down to that.
    // A number outside 1 to 999 is moved to the nearer limit.
    edWLNumber_->setRange(1, 999);
    edWLNumber_->setValue(settings.Number);
    AddLabel(this, "LbColors", "Colors", {200, 41, 46, 17});
    comboColor_ = new QComboBox(this);
    comboColor_->setObjectName("ComboColor");
    comboColor_->setGeometry(248, 38, 98, 21);
    comboColor_->addItems({"User", "True", "Rainbow"});
    // The colour mode is the position in the list (0 User, 1 True, 2 Rainbow) and Settings returns
    // it the same way, so the order of the items must not change.
    comboColor_->setCurrentIndex(settings.ColourMode);
    cbClearWLs_ = new QCheckBox("Clear existing wavelengths", this);
    cbClearWLs_->setObjectName("CbClearWLs");
    cbClearWLs_->setGeometry(8, 70, 200, 20);
    cbClearWLs_->setChecked(settings.ClearFirst);
    AddButton(this, "BtOk", "&OK", {190, 102, 75, 25}, mrOk, "");
    AddButton(this, "BtCancel", "&Cancel", {271, 102, 75, 25}, mrCancel, "");
}

TWavelengthsAutoSettings TFrmWLAutoDlg::Settings()
{
    TWavelengthsAutoSettings s;
    s.Start = static_cast<double>(edFromWL_->ReadValue());
    s.End = static_cast<double>(edToWL_->ReadValue());
    s.Number = edWLNumber_->value();
    s.ClearFirst = cbClearWLs_->isChecked();
    s.ColourMode = comboColor_->currentIndex();
    return s;
}

// The record is both input and result: it supplies the first values shown and is overwritten only
// on OK.
bool TFrmWLAutoDlg::ExecuteWLAutoDlg(TWavelengthsAutoSettings& settings)
{
    TFrmWLAutoDlg dlg(settings, FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    settings = dlg.Settings();
    return true;
}
