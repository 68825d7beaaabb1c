/*
 * Shows the settings for generating fields in a modal dialog and hands the edited values back; it
 * generates no fields itself. The constructor copies a TFieldsAutoSettings into the controls,
 * Settings builds a new one from them, and ExecuteFieldsAutoDlg joins the two around the modal
 * run. The caller's settings change only on OK.
 */
#include "app/editors/ui/FieldsAutoDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/DsgDataObj.h"

namespace {

constexpr int ClientWidth = 340, ClientHeight = 145;

}  // namespace

TFrmFieldsAutoDlg::TFrmFieldsAutoDlg(int fieldType, const TFieldsAutoSettings& settings, QWidget* parent)
    : TFixedDialog("FrmFieldsAutoDlg", "Fields Auto Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true},
                   parent)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    const bool angles = fieldType == fieldAngle;
    // The row order is fixed, because Edit, UnitLabel and Settings go by index, and there must be
    // one row for each entry of edits_.
    const struct {
        const char* Name;
        const char* Label;
        int X, Y;
        double Value;
    } edits[] = {{"EdStartXFLD", "X start field", 8, 10, settings.StartX},
                 {"EdStartYFLD", "Y start field", 8, 38, settings.StartY},
                 {"EdEndXFLD", "X end field", 172, 10, settings.EndX},
                 {"EdEndYFLD", "Y end field", 172, 38, settings.EndY}};
    for (size_t i = 0; i < edits_.size(); ++i) {
        const auto& d = edits[i];
        // d.Name + 2 skips the "Ed", so EdStartXFLD gets the label LbStartXFLD.
        AddLabel(this, (std::string("Lb") + (d.Name + 2)).c_str(), d.Label, {d.X, d.Y + 3, 72, 17});
        auto* e = new TNumberEdit(this);
        e->setObjectName(d.Name);
        e->setGeometry(d.X + 72, d.Y, 56, 21);
        e->SetValueType(vtReal);
        // The field type settles the unit type and the unit label together: degrees for angles,
        // millimetres for everything else.
        e->SetUnitType(angles ? utAngular : utMetric);
        e->SetDisplayFormat("0.00;-0.00");
        e->SetValue(d.Value);
        edits_[i] = e;
        units_[i] = AddLabel(this, (std::string("LbUnit") + std::to_string(i + 1)).c_str(), angles ? "[deg]" : "[mm]",
                          {d.X + 131, d.Y + 3, 32, 17});
    }
    AddLabel(this, "LbFLDNumber", "Field number", {8, 69, 72, 17});
    edFLDNumber_ = new QSpinBox(this);
    edFLDNumber_->setObjectName("EdFLDNumber");
    edFLDNumber_->setGeometry(80, 66, 56, 21);
    // The range comes before the value: a new QSpinBox ends at 99 and would cut a setting of 150
    // down to that.
    edFLDNumber_->setRange(1, 999);
    edFLDNumber_->setValue(settings.Number);
    AddLabel(this, "LbColors", "Colors", {172, 69, 72, 17});
    comboColor_ = new QComboBox(this);
    comboColor_->setObjectName("ComboColor");
    comboColor_->setGeometry(244, 66, 88, 21);
    comboColor_->addItems({"User", "Rainbow"});
    // ColourMode is the position in this list, 0 for User and 1 for Rainbow, and Settings reads it
    // back the same way, so the items must keep their order.
    comboColor_->setCurrentIndex(settings.ColourMode);
    cbClearFields_ = new QCheckBox("Clear existing fields", this);
    cbClearFields_->setObjectName("CbClearFields");
    cbClearFields_->setGeometry(8, 96, 160, 20);
    cbClearFields_->setChecked(settings.ClearFirst);
    AddButton(this, "BtOk", "&OK", {176, 114, 75, 25}, mrOk, "");
    AddButton(this, "BtCancel", "&Cancel", {257, 114, 75, 25}, mrCancel, "");
}

TFieldsAutoSettings TFrmFieldsAutoDlg::Settings()
{
    TFieldsAutoSettings s;
    s.StartX = static_cast<double>(edits_[0]->ReadValue());
    s.StartY = static_cast<double>(edits_[1]->ReadValue());
    s.EndX = static_cast<double>(edits_[2]->ReadValue());
    s.EndY = static_cast<double>(edits_[3]->ReadValue());
    s.Number = edFLDNumber_->value();
    s.ClearFirst = cbClearFields_->isChecked();
    s.ColourMode = comboColor_->currentIndex();
    return s;
}

bool TFrmFieldsAutoDlg::ExecuteFieldsAutoDlg(int fieldType, TFieldsAutoSettings& settings)
{
    TFrmFieldsAutoDlg dlg(fieldType, settings, FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    // The dialog is closed but still exists here, so its controls can be read.
    settings = dlg.Settings();
    return true;
}
