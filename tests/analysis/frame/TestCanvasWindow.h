#pragma once
// A small canvas window built only for the frame tests: its computation
// counts itself, notes the back focal distance and ray pattern it computed
// with and moves its design's focus (which must never reach the global
// design); its painting counts itself and draws one line in the curve box;
// Up is its one key; its read-out gives the pointer's offset from the
// origin; it has text and CSV.
#include <string>
#include <vector>

#include "analysis/frame/CanvasWindow.h"
#include "analysis/frame/CsvExport.h"
#include "analysis/frame/RefreshRouting.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/plots/PlotFrames.h"

inline TWindowDescriptor TestCanvasDescriptor(TRulerPolicy ruler = TRulerPolicy::RecomputeOnCommand,
                                              TCurveBox box = TCurveBox::Fixed)
{
    TWindowDescriptor d;
    d.ClassName = "TFrmTestCanvas";
    d.FormName = "FrmTestCanvas";
    d.Caption = " Test Canvas";
    d.Title = d.Caption;
    d.Style = TFrameStyle::Canvas;
    d.RefreshMessage = WmUser + 0x01;
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Canvas;
    d.MenuOptions = {.TextAndCsv = true, .RulerMenu = ruler != TRulerPolicy::None};
    d.MenuEdits = {{TMenuEdit::TKind::ShortCut, "MiSettings", "Ctrl+I"}};
    d.LockSet = CanvasLockSet();
    d.DesignCopy = false;
    d.GlobalBlackBackground = true;
    d.Picture = CanvasPictureSize;
    d.Window = CanvasWindowSize;
    d.RulerPolicy = ruler;
    d.Canvas.CurveBox = box;
    d.Keys = {{"Escape", "Close window"}, {"Up", "Count up"}};
    d.TextCaption = TTextCaption::PlotTitle;
    d.CsvCellEnd = " ; ";
    d.SelectionSlot = 3;
    return d;
}

class TTestCanvasWindow : public TCanvasWindow {
public:
    TTestCanvasWindow(const TWindowDescriptor& d, TFrameHost& host) : TCanvasWindow(d, host) {}

    int Computations = 0;
    int Paintings = 0;
    std::vector<double> ComputedBFL;
    std::vector<int> ComputedPattern;
    std::vector<int> ActiveWavelengths;
    bool FailNextComputation = false;
    bool FailPainting = false;

protected:
    void Compute() override
    {
        ++Computations;
        const std::unique_ptr<TDsgDataObj> d = DesignToCompute();
        ComputedBFL.push_back(d->GetBFL());
        ComputedPattern.push_back(Cfg.RayPattern);
        ActiveWavelengths.push_back(d->GetActiveWavelengthCount());
        d->ShiftFocusPlus(5);
        LetMessagesRun();
        if (FailNextComputation) {
            FailNextComputation = false;
            throw EInvalidOp();
        }
    }
    void Paint(DeviceCanvas& canvas) override
    {
        ++Paintings;
        DrawPlotFrame(canvas);
        if (FailPainting) throw EZeroDivide();
        canvas.MoveTo(Geometry().Origin.X, Geometry().Origin.Y);
        canvas.LineTo(Geometry().Box.Right - 1, Geometry().Box.Top);
    }
    std::vector<std::string> ReadoutParts(int x, int y) override
    {
        if (x == Geometry().Origin.X) throw EConvertError("no value");
        return {"dX=" + std::to_string(x - Geometry().Origin.X), "dY=" + std::to_string(Geometry().Origin.Y - y)};
    }
    bool HandleKey(TPlotKey key) override { return key == TPlotKey::Up; }
    std::string BuildTextTable() override { return "Test Canvas\r\nComputations " + std::to_string(Computations) + "\r\n"; }
    std::vector<std::string> CsvLines() override
    {
        const std::vector<std::string> row{std::to_string(Computations), std::to_string(Paintings)};
        return {CsvRow(row, Descriptor().CsvCellEnd)};
    }
};
