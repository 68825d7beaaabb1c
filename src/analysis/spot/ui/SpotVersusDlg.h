#pragma once
// The settings dialogs of spot size versus focus, field and wavelength: the
// versus dialog widget with each window's layout.
class TDsgDataObj;

bool ExecuteSSvsFocusDlg(TDsgDataObj& design);
bool ExecuteSSvsFieldDlg(TDsgDataObj& design);
bool ExecuteSSvsWLDlg(TDsgDataObj& design);
