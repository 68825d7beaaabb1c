#pragma once
// The glass edit dialog (component name "FrmGlassDlg"): one catalog glass on
// three pages, "Dispersion Coefficients", "Thermal Coefficients" and
// "Transmission", on its own copy of the glass.
#include <array>

#include "app/forms/ui/FixedDialog.h"
#include "core/GlassData.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class TNumberEdit;

class TFrmGlassDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmGlassDlg(bool editMode, const TGLSDataObj& glass, QWidget* parent = nullptr);

    TGLSDataObj& Glass() { return glass_; }
    QTabWidget* Pages() const { return pages_; }
    QComboBox* ComboFormula() const { return comboFormula_; }
    QLabel* CoeffLabel(int row) const { return coeffLabels_.at(static_cast<size_t>(row)); }
    TNumberEdit* CoeffEdit(int row) const { return coeffEdits_.at(static_cast<size_t>(row)); }
    QLineEdit* NameEdit() const { return name_; }
    QLabel* NdLabel() const { return nd_; }
    QLabel* VdLabel() const { return vd_; }
    QTreeWidget* TransmissionList() const { return transmission_; }

    // The formula change: labels and shown rows of item Index (-1: none).
    void FormulaChange(int index);
    void BtCalcNdVdClick();
    // The controls into the dialog's glass.
    void StoreControls();

    // Edit mode ("Edit <name> Glass Settings") or new mode; on OK the
    // dialog's glass goes back into Glass; true on OK.
    static bool ExecuteGlassDlg(bool editMode, TGLSDataObj& glass);

private:
    void LoadControls();
    TNumberEdit* NumberEdit(QWidget* page, const char* name, int x, int y, int width = 110);

    TGLSDataObj glass_;
    QTabWidget* pages_;
    QLineEdit* name_;
    QComboBox* comboFormula_;
    std::array<QLabel*, 6> coeffLabels_{};
    std::array<TNumberEdit*, 6> coeffEdits_{};
    TNumberEdit *wlMin_, *wlMax_, *dPgF_;
    std::array<TNumberEdit*, 9> thermal_{};  // D0, D1, D2, E0, E1, Ltk, TCE, Temp, p
    QLabel *nd_, *vd_;
    QTreeWidget* transmission_;
};
