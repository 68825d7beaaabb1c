// The commands of the Edit, Analysis and Tools menus that do more than open
// another window through its entry routine (those are rows of the command
// table, FrmMainMenus.cpp).
#include <string>

#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/TextViewer.h"
#include "app/tools/ui/DsgExplorer.h"
#include "app/tools/ui/DsgViewer.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"
#include "optics/RayTraceReports.h"
#include "optics/common/FocusServices.h"

void TFrmMain::ShowUnfinished() { ShowInfo(UnfinishedPartText); }

void TFrmMain::ShowFeatureUnderDevelopment() { ShowInfo(FeatureUnderDevelopmentText); }

// At start the program waits without a design until the wizard exists.
void TFrmMain::RunDesignWizard()
{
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

void TFrmMain::MiApertureRayClick()
{
    std::string text;
    RayTraceReport(0, text);
    ShowTextViewer(" Paraxial Raytrace - Aperture Ray", text);
}

void TFrmMain::MiCalcFocusClick()
{
    UpdateFocalLengths(currentDesign_->GetPrimaryWLIndex(), *currentDesign_);
    Globals.DesignModified = true;
    ShowSurfaceEditor();
}

void TFrmMain::MiCalculatorClick() { ShowCalculator(); }
