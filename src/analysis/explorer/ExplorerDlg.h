#pragma once
// The Optical Explorer without widgets: six scroll bars that vary the
// semi-diameter, radius, eccentricity and axial distance of one surface of
// the array-based system, the central obstruction and the half field
// angle, while the open analysis windows follow.
//
// The arrays are bound to the current design: they are filled from it
// when the Explorer is activated, a surface is chosen or the design is
// restored, and every change of a bar is written back into it at once, so
// the windows, which copy the design when they update, draw what the bars
// show. After a change the refresh messages of the Explorer's classes with
// a visible window go to every form (analysis/frame/RefreshRouting.h).
#include <array>
#include <cstdint>
#include <string>

class TDsgDataObj;

enum class TExplorerBar : uint8_t { H, R, E, D, CO, W };
inline constexpr int ExplorerBarCount = 6;

struct TExplorerBarRange {
    int Min, Max, LargeChange;
};

// What the Explorer needs of the windows around it.
class TExplorerHost {
public:
    virtual ~TExplorerHost() = default;
    // A window of the class exists and is visible.
    virtual bool IsFormVisible(const std::string& className) = 0;
    // The message posted to every form.
    virtual void PostRefreshMessage(int message) = 0;
    // The main window's Restore Design: the design read from its file again.
    virtual void RestoreDesign() = 0;
};

class TExplorerDlg {
public:
    explicit TExplorerDlg(TExplorerHost& host) : host_(host) {}

    static TExplorerBarRange Range(TExplorerBar bar);

    // The controls' state.
    int SurfaceMin = 1, SurfaceMax = 25;  // the spin edit's range
    int ExplorerSurface = 1;              // the surface selected (the spin edit's value)
    std::array<int, ExplorerBarCount> Position{};
    std::array<bool, ExplorerBarCount> Enabled{true, true, true, true, true, true};
    std::string LbVar, LbVal, LbFVal, LbBFLVal;

    int& PositionOf(TExplorerBar bar) { return Position[static_cast<size_t>(bar)]; }
    bool EnabledOf(TExplorerBar bar) const { return Enabled[static_cast<size_t>(bar)]; }

    // The window shown: the surface range 1 .. SurfaceCount.
    void FormShow();
    // The window activated: labels and positions from the design.
    void FormActivate();
    void EdSurfaceChange(int surface);
    // The user moved a bar to position.
    void Scroll(TExplorerBar bar, int position);
    void BtRestoreClick();

    // The spin edit's surface taken, the bars that apply enabled, positions loaded.
    void SelectSurface();
    void LoadBarPositions();

private:
    void ScrollH(int s, int position);
    void ScrollR(int s, int position);
    void ScrollE(int s, int position);
    void ScrollD(int s, int position);
    void ScrollCO(int position);
    void ScrollW(int position);
    void Refocus();
    void RefreshAnalysisWindows();
    // The bars' values back into the current design.
    void WriteThrough();
    // The arrays from the current design; false without one.
    bool FillFromDesign();
    double EntrancePupil() const;
    void SetLabels(const std::string& var, const std::string& val);

    TExplorerHost& host_;
};
