/*
 * Draws a whole window picture in a fixed order and answers two questions about it: which world
 * point lies under a pixel, and which ink shows up in the plot area. The descriptor steers all
 * three, so PlotInk has to judge the background by the same frame kind and setting that DrawPlot
 * passed on for filling.
 */
#include "analysis/frame/PlotterWindow.h"

#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/common/Selection.h"

void TPlotterWindow::DrawPlot(DeviceCanvas& canvas)
{
    const TWindowDescriptor& d = Descriptor();
    // Without a setting only the Always kind is boxed; the null test must precede the read through
    // the member pointer.
    const bool showFrame =
        d.ShowFrameKind == TShowFrameKind::Always || (d.ShowFrameSetting && Cfg.*d.ShowFrameSetting);
    TPlotterViews views = BeginPlotterPicture(canvas, d, BlackBackground(), showFrame);
    // A negative slot means no stored choice. Fields leaves the wavelengths alone, Wavelengths
    // leaves the fields alone, and any other kind applies both, before DrawBody runs.
    if (d.SelectionSlot >= 0 && !Cfg.ShowDlg) {
        const size_t slot = static_cast<size_t>(d.SelectionSlot);
        if (d.Selects != TSelectionKind::Fields) SelectWavelengths(Selection.AnalysisWL[slot], Design());
        if (d.Selects != TSelectionKind::Wavelengths) SelectFields(Selection.AnalysisFLD[slot], Design());
    }
    DrawBody(views);
    DrawPlotterTitle(views, d.Title, d.TitleX);
    DrawInfoBlockBase(views.Info, Design());
    DrawDesignBlock(views.Design, Design(), d.DesignBlock);
}

std::optional<std::pair<double, double>> TPlotterWindow::PlotWorldPoint(int x, int y) const
{
    const TPictureSize picture = Sizes().Picture;
    // Nothing is drawn here; the canvas only lends the picture's size, so that the viewport
    // fractions fall on the same pixels.
    RecordingCanvas mapping(picture.Width, picture.Height);
    const TPantoGraph plot = PlotterPlotView(mapping, Descriptor());
    double wx = 0, wy = 0;
    if (!plot.DeviceToWorld(x, y, wx, wy)) return std::nullopt;
    return std::make_pair(wx, wy);
}

TColor TPlotterWindow::PlotInk() const
{
    const TWindowDescriptor& d = Descriptor();
    const bool black = BlackBackground();
    const bool follows = d.PlotColorMode == TPlotColorMode::FollowsBackground;
    bool dark = black;  // the legend area's box behind the plot area
    if (d.ShowFrameSetting && Cfg.*d.ShowFrameSetting) {
        switch (d.ShowFrameKind) {
        case TShowFrameKind::FillBlack: dark = true; break;
        case TShowFrameKind::FillByBackground: dark = !black; break;
        case TShowFrameKind::Box: dark = follows && black; break;  // the white brush, swapped or not
        case TShowFrameKind::None: break;
        }
    }
    const TColor ink = dark ? clWhite : clBlack;
    // Swapped beforehand so that the canvas's own swap cancels out: on an unframed black
    // background white ink is returned as black, which the plot area turns back into white.
    return follows && black ? TPantoGraph::SwapBlackWhite(ink) : ink;
}
