#pragma once
// The automatic generation of evenly spaced wavelengths: start and end
// (micrometres), their number, whether the existing ones go, and the colours.
#include "app/editors/WavelengthsEditor.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TNumberEdit;

class TFrmWLAutoDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmWLAutoDlg(const TWavelengthsAutoSettings& settings, QWidget* parent = nullptr);

    TNumberEdit* EdFromWL() const { return edFromWL_; }
    TNumberEdit* EdToWL() const { return edToWL_; }
    QSpinBox* EdWLNumber() const { return edWLNumber_; }
    QCheckBox* CbClearWLs() const { return cbClearWLs_; }
    QComboBox* ComboColor() const { return comboColor_; }

    TWavelengthsAutoSettings Settings();

    static bool ExecuteWLAutoDlg(TWavelengthsAutoSettings& settings);

private:
    TNumberEdit* edFromWL_;
    TNumberEdit* edToWL_;
    QSpinBox* edWLNumber_;
    QCheckBox* cbClearWLs_;
    QComboBox* comboColor_;
};
