#pragma once
// The "System Notes" dialog: the four note lines of the current design.
#include <array>

#include "app/forms/ui/FixedDialog.h"

class QLineEdit;
class TDsgDataObj;

class TFrmNotesDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmNotesDlg(QWidget* parent = nullptr);

    QLineEdit* EdNote(int i) const { return edits_.at(static_cast<size_t>(i)); }

    void SettingsToControls(const TDsgDataObj& design);
    // The non-empty edits become the design's notes, in their order.
    void ControlsToSettings(TDsgDataObj& design) const;

    // The dialog on the current design; true on OK.
    static bool ExecuteNotesDlg();

private:
    std::array<QLineEdit*, 4> edits_{};
};
