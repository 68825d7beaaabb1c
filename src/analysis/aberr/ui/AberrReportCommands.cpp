/*
 * Binds the report routines of the aberration logic to Qt: each command makes a host on the stack
 * and passes it, with the settings dialog as a function, to the routine that runs the report.
 */
#include "analysis/aberr/ui/AberrReportCommands.h"

#include <QApplication>

#include "analysis/aberr/AberrReports.h"
#include "analysis/aberr/ui/AberrReportDlgs.h"
#include "app/forms/ui/TextViewer.h"

namespace {

// The text windows and the hourglass of the commands.
class TReportHost : public TTextViewerHost {
public:
    void SetBusyCursor(bool busy) override
    {
        // Qt stacks override cursors, so a call with true needs its own call with false, or the
        // wait cursor stays on.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    void ShowTextViewer(const std::string& caption, const std::string& text) override
    {
        ::ShowTextViewer(caption, text);
    }
};

}  // namespace

void ShowRayAberrations()
{
    TReportHost host;
    RunRayAberrations(ExecuteAberrCalcDlg, host);
}

void ShowWaveAberrations()
{
    TReportHost host;
    RunWaveAberrations(ExecuteAberrCalcDlg, host);
}

void ExportToAberrator()
{
    TReportHost host;
    RunAberratorExport(ExecuteAberratorExpDlg, host);
}
