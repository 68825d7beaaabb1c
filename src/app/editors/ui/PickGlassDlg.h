#pragma once
// The glass picker: the glass catalogs of the glass folder, one glass at a
// time with its data, and the table of all loaded glasses. Picking a glass
// of a catalog the design does not list gives the design that catalog.
#include <array>
#include <string>

#include "app/editors/GlassPickerLogic.h"
#include "app/forms/ui/FixedDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QTreeWidget;

class TFrmPickGlassDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmPickGlassDlg(QWidget* parent = nullptr);

    TGlassPickerState& State() { return state_; }
    QComboBox* ComboCatalog() const { return comboCatalog_; }
    QComboBox* ComboGlass() const { return comboGlass_; }
    QComboBox* ComboFilter() const { return comboFilter_; }
    QTreeWidget* LvGLS() const { return lvGLS_; }
    QSlider* TrackBar() const { return trackBar_; }
    QToolButton* BtTable() const { return btTable_; }
    QLineEdit* DataEdit(int i) const { return data_.at(static_cast<size_t>(i)); }
    QPushButton* Button(const char* name) const;

    // Opening: the catalogs of the glass folder, the first one loaded.
    void FormShow();
    void ComboCatalogChange(int index);
    void ComboFilterChange(int index);
    void ComboGlassChange(const QString& text);
    void TableRowChange(int row);
    void ColumnClick(int column);
    void TrackBarChange(int position);
    void BtTableClick(bool folded);
    // Pick and double-click: a table row must be selected.
    void BtPickClick();

    // The picked name in GlassName and, for a catalog the design lacks, the
    // catalog in the design's glass set; true on OK (an empty glass leaves
    // the name unchanged).
    static bool PickGlass(TDsgDataObj& design, std::string& glassName);
    // The same with the whole record of the table's selected glass.
    static bool PickGlassData(TDsgDataObj& design, TGLSDataObj& glass);

private:
    void FillGlassCombo();
    void FillGlassList();
    void ShowGlass();
    void Navigate(void (TGlassPickerState::*move)());
    bool RunPicker();

    TGlassPickerState state_;
    QComboBox* comboCatalog_;
    QComboBox* comboGlass_;
    QComboBox* comboFilter_;
    std::array<QLineEdit*, 4> data_{};
    QSlider* trackBar_;
    QWidget* pnButtons_;
    QWidget* pnSettings_;
    QWidget* pnFold_;
    QToolButton* btTable_;
    QWidget* pnGlasses_;
    QTreeWidget* lvGLS_;
    bool showing_ = false;  // the controls are being set from the state
};
