/*
 * Runs a canvas window's compute-then-paint sequence and answers the pointer over the picture.
 * DrawPlot computes and then paints, while RepaintPlot normally paints stored results alone and so
 * relies on an earlier Compute. The read-out and the ruler test share the box that the descriptor
 * selects.
 */
#include "analysis/frame/CanvasWindow.h"

#include "analysis/frame/FrameTexts.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/common/KeepValue.h"
#include "optics/common/Selection.h"
#include "optics/plots/PlotTexts.h"

const TCurveGeometry& CurveGeometryOf(TCurveBox box)
{
    return box == TCurveBox::CurveArea ? CurveAreaBox : box == TCurveBox::PlotArea ? PlotAreaBox : FixedCurveBox;
}

void TCanvasWindow::DrawPlot(DeviceCanvas& canvas)
{
    DrawGraphHeader(canvas, Descriptor().Caption);
    try {
        {
            // The inner block ends before Paint, so the borrowed pattern 0 holds for Compute
            // alone.
            TKeepValue<uint8_t> pattern(Cfg.RayPattern);
            if (Descriptor().Canvas.BorrowsPolarPattern) Cfg.RayPattern = 0;
            Compute();
        }
        Paint(canvas);
    } catch (const Exception&) {
        // The picture keeps what was painted up to the error.
        if (Descriptor().Canvas.ErrorsPass) throw;
    }
}

void TCanvasWindow::RepaintPlot(DeviceCanvas& canvas)
{
    if (Descriptor().Canvas.RepaintRecomputes) {
        DrawPlot(canvas);
        return;
    }
    DrawGraphHeader(canvas, Descriptor().Caption);
    Paint(canvas);
}

std::unique_ptr<TDsgDataObj> TCanvasWindow::DesignToCompute()
{
    TDsgDataObj& global = Design();
    const int slot = Descriptor().SelectionSlot;
    // The stored choice goes into the global design, not just the copy, so it outlasts the
    // computation. A negative slot means the window has no stored choice.
    if (slot >= 0 && !Cfg.ShowDlg) {
        SelectWavelengths(Selection.AnalysisWL[static_cast<size_t>(slot)], global);
        if (Descriptor().Canvas.FieldChoice) SelectFields(Selection.AnalysisFLD[static_cast<size_t>(slot)], global);
    }
    auto copy = std::make_unique<TDsgDataObj>();
    copy->Assign(global);
    return copy;
}

std::optional<std::string> TCanvasWindow::Readout(int x, int y)
{
    // A canvas window without the Show Cursor item (the surface PSF) has no read-out.
    if (!Menu().Has("MiShowCursor")) return std::nullopt;
    // Outside the box the plain caption is returned, so values from an earlier position do not
    // linger.
    if (!InRulerArea(x, y)) return NumberedCaption();
    try {
        return ReadoutCaption(NumberedCaption(), ReadoutParts(x, y));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool TCanvasWindow::InRulerArea(int x, int y) const { return Geometry().Box.Contains(x, y); }
