#pragma once
// The fields editor: the field type, the object location and the table of
// fields of a working copy of a design, which OK hands back.
#include "app/editors/FieldsEditor.h"
#include "app/editors/ui/ListEditorDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TFrmFieldsDlg : public TListEditorDlg {
    Q_OBJECT
public:
    explicit TFrmFieldsDlg(const TDsgDataObj& design, QWidget* parent = nullptr);

    TFieldsEditor& Editor() { return editor_; }
    QComboBox* ComboFieldType() const { return comboFieldType_; }
    QLineEdit* EdZo() const { return edZo_; }
    QLabel* LbZo() const { return lbZo_; }

    // The level caption and the rows.
    void FormShow();
    void ComboFieldTypeChange(int position);
    // OK: the controls into the working copy.
    void ControlsToSettings() override;

    // The editor on Design; on OK Design gets the working copy and the
    // surface editor shows it (not while the design wizard is open). True on OK.
    static bool ExecuteFieldsDlg(TDsgDataObj& design);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Captions, the object location's state and text from the editor.
    void UpdateFieldCaptions();

    TFieldsEditor editor_;
    QComboBox* comboFieldType_;
    QLabel* lbZo_;
    QLineEdit* edZo_;
};

// Whether the design wizard is on screen (editors then leave the surface
// editor alone until it has finished).
bool IsDesignWizardVisible();
