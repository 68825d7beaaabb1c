#pragma once
// The two scaling dialogs of the Tools menu on plain values, on the current
// design: "Make Focal" scales it to a focal length, "Scale System Settings"
// by a factor (the aperture too). Every Apply scales the design in place
// (repeated Applies compound), takes the focal lengths at the primary
// wavelength anew and shows the surface editor. Restore, and Cancel after an
// Apply, put back the design as it was when the dialog opened, so nothing
// done before the dialog is lost. Exit and F10 close with OK and keep the
// scaled design; Cancel and Esc ask "Ignore changes?" when the setting
// ShowCloseQueryDlg is on.
#include <memory>

#include "analysis/frame/SettingsDialog.h"

class TToolHost;

class TDesignScaleDlg : public TSettingsDialog {
public:
    explicit TDesignScaleDlg(TToolHost& host) : TSettingsDialog(nullptr), host_(host) {}

    bool BtRestoreEnabled = false;
    // The modal result of the Exit button.
    static constexpr int ExitResult = mrOk;

    // Cancel: the question, then the design as it was.
    bool CloseQuery(int modalResult) override;

protected:
    // Opening: the design kept, then the controls.
    void SettingsToControls() override;
    void ControlsToSettings() override {}
    // The Restore button.
    void RestoreDefaults() override;

    virtual void ShowValues() = 0;
    // The focal lengths anew; the design's focal length.
    double FocalLength();
    // After a scaling: Restore enabled, the focal lengths, the surface editor.
    void Scaled();

private:
    TToolHost& host_;
    std::unique_ptr<TDsgDataObj> opened_;
};

class TMakeFocalDlg : public TDesignScaleDlg {
public:
    using TDesignScaleDlg::TDesignScaleDlg;

    double EdF = 0;  // "System Focal Length", mm

    // Scales by EdF / the focal length (EZeroDivide for an afocal design,
    // an Exception for a factor not above 0: neither scales anything); the
    // factor is kept in the setting ScaleFactor.
    void Apply();

protected:
    // EdF := the design's focal length.
    void ShowValues() override;
};

class TScaleSystemDlg : public TDesignScaleDlg {
public:
    using TDesignScaleDlg::TDesignScaleDlg;

    static constexpr int ScrollMax = 100000;
    double EdFactor = 1.0;  // "Scale by Factor"
    int SbFactor = 1000;    // the scroll bar: the factor times 1000

    // The scroll bar moved: the factor shown (and kept in ScaleFactor); the
    // design is not changed yet.
    void ScrollBarChanged(int position);
    // Scales by EdFactor (a factor not above 0 is refused with an
    // Exception); the scroll bar follows.
    void Apply();

protected:
    void ShowValues() override {}
};
