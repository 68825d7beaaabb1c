#pragma once
// The automatic generation of evenly spaced fields: start and end of X and
// Y, the number of fields, whether the existing ones go, and the colours.
#include <array>

#include "app/editors/FieldsEditor.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TNumberEdit;

class TFrmFieldsAutoDlg : public TFixedDialog {
    Q_OBJECT
public:
    // The controls from Settings; the units follow the field type.
    TFrmFieldsAutoDlg(int fieldType, const TFieldsAutoSettings& settings, QWidget* parent = nullptr);

    // Start X, start Y, end X, end Y.
    TNumberEdit* Edit(int i) const { return edits_.at(static_cast<size_t>(i)); }
    QLabel* UnitLabel(int i) const { return units_.at(static_cast<size_t>(i)); }
    QSpinBox* EdFLDNumber() const { return edFLDNumber_; }
    QCheckBox* CbClearFields() const { return cbClearFields_; }
    QComboBox* ComboColor() const { return comboColor_; }

    TFieldsAutoSettings Settings();

    static bool ExecuteFieldsAutoDlg(int fieldType, TFieldsAutoSettings& settings);

private:
    std::array<TNumberEdit*, 4> edits_{};
    std::array<QLabel*, 4> units_{};
    QSpinBox* edFLDNumber_;
    QCheckBox* cbClearFields_;
    QComboBox* comboColor_;
};
