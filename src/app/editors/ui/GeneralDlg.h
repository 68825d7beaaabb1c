#pragma once
// The " General Settings" dialog: title, designer, description, aperture
// and glass catalogs of the current design, which it changes on OK.
#include "app/editors/GeneralDlgLogic.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TNumberEdit;

class TFrmGeneralDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmGeneralDlg(QWidget* parent = nullptr);

    TGeneralDlgState& State() { return state_; }
    QTabWidget* PgGeneral() const { return pgGeneral_; }
    QComboBox* ComboApertureType() const { return comboApertureType_; }
    TNumberEdit* EdAperture() const { return edAperture_; }
    QLineEdit* EdTitle() const { return edTitle_; }
    QLineEdit* EdDesigner() const { return edDesigner_; }
    QPlainTextEdit* MemoDescr() const { return memoDescr_; }
    QListWidget* ClbGlassCat() const { return clbGlassCat_; }
    QComboBox* ComboFilter() const { return comboFilter_; }
    QCheckBox* CbSelectAll() const { return cbSelectAll_; }

    void SettingsToControls(const TDsgDataObj& design);
    // OK: the controls into the design, which then works out its indices,
    // solves, focal lengths and aperture again.
    void ControlsToSettings(TDsgDataObj& design);

    void ComboFilterChange(int filter);
    void CbSelectAllClick(bool checked);
    void BtSysNotesClick();

    // The dialog on the current design; true on OK.
    static bool ExecuteGeneralDlg();

private:
    QWidget* AperturePage();
    QWidget* DescriptionPage();
    QWidget* GlassCatalogPage();
    void ShowCatalogs();
    void ReadControls();

    TGeneralDlgState state_;
    QTabWidget* pgGeneral_;
    QComboBox* comboApertureType_ = nullptr;
    TNumberEdit* edAperture_ = nullptr;
    QLineEdit* edTitle_ = nullptr;
    QLineEdit* edDesigner_ = nullptr;
    QPlainTextEdit* memoDescr_ = nullptr;
    QListWidget* clbGlassCat_ = nullptr;
    QComboBox* comboFilter_ = nullptr;
    QCheckBox* cbSelectAll_ = nullptr;
};
