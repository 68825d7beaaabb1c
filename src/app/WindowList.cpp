#include "app/WindowList.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

void CloseChildWindows(const std::vector<TAppWindow*>& windows)
{
    for (TAppWindow* w : windows) {
        const std::string name = w->ComponentName();
        if (name != MainWindowName && name != SurfaceEditorName && w->IsVisible()) w->CloseWithoutQuery();
    }
}

void CascadeWindows(const std::vector<TAppWindow*>& windows)
{
    int k = 0;
    for (TAppWindow* w : windows) {
        if (w->ComponentName() == MainWindowName) continue;
        w->MoveTo(20 * k, 65 + 20 * k);
        ++k;
        if (!w->IsVisible()) continue;
        try {
            w->Focus();
            if (w->IsMinimized()) w->Restore();
        } catch (const std::exception&) {
            // A window that cannot take the focus is left where it is.
        }
    }
}

TWindowSpot NewWindowSpot(TWindowSpot wanted, int width, int height, const std::vector<TWindowSpot>& taken,
                          int areaRight, int areaBottom)
{
    // A window manager may shift a window by its frame: a spot a few
    // pixels off is the same spot.
    const auto isTaken = [&](TWindowSpot s) {
        return std::any_of(taken.begin(), taken.end(), [&](TWindowSpot t) {
            return std::abs(t.Left - s.Left) < CascadeStep / 2 && std::abs(t.Top - s.Top) < CascadeStep / 2;
        });
    };
    for (TWindowSpot s = wanted; s.Left + width <= areaRight && s.Top + height <= areaBottom;
         s = {s.Left + CascadeStep, s.Top + CascadeStep})
        if (!isTaken(s)) return s;
    return wanted;
}
