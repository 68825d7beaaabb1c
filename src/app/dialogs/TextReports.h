#pragma once
// The ray-trace texts of the current design in text windows, each under
// its caption: the real-ray listing of the ray the Ray Trace Settings
// dialog chose and the paraxial aperture-ray report (the aberration tables
// run through the aberration report commands). A trace failure ends the
// report before a window opens and reaches the caller.
#include <cstdint>
#include <functional>

class TToolHost;

enum class TTextReport : uint8_t { RealRay, ApertureRay };

void ShowTextReport(TToolHost& host, TTextReport report);

// "Real Ray": the Ray Trace Settings dialog (executeDialog, true on OK),
// and on OK the listing. True on OK.
bool RunRealRayCommand(TToolHost& host, const std::function<bool()>& executeDialog);
