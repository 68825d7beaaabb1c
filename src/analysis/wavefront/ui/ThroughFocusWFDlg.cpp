/*
 * Runs the tangential and the sagittal through-focus dialog modally over the main form, each as
 * the shared widget template filled with its own logic class.
 */
#include "analysis/wavefront/ui/ThroughFocusWFDlg.h"

#include "app/forms/ui/FormRegistry.h"

bool ExecuteTangWFDlg(TDsgDataObj& design)
{
    TFrmThroughFocusDlg<TTangWFDlg> dialog("FrmTangWFDlg", "TFrmTangWF", false, design, FindMainForm());
    return dialog.Execute(&design);
}

bool ExecuteSagWFDlg(TDsgDataObj& design)
{
    TFrmThroughFocusDlg<TSagWFDlg> dialog("FrmSagWFDlg", "TFrmSagWF", false, design, FindMainForm());
    return dialog.Execute(&design);
}
