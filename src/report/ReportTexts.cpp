/*
 * Each page text comes from an optics report builder that fills a local string from the global
 * state at the time of the call; the three ray pages share RayTable and differ only in the kind
 * they pass.
 */
#include "report/ReportTexts.h"

#include "core/CoreGlobals.h"
#include "optics/RayTraceReports.h"
#include "optics/SeidelReport.h"
#include "optics/SystemSummaryTexts.h"

namespace {

constexpr float ReportPrincipalRayAngle = 0.45f;

std::string RayTable(uint8_t kind)
{
    std::string text;
    RayTraceReport(kind, text);
    return text;
}

}  // namespace

std::string FileDataText()
{
    std::string text;
    GetSystemSummaryText(*Globals.CurrentDesign, text);
    return text;
}

std::string ApertureRayText() { return RayTable(0); }

std::string PrincipalRayText()
{
    // The page needs its own angle; the user's setting outlives the page.
    struct TRestore {
        // The destructor runs after RayTable has built the result, and also when the trace throws,
        // so the changed angle can't leak into the user's settings.
        float Saved = Globals.PrincipalRayAngle;
        ~TRestore() { Globals.PrincipalRayAngle = Saved; }
    } restore;
    Globals.PrincipalRayAngle = ReportPrincipalRayAngle;
    return RayTable(1);
}

std::string RealRayText() { return RayTable(Globals.TraceRayKind); }

std::string SeidelText()
{
    std::string text;
    BuildSeidelReport(text);
    return text;
}
