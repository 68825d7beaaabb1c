// The commands of the Edit, Analysis and Tools menus that do more than open
// another window through its entry routine (those are rows of the command
// table, FrmMainMenus.cpp).
#include "app/dialogs/TextReports.h"
#include "app/editors/ui/FieldsDlg.h"
#include "app/editors/ui/GeneralDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/forms/ui/TextViewer.h"
#include <string>
#include "app/tools/ui/DsgExplorer.h"
#include "app/tools/ui/DsgViewer.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"
#include "optics/common/FocusServices.h"

// Handlers that bring up editors, reports and tools, several of them handing over the current
// design. The wizard commands depend on the optional callback Commands.ShowDesignWizard, and Calc
// Focus is the one handler here that updates the design and its modified flag itself.
void TFrmMain::ShowUnfinished() { ShowInfo(UnfinishedPartText); }

void TFrmMain::ShowFeatureUnderDevelopment() { ShowInfo(FeatureUnderDevelopmentText); }

void TFrmMain::RunDesignWizard()
{
    // Does nothing when the callback is not set; MiDsgWizardClick shows the unfinished-part
    // message in that case.
    if (Commands.ShowDesignWizard) Commands.ShowDesignWizard();
}

void TFrmMain::MiDsgWizardClick()
{
    if (Commands.ShowDesignWizard)
        Commands.ShowDesignWizard();
    else
        ShowUnfinished();
}

void TFrmMain::MiDsgManagerClick() { ShowDesignManager(); }

void TFrmMain::MiDsgExplorerClick() { ShowDesignExplorer(); }

void TFrmMain::MiSurfacesClick() { ShowSurfaceEditor(); }

void TFrmMain::MiGeneralClick()
{
    // A false result from the dialog ends the command without bringing up the surface editor.
    if (TFrmGeneralDlg::ExecuteGeneralDlg()) ShowSurfaceEditor();
}

void TFrmMain::MiFieldsClick() { TFrmFieldsDlg::ExecuteFieldsDlg(CurrentDesign()); }

void TFrmMain::MiWavelengthsClick() { TFrmWavelengthsDlg::ExecuteWavelengthsDlg(CurrentDesign()); }

void TFrmMain::MiApertureRayClick() { ShowTextReport(*this, TTextReport::ApertureRay); }

void TFrmMain::MiCalcFocusClick()
{
    UpdateFocalLengths(currentDesign_->GetPrimaryWLIndex(), *currentDesign_);
    // Set without comparing old and new focal lengths, so a run that changes no value still marks
    // the design as modified.
    Globals.DesignModified = true;
    ShowSurfaceEditor();
}

void TFrmMain::MiCalculatorClick() { ShowCalculator(); }
