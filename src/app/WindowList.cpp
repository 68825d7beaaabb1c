#include "app/WindowList.h"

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
