#pragma once
// A small plotter window built only for the frame tests: its body counts
// its drawings, notes the design it drew and lets the message loop run
// halfway, as long drawings do; Up is its one key; it has text and CSV.
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/CsvExport.h"
#include "analysis/frame/PlotterWindow.h"
#include "analysis/frame/RefreshRouting.h"
#include "core/DsgDataObj.h"

inline TWindowDescriptor TestPlotDescriptor()
{
    TWindowDescriptor d;
    d.ClassName = "TFrmTestPlot";
    d.FormName = "FrmTestPlot";
    d.Caption = " Test Plot";
    d.Title = "Test Plot";
    d.RefreshMessage = WmUser + 0x08;
    d.MenuName = "MenuTest";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = true, .Animate = true, .Explorer = true, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits = {{TMenuEdit::TKind::Caption, "MiAnimate", "&Animation..."}};
    d.LockSet = StandardLockSet();
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.Keys = {{"Escape", "Close window"}, {"Up", "Count up"}};
    d.AnimPrefix = "Animate Test ";
    d.CsvCellEnd = " ; ";
    return d;
}

class TTestPlotWindow : public TPlotterWindow {
public:
    TTestPlotWindow(const TWindowDescriptor& d, TFrameHost& host) : TPlotterWindow(d, host) {}
    using TPlotterWindow::PlotInk;

    int Drawings = 0;
    int Ups = 0;
    std::vector<double> DrawnBFL;  // the design copy's back focal distance at each drawing
    std::vector<std::string> DrawnTitles;
    bool FailNextDrawing = false;

protected:
    void DrawBody(TPlotterViews& v) override
    {
        ++Drawings;
        DrawnBFL.push_back(Design().GetBFL());
        DrawnTitles.push_back(Design().Title);
        v.Plot.MoveTo2D(0, 0);
        LetMessagesRun();
        if (FailNextDrawing) {
            FailNextDrawing = false;
            throw Exception("drawing failed");
        }
        v.Plot.LineTo2D(640, 420);
    }
    bool HandleKey(TPlotKey key) override
    {
        if (key != TPlotKey::Up) return false;
        ++Ups;
        return true;
    }
    std::string BuildTextTable() override { return "Test Plot\r\nDrawings " + std::to_string(Drawings) + "\r\n"; }
    std::vector<std::string> CsvLines() override
    {
        const std::vector<std::string> head{"Drawings", "Ups"};
        const std::vector<std::string> row{std::to_string(Drawings), std::to_string(Ups)};
        return {Design().Title, "", CsvRow(head, Descriptor().CsvCellEnd), CsvRow(row, Descriptor().CsvCellEnd)};
    }
};
