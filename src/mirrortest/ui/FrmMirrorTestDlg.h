#pragma once
// "Mirror Test Selection": the modal tree of the mirror tests and
// reductions under the root "Mirror" with its connecting lines, the
// fast-selection list and the buttons "&Test", "&Cancel", "&Restore" and
// "&Help". A leaf sets the mirror test kind at once, also when the dialog
// is then cancelled; F10 closes with OK whatever was chosen.
#include <array>
#include <map>

#include "app/forms/ui/FixedDialog.h"
#include "mirrortest/MirrorTestSelection.h"

class QAbstractButton;
class QComboBox;

class TFrmMirrorTestDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmMirrorTestDlg(QWidget* parent = nullptr);

    const TMirrorTestSelection& Selection() const { return selection_; }
    QAbstractButton* TreeButton(TMirrorTreeButton button) const { return tree_.at(button); }
    QAbstractButton* Button(const char* name) const;
    QComboBox* ComboMirrorTest() const { return combo_; }
    // The line panels leading to a button ("Ln<name>1" to "Ln<name>3").
    QWidget* Line(TMirrorTreeButton button, int part) const;

    void Click(TMirrorTreeButton button);
    void ComboMirrorTestChange(int index);
    void BtRestoreClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeTree();
    void MakeBottomPanel();
    void Sync();

    TMirrorTestSelection selection_;
    std::map<TMirrorTreeButton, QAbstractButton*> tree_;
    std::map<TMirrorTreeButton, std::array<QWidget*, 3>> lines_;
    QComboBox* combo_ = nullptr;
};

// ExecuteMirrorTestDlg: the dialog run modally; true when it was closed
// with OK. The choice stays in Globals.MirrorTestType.
bool ExecuteMirrorTestDlg();
