#pragma once
// What "close all" and "cascade" do to the program's windows. The widget
// layer hands in its top-level windows, in the order in which they were
// created, through this small interface.
#include <string>
#include <vector>

class TAppWindow {
public:
    virtual ~TAppWindow() = default;
    virtual std::string ComponentName() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsMinimized() const = 0;
    // Closes the window; its "Close window?" question is not asked.
    virtual void CloseWithoutQuery() = 0;
    virtual void MoveTo(int left, int top) = 0;
    virtual void Focus() = 0;
    virtual void Restore() = 0;
};

inline constexpr const char* MainWindowName = "FrmMain";
inline constexpr const char* SurfaceEditorName = "FrmSurfaces";

// Closes every visible window except the main window and the surface editor.
void CloseChildWindows(const std::vector<TAppWindow*>& windows);

// Stacks every window but the main window (visible or not) at Left 20 k,
// Top 65 + 20 k; visible ones are focused and restored when minimised.
void CascadeWindows(const std::vector<TAppWindow*>& windows);

inline constexpr int CascadeStep = 20;

struct TWindowSpot {
    int Left = 0;
    int Top = 0;
    bool operator==(const TWindowSpot&) const = default;
};

// Where a new window of Width x Height opens: at Wanted (the centre of the
// main window) unless another window stands there already (Taken: the
// top-left corners of the windows shown); then one cascade step down and
// to the right, and so on, as long as the window ends left of AreaRight
// and above AreaBottom (the screen's). When every such spot is taken,
// Wanted.
TWindowSpot NewWindowSpot(TWindowSpot wanted, int width, int height, const std::vector<TWindowSpot>& taken,
                          int areaRight, int areaBottom);
