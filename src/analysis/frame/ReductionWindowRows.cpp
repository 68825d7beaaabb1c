#include "analysis/frame/ReductionWindowRows.h"

#include "analysis/frame/RefreshRouting.h"

namespace {

using K = TMenuEdit::TKind;

// What every reduction window has of the frame: the plotter picture of the
// global mirror data (no design copy), all five areas boxed, the spot
// plotter's menu with text and CSV, no ruler, the key table of the scale
// keys, the readings dialog, and the text window under the designed caption.
TWindowDescriptor ReductionWindow(const std::string& name, const std::string& title, double titleX)
{
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " " + title;
    d.Hint = title;
    d.Title = title;
    d.TitleX = titleX;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    d.MenuOptions = {.TextAndCsv = true, .Animate = false, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    d.LockSet = StandardLockSet();
    d.DesignCopy = false;
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Always;
    d.RulerPolicy = TRulerPolicy::None;
    d.ShowCursorItems = {};
    d.Keys = {{"Escape", "Close window"},      {"Home", "Restore default"}, {"Up", "Scale up"},
              {"Down", "Scale down"},          {"Ins", "Grid Show/Hide"},   {"Del", "Change Grid Style"},
              {"Space Bar", "Togle Autoscaling"}};
    d.TextCaption = TTextCaption::PlotTitle;
    d.DialogCaption = "Knife-Edge Data Reading Settings";
    return d;
}

TWindowDescriptor SinnottMirrorProfil()
{
    TWindowDescriptor d = ReductionWindow("SinnottMirrorProfil", "Mirror Real Profile by Sinnott", 50);
    d.MenuEdits = {{K::Caption, "MiSettings", "Sett&ings..."}};
    return d;
}

TWindowDescriptor MLGraphApproach()
{
    TWindowDescriptor d = ReductionWindow("MLGraphApproach", "Millies-Lacroix Graph Approach", 70);
    d.Caption = " Millies-Lacroix Graphical Approach";
    d.Hint = "Millies-Lacroix Graphical Approach";
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+S"}, {K::Caption, "MiSaveGraphicAs", "Save Graphic &As..."}};
    d.Keys = {{"Escape", "Close window"},      {"Home", "Restore default"},
              {"Up", "Scale up"},              {"Down", "Scale down"},
              {"Ins", "Grid Show/Hide"},       {"Del", "Change Grid Style"},
              {"Back", "Togle Graph Type"},    {"Page Up", "Adjust dS Up"},
              {"Page down", "Adjust dS down"}, {"Space Bar", "Togle Autoscaling"}};
    return d;
}

// Maksutov's and Texereau's windows.
TWindowDescriptor ZonalProfile(const std::string& method)
{
    TWindowDescriptor d = ReductionWindow(method + "MirrorProfil", "Mirror Real Profile by " + method, 50);
    d.MenuEdits = {{K::Caption, "MiSaveGraphicAs", "Save Graphic &As..."}};
    return d;
}

}  // namespace

std::vector<TWindowDescriptor> ReductionWindowRows()
{
    return {MLGraphApproach(), SinnottMirrorProfil(), ZonalProfile("Maksutov"), ZonalProfile("Texereau")};
}
