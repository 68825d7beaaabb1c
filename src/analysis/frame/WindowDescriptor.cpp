#include "analysis/frame/CanvasWindow.h"
#include "analysis/frame/MapWindowRows.h"
#include "analysis/frame/RefreshRouting.h"
#include "analysis/frame/WindowDescriptor.h"
#include "base/Exceptions.h"

namespace {

using K = TMenuEdit::TKind;

// The key table of the detail spot diagram and the two fan windows.
std::vector<TKeyLine> SpotKeys()
{
    return {{"Escape", "Close window"},        {"Home", "Restore default"},
            {"Up", "Scale up"},                {"Down", "Scale down"},
            {"Right", "Increase BFL"},         {"Left", "Decrease BFL"},
            {"Ins", "Vignetting On"},          {"Del", "Vignetting Off"},
            {"Back", "Change Scale Unit mc/mm/AD"}, {"Space Bar", "Change Ray Distribution"}};
}

TWindowDescriptor DetailSD()
{
    TWindowDescriptor d;
    d.ClassName = "TFrmDetailSD";
    d.FormName = "FrmDetailSD";
    d.Caption = " Detail Spot Diagram";
    d.Hint = "Detail Spot Diagram";
    d.Title = "Detail Spot Diagram";
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MenuSpotDgr";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = true, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits = {{K::Hint, "MiSettings", "Detail Spot Diagram settings dialog"}};
    d.LockSet = StandardLockSet();
    d.HasCopyRoutine = true;
    d.Size1024 = {1026, 786};
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = &TConfig::DSDShowFrame;
    d.DesignBlock = TDesignBlockLayout::DateFirst;
    d.Keys = SpotKeys();
    d.AnimPrefix = "Animate Detail SD ";
    d.DialogCaption = " Detail Spot Diagram Settings";
    d.SettingsBlock = "TDetailSDRec";
    d.SelectionSlot = 10;
    return d;
}

TWindowDescriptor RayDistr()
{
    TWindowDescriptor d;
    d.ClassName = "TFrmRayDistr";
    d.FormName = "FrmRayDistr";
    d.Caption = "Ray Pattern";
    d.Title = "Ray Pattern";
    d.Style = TFrameStyle::ToolWindow;
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::RayPattern;
    d.MenuOptions = {.SizeMenu = false, .ZoomMenu = false};
    d.GlobalBlackBackground = true;
    d.DesignCopy = false;
    d.Picture = {350, 350};
    d.Window = {350, 394};  // the client area: tool bar, picture and status bar
    d.DialogCaption = "Ray Distribution Settings";
    return d;
}

// What every canvas window has of the frame.
TWindowDescriptor CanvasWindow()
{
    TWindowDescriptor d;
    d.Style = TFrameStyle::Canvas;
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Canvas;
    d.MenuOptions = {.TextAndCsv = true, .SizeMenu = false, .ZoomMenu = false, .RulerMenu = true};
    d.LockSet = CanvasLockSet();
    d.DesignCopy = false;
    d.GlobalBlackBackground = true;
    d.Picture = CanvasPictureSize;
    d.Window = CanvasWindowSize;
    d.TextCaption = TTextCaption::PlotTitle;
    d.CsvCellEnd = " ; ";
    return d;
}

TWindowDescriptor SphAberr()
{
    TWindowDescriptor d = CanvasWindow();
    d.ClassName = "TFrmSphAberr";
    d.FormName = "FrmSphAberr";
    d.Caption = " Spherical Aberration";
    d.Hint = "Spherical aberration curve";
    d.Title = d.Caption;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.HasCopyRoutine = true;
    d.Keys = {{"Escape", "Close window"},         {"Home", "Restore default"},
              {"Right", "Increase Scale Factor"}, {"Left", "Decrease Scale Factor"},
              {"Ins", "Use Dashes On"},           {"Del", "Use Dashes off"},
              {"Back", "Change Scale Unit mm/mc"}, {"Space Bar", "Scale by Max Aberration"}};
    d.TextCaption = TTextCaption::FixedTitle;
    d.TextTitle = "Spherical Aberration";
    d.DialogCaption = "Spherical Aberration Settings";
    d.SettingsBlock = "TSphAberrRec";
    d.SelectionSlot = 3;
    return d;
}

TWindowDescriptor FanPair(std::string name, std::string caption, bool TConfig::*showFrame, int slot)
{
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " " + caption;
    d.Title = caption;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MenuSpotDgr";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = true, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+I"},
                   {K::Caption, "MiSaveGraphicAs", "&Save Graphic As..."},
                   {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.LockSet = StandardLockSet();
    d.Size1024 = {1026, 786};
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = showFrame;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.Keys = SpotKeys();
    d.AnimPrefix = "Animate Detail SD ";
    d.SettingsBlock = "TRayFansRec";
    d.SelectionSlot = slot;
    return d;
}

TWindowDescriptor FansRA()
{
    TWindowDescriptor d = FanPair("FansRA", "Ray Aberrations Fans", &TConfig::FRAShowFrame, 17);
    d.TitleX = 85;
    d.DialogCaption = "Fans Ray Aberrations Settings";
    return d;
}

TWindowDescriptor FansWF()
{
    TWindowDescriptor d = FanPair("FansWF", "Wavefront Aberrations Fans", &TConfig::FWFShowFrame, 20);
    d.TitleX = 75;
    d.DialogCaption = "Wavefront Aberrations  Fans Settings";
    return d;
}

const std::vector<TWindowDescriptor>& Table()
{
    static const std::vector<TWindowDescriptor> table = [] {
        std::vector<TWindowDescriptor> t{
            DetailSD(), RayDistr(), SphAberr(), FansRA(), FansWF(),
        };
        for (auto rows : {WavefrontMapRows(), PsfWindowRows()}) t.insert(t.end(), rows.begin(), rows.end());
        return t;
    }();
    return table;
}

}  // namespace

std::span<const TWindowDescriptor> AnalysisWindowDescriptors() { return Table(); }

const TWindowDescriptor& WindowDescriptorOf(const std::string& className)
{
    for (const TWindowDescriptor& d : Table())
        if (d.ClassName == className) return d;
    throw Exception("No analysis window " + className);
}

TFrameMenu DescriptorMenu(const TWindowDescriptor& d) { return BuildFrameMenu(d.BaseMenu, d.MenuOptions, d.MenuEdits); }
