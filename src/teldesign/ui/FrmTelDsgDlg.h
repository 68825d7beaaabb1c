#pragma once
// "Telescope Design Selection": the modal tree of telescope types with its
// connecting lines, the fast-selection list and the buttons "&Design",
// "&Cancel", "&Layout", "&Restore" and "&Help". Every click sets the type
// code at once, also when the dialog is then cancelled.
#include <array>
#include <map>

#include "app/forms/ui/FixedDialog.h"
#include "teldesign/TelDsgSelection.h"

class QAbstractButton;
class QComboBox;

class TFrmTelDsgDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmTelDsgDlg(QWidget* parent = nullptr);
    ~TFrmTelDsgDlg() override;

    const TTelDsgSelection& Selection() const { return selection_; }
    QAbstractButton* TreeButton(TTreeButton button) const { return tree_.at(button); }
    QAbstractButton* Button(const char* name) const;
    QComboBox* ComboTelescope() const { return combo_; }
    // The line panels leading to a button ("Ln<name>1" to "Ln<name>3").
    QWidget* Line(TTreeButton button, int part) const;

    void Click(TTreeButton button);
    void ComboTelescopeChange(int index);
    void BtRestoreClick();
    void BtLayoutClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeTree();
    void MakeBottomPanel();
    void Sync();

    TTelDsgSelection selection_;
    std::map<TTreeButton, QAbstractButton*> tree_;
    std::map<TTreeButton, std::array<QWidget*, 3>> lines_;
    QComboBox* combo_ = nullptr;
};

// ExecuteTelDsgDlg: the dialog run modally; true when it was closed with OK.
// The choice stays in Globals.TelDsgType.
bool ExecuteTelDsgDlg();
