#include "analysis/frame/SummaryWindowRow.h"

namespace {

using K = TMenuEdit::TKind;

}  // namespace

// A plotter picture of its own design copy that keeps no settings: Settings
// is there but disabled, and there is no text view, export, ruler, key
// preview or cursor read-out.
TWindowDescriptor SystemSummaryRow()
{
    TWindowDescriptor d;
    d.ClassName = "TFrmSystemSummary";
    d.FormName = "FrmSystemSummary";
    d.Caption = " System Summary";
    d.Hint = "System Summary";
    d.Title = "System Summary";
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = false, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits = {{K::Disable, "MiSettings"}, {K::Remove, "MiShowCursor"}, {K::Remove, "LnWindow1"},
                   {K::Remove, "MiKeyControl"}, {K::Remove, "MiKeyPreview"},  {K::Remove, "MiTools"}};
    d.LockSet = StandardLockSet();
    d.DesignCopy = true;
    d.UpdateTakesSurfaces = true;
    d.Picture = {512, 385};
    d.RulerPolicy = TRulerPolicy::None;
    d.ShowCursorItems = {};
    return d;
}

