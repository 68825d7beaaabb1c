#include "analysis/frame/MapWindowRows.h"

#include "analysis/frame/RefreshRouting.h"

namespace {

using K = TMenuEdit::TKind;

// What every wavefront-map and PSF window has of the plotter frame: the
// plotter menu without Explorer, the 1026 x 786 size, and a plot area that
// keeps its colours on a black background.
TWindowDescriptor MapWindow(const std::string& name, const std::string& caption, const std::string& title,
                            double titleX)
{
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = caption;
    d.Title = title;
    d.TitleX = titleX;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    d.LockSet = StandardLockSet();
    d.Size1024 = {1026, 786};
    d.PlotColorMode = TPlotColorMode::AlwaysNormal;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    return d;
}

// The keys of the maps whose arrows move the focus.
std::vector<TKeyLine> PaletteKeys()
{
    return {{"Escape", "Close window"},         {"Home", "Restore default"},
            {"Left", "Decrease BFL"},           {"Right", "Increase BFL"},
            {"Space Bar", "Change Color Palette"}, {"Backspace", "Inverse Plot On/Off"}};
}

// The map windows' settings item "&Setings..." on Ctrl+I and their
// "&Animation..." item.
std::vector<TMenuEdit> ContourMapEdits()
{
    return {{K::Caption, "MiSettings", "&Setings..."},
            {K::ShortCut, "MiSettings", "Ctrl+I"},
            {K::Name, "MiAnimate", "MiAnimation"},
            {K::Caption, "MiAnimation", "&Animation..."},
            {K::Caption, "MiUnzoom", "&Unzoom"}};
}

TWindowDescriptor DetailWF()
{
    TWindowDescriptor d = MapWindow("DetailWF", " Detail Wavefront Aberrations Map", "Detail Wavefront Aberrations Map", 65);
    d.MenuName = "MenuSCWF";
    d.MenuEdits = ContourMapEdits();
    d.HasCopyRoutine = true;
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::FillByBackground;
    d.ShowFrameSetting = &TConfig::DWFShowFrame;
    d.Keys = PaletteKeys();
    d.AnimPrefix = "Animate Contour WF ";
    d.ProgressEnd = " Done";
    d.DialogCaption = " Detail Wavefront Aberrations Map Settings";
    d.SettingsBlock = "TWFMapRec";
    d.SelectionSlot = 29;
    return d;
}

TWindowDescriptor DetailPSF()
{
    TWindowDescriptor d = MapWindow("DetailPSF", " Detail FFT Point Spread Function", "Detail FFT Point Spread Function", 55);
    d.MenuName = "MenuPSF";
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+I"},
                   {K::Hint, "MiSettings", "Analysis dialog settings"},
                   {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.HasCopyRoutine = true;
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::FillByBackground;
    d.ShowFrameSetting = &TConfig::DPSFShowFrame;
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"Ins", "Max Scale"},
              {"Del", "Min Scale"},
              {"End", "Change Scale Unit"},
              {"Right", "Increase BFL"},
              {"Left", "Decrease BFL"},
              {"Up", "Scale up (small change)"},
              {"Down", "Scale down (small change)"},
              {"Page Up", "Scale up (large change)"},
              {"Page Down", "Scale down (large change)"},
              {"Space Bar", "Change Color Palette"},
              {"Backspace", "Inverse Plot On/Off"}};
    d.AnimPrefix = "Animate Detail PSF ";
    d.DialogCaption = "Detail FFT PSF settings";
    d.SettingsBlock = "TDetailPSFRec";
    d.SelectionSlot = 40;
    return d;
}

}  // namespace

std::vector<TWindowDescriptor> WavefrontMapRows() { return {DetailWF()}; }

std::vector<TWindowDescriptor> PsfWindowRows() { return {DetailPSF()}; }
