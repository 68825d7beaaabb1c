#pragma once
// The frame of every analysis settings dialog: F10 OK, Esc Cancel, Enter
// to the next control, "Ignore changes?" on Cancel by the setting, and the
// buttons below the dialog's own panel: Load, Save and Restore on the
// dialog's record of the per-design settings file (Load only when the file
// exists), OK, Cancel and Help. A dialog derives from it, puts its controls
// on PnSettings and binds them to its logic in two functions.
#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/WindowDescriptor.h"
#include "app/forms/ui/FixedDialog.h"

class QAbstractButton;

class TAnalysisDlgFrame : public TFixedDialog {
    Q_OBJECT
public:
    // Records: the two rows of Load, Save, Restore and OK, Cancel, Help
    // (65 pixels high); Plain: OK, Cancel and Help in one row (35 high).
    enum class TButtons { Records, Plain };

    // logic: the dialog's logic, a member of the derived dialog (only kept
    // here); the client area is the settings panel and the buttons.
    TAnalysisDlgFrame(const char* componentName, const char* caption, int clientWidth, int clientHeight,
                      TSettingsDialog& logic, TButtons buttons, QWidget* parent);
    // The dialog of a window: its form name + "Dlg", the row's dialog caption.
    TAnalysisDlgFrame(const TWindowDescriptor& window, int clientWidth, int clientHeight, TSettingsDialog& logic,
                      TButtons buttons, QWidget* parent)
        : TAnalysisDlgFrame((window.FormName + "Dlg").c_str(), window.DialogCaption.c_str(), clientWidth, clientHeight,
                            logic, buttons, parent)
    {
    }

    QWidget* PnSettings() const { return pnSettings_; }
    QAbstractButton* BtLoad() const { return btLoad_; }

    // Execute<X>Dlg: the logic opened and shown, the dialog run modally; on
    // OK the controls' values stored (and the dialog's copy into design).
    bool Execute(TDsgDataObj* design);

    void BtLoadClick();
    void BtSaveClick();
    void BtRestoreClick();

    // OK (the button or F10) reads the controls into the logic first.
    void done(int result) override;

protected:
    // The logic's values into the controls, and back.
    virtual void LogicToControls() = 0;
    virtual void ControlsToLogic() = 0;

private:
    TSettingsDialog& logic_;
    QWidget* pnSettings_ = nullptr;
    QAbstractButton* btLoad_ = nullptr;
};
