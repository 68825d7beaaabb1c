#pragma once
// The operand dialog: one operand of the current design's merit function
// (code, colour, target, weight, parameters, comment), edited on a copy
// and stored on OK.
#include <array>

#include "app/forms/ui/FixedDialog.h"
#include "core/MeritData.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TColorCombo;
class TNumberEdit;

class TFrmOperandDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmOperandDlg(TMeritFuncObj& merit, int number, QWidget* parent = nullptr);

    QComboBox* ComboOperand() const { return comboOperand_; }
    TNumberEdit* EdTarget() const { return edTarget_; }
    TNumberEdit* EdWeight() const { return edWeight_; }
    TNumberEdit* EdPrm(int k) const { return edPrm_.at(static_cast<size_t>(k)); }
    QLabel* LbPrm(int k) const { return lbPrm_.at(static_cast<size_t>(k)); }
    QWidget* Panel(int panel) const { return panels_.at(static_cast<size_t>(panel)); }
    QLineEdit* EdComment() const { return edComment_; }
    TColorCombo* ColorBox() const { return colorBox_; }
    const TOperandObj& Working() const { return working_; }

    // The working operand into the controls; the layout of its code.
    void LoadOperand();
    // The code from the list; the panels and labels follow it.
    void ComboOperandChange();
    void BtColorClick();
    // OK: the controls into the working operand, then into the merit function.
    void StoreOperand();

    // The dialog on operand Number of the current design's merit function; true on OK.
    static bool ExecuteOperandDlg(int number);

private:
    TMeritFuncObj& merit_;
    int number_;
    TOperandObj working_;
    QComboBox* comboOperand_;
    TColorCombo* colorBox_;
    TNumberEdit* edTarget_;
    TNumberEdit* edWeight_;
    std::array<TNumberEdit*, 6> edPrm_{};
    std::array<QLabel*, 6> lbPrm_{};
    std::array<QWidget*, 5> panels_{};
    QLineEdit* edComment_;
    QWidget* pnOperand_;
    QWidget* pnButtons_;
};
