/*
 * Runs the autofocus on the current design and turns its outcome into label texts. Show also
 * decides whether the new back focal distance stays, and Closed acts on that decision.
 * ExecuteAFMsgDlg keeps the order: compute, pass the labels on, run the modal loop, then close.
 */
#include "app/dialogs/AFMsgDlg.h"

#include "app/dialogs/ToolHost.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/Autofocus.h"
#include "optics/ReportValueTexts.h"

void TAFMsgDlg::Show()
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    TDsgDataObj& d = *Globals.CurrentDesign;
    const double kept = d.GetBFL();
    TFocusOutcome outcome;
    d.SetBFL(RunAutoFocus(d, &outcome));
    if (outcome.NoImprovement) LbText = "No improvement";
    // The autofocus works on every field when its choice is "All".
    if (Selection.AnalysisFLD[AutofocusSlot] == SelectAll) {
        LbFLD = "Full Field";
    } else {
        GetActiveFieldText(d, LbFLD);
    }
    if (d.GetActiveWavelengthCount() == 1) {
        std::string wl;
        GetActiveWavelengthText(wl);
        LbWL = "WL = " + wl;
    } else {
        LbWL = "Polychromatic";
    }
    // Read before the old distance goes back below, so the label gives the focus found even when
    // the design does not keep it.
    LbBFL = "BFL = " + d.GetBFLText() + " mm";
    kept_ = Cfg.UpdateBFL;
    if (!kept_) d.SetBFL(kept);
}

void TAFMsgDlg::Closed()
{
    if (kept_) host_.ShowChangedDesign();
}

bool ExecuteAFMsgDlg(TAFMsgDlg& box, TModalDialog& widget, const std::function<void()>& shown)
{
    box.Show();
    if (shown) shown();
    const int result = Ui().RunModal(widget);
    box.Closed();
    return result == mrOk;
}
