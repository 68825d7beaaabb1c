#pragma once
// The two scaling dialogs of the Tools menu (app/dialogs/ScaleDialogs.h):
// "Make Focal" and "Scale System Settings". Apply scales the current design
// at once; Restore and Cancel give back the design as it was when the
// dialog opened; Exit (OK) keeps it.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "app/controls/NumEditLogic.h"
#include "app/dialogs/ScaleDialogs.h"

class QScrollBar;
class TNumberEdit;
class TToolHost;

// What the two share: the value edit with its label, the Apply and
// Restore buttons, and Exit in the frame's place of OK.
class TFrmDesignScaleDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    struct TValueEdit {
        const char *LabelName, *Label, *Name, *Mask;
        TUnitType Unit;
        const char* Hint;
    };
    TFrmDesignScaleDlg(const char* componentName, const char* caption, int clientHeight, TDesignScaleDlg& logic,
                       const TValueEdit& value, QWidget* parent);

    void BtApplyClick();

protected:
    // The logic's Apply on the values of the controls.
    virtual void Apply() = 0;
    void ShowRestoreEnabled();

    TNumberEdit* edValue_;
    QAbstractButton* btRestore_;

private:
    TDesignScaleDlg& logic_;
};

class TFrmMakeFocalDlg : public TFrmDesignScaleDlg {
    Q_OBJECT
public:
    explicit TFrmMakeFocalDlg(TToolHost& host, QWidget* parent = nullptr);

    TMakeFocalDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;
    void Apply() override;

private:
    TMakeFocalDlg logic_;
};

class TFrmScaleSystemDlg : public TFrmDesignScaleDlg {
    Q_OBJECT
public:
    explicit TFrmScaleSystemDlg(TToolHost& host, QWidget* parent = nullptr);

    TScaleSystemDlg& Logic() { return logic_; }
    void SbFactorChange(int position);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;
    void Apply() override;

private:
    TScaleSystemDlg logic_;
    QScrollBar* sbFactor_;
};

// Each dialog on the current design for the main window; true when it
// closed with Exit (the scaled design kept).
bool ExecuteMakeFocalDlg();
bool ExecuteScaleSystemDlg();
