#pragma once
// The lens-catalog header of a design: the catalog file it goes to, stock
// number, keyword, diameter, focal length and number of elements. The lens
// manager edits entries and adds the current design through it; the main
// window's Design Catalog chooses the catalog in it.
#include <memory>
#include <vector>

#include "app/forms/ui/FixedDialog.h"
#include "catalogs/LensCatalog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TDsgDataObj;
class TNumberEdit;

class TFrmLensCatAddDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmLensCatAddDlg(const TDsgDataObj& design, bool headerEditing, bool catalogChoice, QWidget* parent = nullptr);
    ~TFrmLensCatAddDlg() override;

    QComboBox* ComboCatalog() const { return comboCatalog_; }
    QLineEdit* EdStockNumber() const { return edStock_; }
    QComboBox* ComboKeyword() const { return comboKeyword_; }
    TNumberEdit* EdDiameter() const { return edDiameter_; }
    TNumberEdit* EdFocalLength() const { return edFocal_; }
    QSpinBox* SpinElements() const { return spinElements_; }

    // "T": the design's title as the keyword.
    void BtTitleClick();
    void BtNewCatalogClick();
    // The controls into the dialog's copy; false (with a box) while the
    // catalog is to be chosen and none is.
    bool StoreControls();
    const TDsgDataObj& Design() const { return *design_; }

private:
    void FillCatalogList();
    void SelectDesignCatalog();

    std::unique_ptr<TDsgDataObj> design_;
    bool catalogChoice_;
    std::vector<TCatalogItem> catalogs_;
    QComboBox* comboCatalog_ = nullptr;
    QLineEdit* edStock_ = nullptr;
    QComboBox* comboKeyword_ = nullptr;
    TNumberEdit* edDiameter_ = nullptr;
    TNumberEdit* edFocal_ = nullptr;
    QSpinBox* spinElements_ = nullptr;
};

// True on OK, with the dialog's header copied into Design.
bool ExecuteLensCatAddDlg(TDsgDataObj& design, bool headerEditing, bool catalogChoice);
