#include "analysis/frame/RefreshRouting.h"
#include "analysis/frame/WindowDescriptor.h"
#include "base/Exceptions.h"

namespace {

using K = TMenuEdit::TKind;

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
    d.Keys = {{"Escape", "Close window"},        {"Home", "Restore default"},
              {"Up", "Scale up"},                {"Down", "Scale down"},
              {"Right", "Increase BFL"},         {"Left", "Decrease BFL"},
              {"Ins", "Vignetting On"},          {"Del", "Vignetting Off"},
              {"Back", "Change Scale Unit mc/mm/AD"}, {"Space Bar", "Change Ray Distribution"}};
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

const std::vector<TWindowDescriptor>& Table()
{
    static const std::vector<TWindowDescriptor> table{DetailSD(), RayDistr()};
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
