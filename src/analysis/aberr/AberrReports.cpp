/*
 * Runs each report command as a dialog step followed by the work. The table reports pass through
 * Settings, which succeeds at once when ShowDlg is off, and then give ShowReport a builder for
 * their text. The export calls its dialog directly and writes files instead of opening a viewer.
 */
#include "analysis/aberr/AberrReports.h"

#include <string>

#include "core/Settings.h"
#include "optics/OpdGridExport.h"
#include "optics/RayTraceReports.h"
#include "optics/SeidelReport.h"

namespace {

// The dialog when the setting ShowDlg asks for it; false on Cancel.
bool Settings(const TReportDialog& dialog) { return !Cfg.ShowDlg || dialog(); }

// The builder fills the text by reference; if it throws, the viewer is not opened, so no partial
// report appears.
template <class Build>
bool ShowReport(TTextViewerHost& host, const char* caption, Build&& build)
{
    std::string text;
    build(text);
    host.ShowTextViewer(caption, text);
    return true;
}

// The hourglass for the time of work, also when it fails.
class THourglass {
public:
    explicit THourglass(TTextViewerHost& host) : host_(host) { host_.SetBusyCursor(true); }
    ~THourglass() { host_.SetBusyCursor(false); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;

private:
    TTextViewerHost& host_;
};

}  // namespace

bool RunSeidelReport(const TReportDialog& dialog, TTextViewerHost& host)
{
    // The && ends the command on Cancel before anything is built.
    return Settings(dialog) && ShowReport(host, SeidelReportCaption, BuildSeidelReport);
}

bool RunRayAberrations(const TReportDialog& dialog, TTextViewerHost& host)
{
    return Settings(dialog) && ShowReport(host, RayAberrationsCaption, RayAberrationTable);
}

bool RunWaveAberrations(const TReportDialog& dialog, TTextViewerHost& host)
{
    return Settings(dialog) && ShowReport(host, WaveAberrationsCaption, WaveAberrationTable);
}

bool RunAberratorExport(const TReportDialog& dialog, TTextViewerHost& host)
{
    // Cancel returns before the hourglass exists, so the cursor does not change.
    if (!dialog()) return false;
    const THourglass hourglass(host);
    ExportOpdGrids();
    return true;
}
