/*
 * Picks a report from a table of captions and builders, lets the builder fill a text and hands
 * both to the host's text viewer. The real-ray command runs its dialog first, because the listing
 * uses the settings stored on OK.
 */
#include "app/dialogs/TextReports.h"

#include <string>

#include "app/dialogs/ToolHost.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "optics/RayTraceReports.h"

namespace {

struct TTextReportRow {
    const char* Caption;
    void (*Build)(std::string& text);
};

// Indexed by TTextReport, so the rows must stay in the order of the enum.
const TTextReportRow Reports[] = {
    {" Real Raytrace",
     [](std::string& t) {
         if (!Globals.CurrentDesign) throw Exception("No current design");
         RealRayListing(*Globals.CurrentDesign, t);
     }},
    {" Paraxial Raytrace - Aperture Ray", [](std::string& t) { RayTraceReport(0, t); }},
};

}  // namespace

void ShowTextReport(TToolHost& host, TTextReport report)
{
    const TTextReportRow& row = Reports[static_cast<size_t>(report)];
    std::string text;
    row.Build(text);
    host.ShowTextViewer(row.Caption, text);
}

bool RunRealRayCommand(TToolHost& host, const std::function<bool()>& executeDialog)
{
    if (!executeDialog()) return false;
    ShowTextReport(host, TTextReport::RealRay);
    return true;
}
