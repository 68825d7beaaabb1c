/*
 * Describes the wavefront map and PSF windows as rows of data. MapWindow fills in what they share,
 * ContourMap and SlicesWindow add the settings of a narrower group, and one function per window
 * changes the remaining fields; the two functions at the end collect the rows. A later assignment
 * replaces the shared value, so the common helper has to run first. The menu edits are the
 * delicate part: BuildFrameMenu applies them in list order and throws when a name does not exist
 * at that point.
 */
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
    // Looked up by the class name, so ClassName must already be set.
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Plotter;
    // RulerMenu keeps its default, which does not matter here, as only the canvas menu reads it.
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    // These names must survive the window's edits, because locking passes over a name it cannot
    // find. The renamings in the rows below touch MiAnimate, MiSize and MiWindow, none of which is
    // in the set.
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

// The shaded-contour maps of the detail, matrix and combination windows:
// menu MenuSCWF with "&Setings..." on Ctrl+I and "&Animation...", the wide
// plot area, the palette keys, the focus animation "Animate Contour WF "
// and the record TWFMapRec.
TWindowDescriptor ContourMap(const std::string& name, const std::string& title, double titleX, TShowFrameKind frame,
                             bool TConfig::*showFrame, const std::string& dialogCaption, int slot)
{
    TWindowDescriptor d = MapWindow(name, " " + title, title, titleX);
    d.MenuName = "MenuSCWF";
    // The renaming comes before the caption edit, which already uses the new name MiAnimation. The
    // other way round the build would throw.
    d.MenuEdits = {{K::Caption, "MiSettings", "&Setings..."},
                   {K::ShortCut, "MiSettings", "Ctrl+I"},
                   {K::Name, "MiAnimate", "MiAnimation"},
                   {K::Caption, "MiAnimation", "&Animation..."},
                   {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = frame;
    // A pointer to member: the row says which flag of TConfig belongs to the window without
    // holding a value, so the setting is read from whichever TConfig it is applied to.
    d.ShowFrameSetting = showFrame;
    d.Keys = PaletteKeys();
    d.AnimPrefix = "Animate Contour WF ";
    d.ProgressEnd = " Done";
    d.DialogCaption = dialogCaption;
    // The contour windows share this record name and differ in the slot number.
    d.SettingsBlock = "TWFMapRec";
    d.SelectionSlot = slot;
    return d;
}

TWindowDescriptor DetailWF()
{
    TWindowDescriptor d = ContourMap("DetailWF", "Detail Wavefront Aberrations Map", 65, TShowFrameKind::FillByBackground,
                                     &TConfig::DWFShowFrame, " Detail Wavefront Aberrations Map Settings", 29);
    d.HasCopyRoutine = true;
    return d;
}

TWindowDescriptor CombWF()
{
    // Takes the contour row without a change; the arguments hold all that is special to this
    // window.
    return ContourMap("CombWF", "Combination Wavefront Aberrations", 55, TShowFrameKind::Box, &TConfig::CWFShowFrame,
                      " Combination Wavefront Aberrations Settings", 31);
}

// The wire surface: lines in the wavelength's colour on a plot area that
// swaps black and white like the other areas; Tools with the Explorer and a
// 3-D item that does nothing; no cursor read-out.
TWindowDescriptor SurfaceWF()
{
    TWindowDescriptor d = MapWindow("SurfaceWF", " Surface Wavefront Aberrations", "Surface Wavefront Aberrations", 65);
    d.MenuOptions.Explorer = true;
    // The last two values are Checked and Enabled. As the item is built disabled, unlocking the
    // Tools menu does not enable it.
    TFrameMenuItem visual{"SurfVisualItem", "MiTools", "3D &Visualisation...", "", "", TFrameCommand::Inert, false, false};
    TFrameMenuItem line{"LnTools1", "MiTools", "-", "", "", TFrameCommand::Separator, false, true};
    // The second insertion hangs on the item that the first one has just added, so their order is
    // fixed. The Tools menu then reads Animation, Explorer, line, 3D Visualisation, line, Key
    // Control, Key Preview.
    d.MenuEdits = {{K::Name, "MiAnimate", "MiAnimation"},
                   {K::Caption, "MiAnimation", "Animation..."},
                   {K::InsertAfter, "LnTools", "", visual},
                   {K::InsertAfter, "SurfVisualItem", "", line},
                   {K::Caption, "MiUpdate", "&Update "},
                   {K::Remove, "MiShowCursor", ""},
                   {K::Remove, "LnWindow1", ""},
                   {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.PlotViewportX = SpotPlotViewport;
    d.PlotColorMode = TPlotColorMode::FollowsBackground;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = &TConfig::SWFShowFrame;
    d.Keys = {{"Escape", "Close window"},      {"Home", "Restore default"},
              {"Up", "Scale up"},              {"Down", "Scale down"},
              {"Right", "Increase BFL"},       {"Left", "Decrease BFL"},
              {"Ins", "Increase Grid Size"},   {"Del", "Decrease Grid Size"},
              {"Space Bar", "Change Rotation Angle"}};
    d.AnimPrefix = "Animate Surface WF ";
    d.AnimFrameBase = TAnimFrameBase::AnimName;
    d.ProgressEnd = " Done";
    d.DialogCaption = " Surface Wavefront Settings";
    d.SettingsBlock = "TSurfaceWFRec";
    d.SelectionSlot = 27;
    return d;
}

TWindowDescriptor DetailPSF()
{
    TWindowDescriptor d = MapWindow("DetailPSF", " Detail FFT Point Spread Function", "Detail FFT Point Spread Function", 55);
    // MiAnimate keeps its name in this window, so code that looks the item up by name must not
    // expect MiAnimation as in the contour maps.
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

// The through-focus and matrix windows whose Options put Save Graphic As
// before Copy to Clipboard, and whose Key Control reads "&Key Control".
std::vector<TMenuEdit> SaveBeforeCopyEdits(const char* saveHint)
{
    const TFrameMenuItem save{"MiSaveGraphicAs", "MiOptions", "Save Graphic &As...", "Ctrl+G", saveHint,
                            TFrameCommand::SaveGraphicAs, false, true};
    // Remove has to come before InsertAfter. A look-up by name takes the first match, so with the
    // new item already standing after MiPrint, Remove would delete it and keep the old one. The
    // result is Print, Save Graphic As, Copy to Clipboard.
    return {{K::Remove, "MiSaveGraphicAs", ""},
            {K::InsertAfter, "MiPrint", "", save},
            {K::Caption, "MiKeyControl", "&Key Control"}};
}

std::vector<TMenuEdit> operator+(std::vector<TMenuEdit> a, const std::vector<TMenuEdit>& b)
{
    // The edits of b run after those of a and may therefore build on them.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table keeps the two pointers and not copies of the texts, so the arguments must outlive it;
// string literals do.
std::vector<TKeyLine> MatrixPsfKeys(const char* right, const char* left)
{
    return {{"Escape", "Close window"},        {"Home", "Restore default"},
            {"Up", "Scale up"},                {"Down", "Scale down"},
            {"Right", right},                  {"Left", left},
            {"Ins, Del", "Change Scale Unit"}, {"Backspace", "Inverse Plot On/Off"},
            {"Space Bar", "Change Color Palette"}};
}

TWindowDescriptor MultiWF()
{
    TWindowDescriptor d = MapWindow("MultiWF", " Through Focus Waveaberrations Map",
                                    "Through Focus Wavefront Aberrations Map", 45);
    // Without Animate the menu has no MiAnimate, and an edit that names it would throw. The
    // Explorer item keeps the separator above Key Control in place.
    d.MenuOptions.Animate = false;
    d.MenuOptions.Explorer = true;
    // The size items follow the renamed sub-menu, as a Name edit also changes the Parent of its
    // children.
    d.MenuEdits = SaveBeforeCopyEdits("Save graphic as file") + std::vector<TMenuEdit>{{K::Name, "MiSize", "Size1"}};
    // Replaces the 1026 x 786 of MapWindow, so the "1024 x 768" item gives exactly that size here.
    d.Size1024 = {1024, 768};
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = TShowFrameKind::FillBlack;
    d.ShowFrameSetting = &TConfig::MWFShowFrame;
    d.Keys = {{"Escape", "Close window"},      {"Home", "Restore default"},
              {"Up", "Scale up"},              {"Down", "Scale down"},
              {"Right", "Increase Defocus"},   {"Left", "Decrease Defocus"},
              {"Ins", "Vignetting On"},        {"Del", "Vignetting Off"},
              {"Back", "Change Scale Unit mc/mm/AD"}, {"Space Bar", "Change Ray Distribution"}};
    d.DialogCaption = " Through Focus Wavefront Map Settings";
    d.SettingsBlock = "TMultiPlotRec";
    d.SelectionSlot = 28;
    return d;
}

// The matrix map's read-out is always on: Show Cursor stays checked and
// does nothing.
TWindowDescriptor MatrixWF()
{
    TWindowDescriptor d = ContourMap("MatrixWF", "Matrix Wavefront Aberrations Map", 65, TShowFrameKind::FillBlack,
                                     &TConfig::XWFShowFrame, " Matrix Wavefront Aberrations Settings", 30);
    // Added after the edits of ContourMap, which leave this item alone. The check mark comes from
    // the base menu; with the command gone, FindCommand finds no ShowCursor in this window's menu.
    d.MenuEdits.push_back({K::Inert, "MiShowCursor", ""});
    d.HourglassOnKeys = false;
    return d;
}

// The through-focus PSF's Animate item does nothing.
TWindowDescriptor MultiPSF()
{
    TWindowDescriptor d = MapWindow("MultiPSF", " Multi FFT PSF", "Through Focus FFT Point Spreat Function", 40);
    // Inert must use the name MiAnimate1, which the edit before it has just given. MiWindow1 takes
    // the items of the Window menu with it, and since the lock set lists MiBlackBkgr and
    // MiDuplicate themselves, locking still reaches them.
    d.MenuEdits = SaveBeforeCopyEdits("Save graphic as bitmap or jpeg file") +
                  std::vector<TMenuEdit>{{K::Name, "MiAnimate", "MiAnimate1"},
                                         {K::Inert, "MiAnimate1", ""},
                                         {K::Name, "MiWindow", "MiWindow1"},
                                         {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = TShowFrameKind::FillBlack;
    d.ShowFrameSetting = &TConfig::MPSFShowFrame;
    d.Keys = MatrixPsfKeys("Increase Defocus", "Decrease Defocus");
    d.DialogCaption = " Multi FFT PSF Settings";
    // The same record name as in the through-focus wavefront window; the slot numbers, 39 here and
    // 28 there, keep the two apart.
    d.SettingsBlock = "TMultiPlotRec";
    d.SelectionSlot = 39;
    return d;
}

TWindowDescriptor MatrixPSF()
{
    TWindowDescriptor d = MapWindow("MatrixPSF", " Matrix FFT PSF", "Matrix FFT Point Spread Function", 55);
    // The shared edits run first and do not touch MiAnimate, so the renaming and the caption edit
    // that relies on it still find their item.
    d.MenuEdits = SaveBeforeCopyEdits("Save graphic as bitmap or jpeg file") +
                  std::vector<TMenuEdit>{{K::Name, "MiAnimate", "MiAnimation"},
                                         {K::Caption, "MiAnimation", "&Animation..."},
                                         {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = TShowFrameKind::FillBlack;
    d.ShowFrameSetting = &TConfig::XPSFShowFrame;
    d.Keys = MatrixPsfKeys("Increase BFL", "Decrease BFL");
    d.HourglassOnKeys = false;
    d.AnimPrefix = "Animate Matrix PSF ";
    d.AnimFrameBase = TAnimFrameBase::AnimName;
    d.DialogCaption = "Matrix FFT PSF Settings";
    d.SettingsBlock = "TMatrixPSFRec";
    d.SelectionSlot = 38;
    return d;
}

// The slices windows: "&Key Control", the copy item after Save Graphic As,
// an animation item without a command, keys that redraw without the
// hourglass, and the record the two dialogs keep in memory.
TWindowDescriptor SlicesWindow(const std::string& name, const std::string& title, TShowFrameKind frame,
                               bool TConfig::*showFrame, const std::string& dialogCaption, int slot)
{
    // One text serves twice: "Matrix Slices FFT" gives the caption " Matrix Slices FFT" and the
    // title "Matrix Slices FFT Point Spread Function".
    TWindowDescriptor d = MapWindow(name, " " + title, title + " Point Spread Function", 35);
    d.MenuEdits = SaveBeforeCopyEdits("Save graphic as bitmap or jpeg file") +
                  std::vector<TMenuEdit>{{K::Disable, "MiAnimate", ""},
                                         {K::Inert, "MiAnimate", ""},
                                         {K::Caption, "MiUnzoom", "&Unzoom"}};
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = frame;
    d.ShowFrameSetting = showFrame;
    d.Keys = MatrixPsfKeys("Increase BFL", "Decrease BFL");
    d.HourglassOnKeys = false;
    d.DialogCaption = dialogCaption;
    d.SettingsBlock = "TSlicesPSFRec";
    d.SelectionSlot = slot;
    return d;
}

TWindowDescriptor SlicesPSF()
{
    return SlicesWindow("SlicesPSF", "Matrix Slices FFT", TShowFrameKind::FillBlack, &TConfig::MSPSFShowFrame,
                        " Slices FFT PSF Settings", 36);
}

TWindowDescriptor DetailSlicesPSF()
{
    // Differs from the matrix slices in the texts, the frame kind with its setting, and the slot;
    // menu, keys and record are the same.
    return SlicesWindow("DetailSlicesPSF", "Detail Slices FFT", TShowFrameKind::FillByBackground,
                        &TConfig::DSPSFShowFrame, " Detail Slices FFT PSF Settings", 37);
}

}  // namespace

// The rows are built afresh on each call, so a caller may change its copy. They use the slots 27
// to 31, one each.
std::vector<TWindowDescriptor> WavefrontMapRows() { return {DetailWF(), CombWF(), SurfaceWF(), MultiWF(), MatrixWF()}; }

std::vector<TWindowDescriptor> PsfWindowRows()
{
    // These rows use the slots 36 to 40, one each, apart from those of the wavefront maps.
    return {DetailPSF(), SlicesPSF(), DetailSlicesPSF(), MultiPSF(), MatrixPSF()};
}
