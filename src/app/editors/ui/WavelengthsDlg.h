#pragma once
// The wavelengths editor: the table of wavelengths of a working copy of a
// design, ready-made sets of spectral lines and an automatic generation;
// OK hands the copy back.
#include "app/editors/WavelengthsEditor.h"
#include "app/editors/ui/ListEditorDlg.h"

class QComboBox;

class TFrmWavelengthsDlg : public TListEditorDlg {
    Q_OBJECT
public:
    explicit TFrmWavelengthsDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TWavelengthsEditor& Editor() { return editor_; }
    QComboBox* ComboWLset() const { return comboWLset_; }

    // The level caption, the set "F,e,C (Visual)" and the rows.
    void FormShow();
    void BtSelectClick();
    // OK: the rows into the working copy.
    void ControlsToSettings();

    // The editor on Design; on OK Design gets the working copy. True on OK.
    static bool ExecuteWavelengthsDlg(TDsgDataObj& design);

private:
    TWavelengthsEditor editor_;
    QComboBox* comboWLset_;
};
