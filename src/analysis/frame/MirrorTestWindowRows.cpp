#include "analysis/frame/MirrorTestWindowRows.h"

#include "analysis/frame/RefreshRouting.h"

namespace {

using K = TMenuEdit::TKind;

// What every simulated test has of the frame: the plotter picture of the
// shared mirror data (no design copy), the spot plotter's menu without text
// and CSV, no ruler, and the picture area framed by the test's setting.
TWindowDescriptor MirrorTestWindow(const std::string& name, const std::string& caption, bool TConfig::*showFrame)
{
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " " + caption;
    d.Hint = caption;
    d.Title = caption;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = false, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits = {{K::Caption, "MiSaveGraphicAs", "Save Graphic &As..."}};
    d.LockSet = StandardLockSet();
    d.DesignCopy = false;
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = showFrame;
    d.RulerPolicy = TRulerPolicy::None;
    d.ShowCursorItems = {};
    return d;
}

// Tools > "&Animate..." of the tests that animate through focus.
void AddAnimate(TWindowDescriptor& d)
{
    d.MenuOptions.Animate = true;
    d.MenuEdits.push_back({K::Caption, "MiAnimate", "&Animate..."});
}

TWindowDescriptor Foucault()
{
    TWindowDescriptor d = MirrorTestWindow("Foucault", "Foucaultgrams", &TConfig::FGShowFrame);
    d.Title = "Foucaultgram";
    AddAnimate(d);
    // The knife's picture is drawn in its palette's colours on any background.
    d.PlotColorMode = TPlotColorMode::AlwaysNormal;
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"End", "Set KE max. Long. Shift"},
              {"Left", "Decrease KE Trans. Shift"},
              {"Right", "Increase KE Trans. Shift"},
              {"Up", "Decrease KE Long. Shift"},
              {"Down", "Increase KE Long. Shift"},
              {"Ins", "Animate KE Long. Shift"},
              {"Del", "Animate KE Trans. Shift"},
              {"Back", "Togle Single/Through Mode"},
              {"Space Bar", "Stop Animation"}};
    d.DialogCaption = "Foucaultgrams Settings";
    return d;
}

TWindowDescriptor Ronchi()
{
    TWindowDescriptor d = MirrorTestWindow("Ronchi", "Ronchigrams", &TConfig::RGShowFrame);
    d.Title = "Ronchigram";
    AddAnimate(d);
    d.PlotColorMode = TPlotColorMode::AlwaysNormal;
    d.MenuEdits.push_back({K::ShortCut, "MiSettings", "Ctrl+S"});
    d.MenuEdits.push_back({K::Hint, "MiAnimate", "Animate ronchigram through rdius of curvature"});
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"End", "Set Grid to max. Defocus"},
              {"Up", "Increase Grid Frequence"},
              {"Down", "Decrease Grid Frequence"},
              {"Right", "Increase Grid Defocus"},
              {"Left", "Decrease Grid Defocus"},
              {"Ins", "Start Animation"},
              {"Del", "Stop Animation"},
              {"Back", "Togle Single/Through Mode"},
              {"Space Bar", "Change Color Palete"}};
    d.DialogCaption = "Ronchigram Settings";
    return d;
}

// The null tests draw their lines in the background's colour mode and
// have no animation; Settings is Ctrl+S.
TWindowDescriptor NullTest(const std::string& name, const std::string& caption, bool TConfig::*showFrame)
{
    TWindowDescriptor d = MirrorTestWindow(name, caption, showFrame);
    d.MenuEdits.push_back({K::ShortCut, "MiSettings", "Ctrl+S"});
    d.DialogCaption = caption + " Settings";
    return d;
}

TWindowDescriptor Mosby()
{
    TWindowDescriptor d = NullTest("Mosby", "Mosby Null Test", &TConfig::MNTShowFrame);
    d.MenuEdits.push_back({K::Caption, "MiKeyPreview", "Key &Definitions..."});
    // Up lengthens the eye distance and Down shortens it: the texts say so.
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"End", "Set Eye Distance to default"},
              {"Up", "Increase Eye Distance"},
              {"Down", "Decrease Eye Distance"},
              {"Right", "Increase Grid Defocus"},
              {"Left", "Decrease Grid Defocus"},
              {"Page Up", "Increase Fringe Number"},
              {"Page down", "Decrease Fringe Number"},
              {"Space Bar", "Change Color Palete"}};
    return d;
}

TWindowDescriptor Terebizh()
{
    TWindowDescriptor d = NullTest("Terebizh", "Terebizh Null Test", &TConfig::TNTShowFrame);
    d.MenuEdits.push_back({K::Hint, "MiPrint", "Hardcopy current graphic"});
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"Right", "Increase Grid Defocus"},
              {"Left", "Decrease Grid Defocus"},
              {"Space Bar", "Change Color Palete"}};
    return d;
}

}  // namespace

std::vector<TWindowDescriptor> MirrorTestWindowRows() { return {Foucault(), Ronchi(), Mosby(), Terebizh()}; }
