#pragma once
// The autofocus result box on plain values: when shown it runs the
// autofocus over the active fields and wavelengths of the current design
// (merit kind and choice as the merit settings dialog left them, slot 42)
// and reports the best focus. With the setting UpdateBFL the design keeps
// the new back focal distance and the surface editor shows it once the box
// has closed (the stay-on-top editor brought forward would cover the box);
// without, the box only reports and the design gets its distance back. OK
// and F10 close with OK, Esc closes.
#include <functional>
#include <string>

#include "analysis/frame/SettingsDialog.h"

class TToolHost;

inline constexpr int AutofocusSlot = 42;

class TAFMsgDlg {
public:
    explicit TAFMsgDlg(TToolHost& host) : host_(host) {}

    static constexpr const char* Caption = " Autofocus - Best Focus Fit";
    std::string LbText = "Best focus is found as";  // "No improvement" when no focus was better
    std::string LbFLD, LbWL, LbBFL;

    // The form's show: the autofocus and the labels. An error of the
    // autofocus (a ray that misses a surface) leaves the design as it was
    // and raises, so the box is not shown.
    void Show();
    // The box closed: the kept focus shown in the surface editor.
    void Closed();
    int KeyResult(TDialogKey key) const { return SettingsDialogKeyResult(key); }

private:
    TToolHost& host_;
    bool kept_ = false;
};

// Show (then `shown` puts the labels into the widget), the box modally,
// then Closed; true when it closed with OK.
bool ExecuteAFMsgDlg(TAFMsgDlg& box, TModalDialog& widget, const std::function<void()>& shown = {});
