#pragma once
// The 2D optical layout window: the lens section of its design copy drawn
// in the plotter frame, its key commands and the Z and Y read-out of the
// pointer. Opening a window sets the surface range the layouts share to
// the whole system of the new copy (surface 1 to the image surface); its
// read-out starts as the setting ShowCursor says.
#include "analysis/frame/PlotterWindow.h"

class TOpt2DLayout : public TPlotterWindow {
public:
    explicit TOpt2DLayout(TFrameHost& host);

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;
};

// The window's key commands on the settings; true when the key has a
// command (the picture is drawn anew).
bool Opt2DLayoutKey(TPlotKey key);
