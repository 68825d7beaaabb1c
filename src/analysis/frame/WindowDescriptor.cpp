/*
 * Builds the table that describes the analysis windows to the frame: names, menu, keys, picture
 * layout, dialog and settings block. One function makes each row here; related windows start from
 * a shared base row, and the window's own function then overwrites or extends fields, so the last
 * assignment wins. CanvasWindow feeds AberrCurveWindow, which in turn feeds EnergyWindow. Table()
 * collects the rows once, appends those of four other sources and keeps them for the life of the
 * program. Lookups by class name read that table, while DescriptorMenu turns a row's base menu,
 * options and edits into the finished menu.
 */
#include "analysis/frame/WindowDescriptor.h"

#include <algorithm>
#include <iterator>

#include "analysis/frame/CanvasWindow.h"
#include "analysis/frame/MapWindowRows.h"
#include "analysis/frame/MirrorTestWindowRows.h"
#include "analysis/frame/ReductionWindowRows.h"
#include "analysis/frame/SummaryWindowRow.h"
#include "analysis/frame/RefreshRouting.h"
#include "base/Exceptions.h"

namespace {

using K = TMenuEdit::TKind;

// The key table of the detail spot diagram and the two fan windows.
std::vector<TKeyLine> SpotKeys()
{
    // The order of the lines matters: SpotKeysWith replaces the actions of entries 4 and 5 by
    // position, which are Right and Left here. A line inserted above them would make it rewrite
    // the wrong keys. The combination plot, the multi, matrix and full field spot diagrams take
    // this table too, so a changed text shows up in all of them.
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
    // RefreshMessageOf gets the class name as its key, so ClassName has to be assigned before this
    // line. The same order holds in every row that sets a refresh message.
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MenuSpotDgr";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    // Options not named in the braces keep the defaults of the struct. The names must follow the
    // order in which the struct declares its members, or the designated initializers do not
    // compile.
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

// The key table of the spot windows whose arrows move the focus.
std::vector<TKeyLine> SpotKeysWith(const char* right, const char* left)
{
    // SpotKeys returns a fresh vector on each call, so changing two entries here leaves the tables
    // of the other windows alone. For MultiSD entry 4 turns from "Increase BFL" into "Increase
    // Defocus" and entry 5 from "Decrease BFL" into "Decrease Defocus".
    std::vector<TKeyLine> keys = SpotKeys();
    keys[4].Action = right;
    keys[5].Action = left;
    return keys;
}

TWindowDescriptor CombPlot()
{
    TWindowDescriptor d;
    d.ClassName = "TFrmCombPlot";
    d.FormName = "FrmCombPlot";
    d.Caption = " Combination Plot";
    d.Hint = "Spot diagram and ray fans combination plot";
    d.Title = "Combination Plots";
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    // Animate is switched on here, and the edits below address MiAnimate by name to give it a hint
    // of its own. An edit that names an item depends on the options that put this item into the
    // menu.
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = true, .SizeMenu = true, .ZoomMenu = true};
    // The read-out is always on: Show Cursor stays checked and does nothing.
    d.MenuEdits = {{K::Hint, "MiSettings", "Analysis settings dialog"},
                   {K::Hint, "MiSaveGraphicAs", "Save graphic as bitmap or jpeg file"},
                   {K::Caption, "MiTools", "Tools"},
                   {K::Hint, "MiAnimate", "Animate defocusing"},
                   {K::Hint, "MiKeyControl", ""},
                   {K::Hint, "MiUpdate", ""},
                   {K::Caption, "MiShowCursor", "&Show Cursor"},
                   {K::Inert, "MiShowCursor", ""},
                   {K::Name, "MiSize", "Size1"},
                   {K::Caption, "MiUnzoom", "Unzoom"},
                   {K::Hint, "MiZoom", "Ruler menu"}};
    d.LockSet = StandardLockSet();
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = &TConfig::CSDShowFrame;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.Keys = SpotKeys();
    d.AnimPrefix = "Animate Combination Plot ";
    d.DialogCaption = "Combination Plot Settings";
    // The two fan windows built by FanPair name the same settings block, so a change to the layout
    // of that record concerns all three windows.
    d.SettingsBlock = "TRayFansRec";
    d.SelectionSlot = 13;
    return d;
}

// What the through-focus and the matrix spot diagrams have in common.
TWindowDescriptor SpotTable(std::string name, std::string caption, bool TConfig::*showFrame, int slot)
{
    // The name yields both identifiers: "MultiSD" becomes class "TFrmMultiSD" and form
    // "FrmMultiSD". The row is not complete on return: hint, title, TitleX, menu options, keys,
    // dialog caption and settings block are left to MultiSD and MatrixSD.
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " " + caption;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MenuSpotDgr";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    // These five edits are common to both windows. The callers add theirs with push_back;
    // assigning a new list to MenuEdits there would lose the shortcut and the captions set here.
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+S"},
                   {K::Hint, "MiSettings", "Analysis settings dialog"},
                   {K::Caption, "MiSaveGraphicAs", "Save Graphic &As..."},
                   {K::Caption, "MiKeyControl", "&Key Control"},
                   {K::Caption, "MiUnzoom", "Unzoom"}};
    d.LockSet = StandardLockSet();
    d.HasCopyRoutine = true;
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = showFrame;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.SelectionSlot = slot;
    return d;
}

TWindowDescriptor MultiSD()
{
    TWindowDescriptor d = SpotTable("MultiSD", "Multi Spot Diagram", &TConfig::MSDShowFrame, 9);
    d.Hint = "Multi spot diagram";
    d.Title = "Through Focus Spot Diagrams";
    d.TitleX = 65;
    d.MenuOptions = {.TextAndCsv = false, .Animate = false, .Explorer = true, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits.push_back({K::Hint, "MiUpdate", ""});
    d.MenuEdits.push_back({K::Name, "MiSize", "Size1"});
    // The arrows change the defocus in this window, not the back focal length, so two lines of the
    // common key table get other texts.
    d.Keys = SpotKeysWith("Increase Defocus", "Decrease Defocus");
    d.DialogCaption = " Multi Spot Diagram Settings";
    d.SettingsBlock = "TMultiSDRec";
    return d;
}

TWindowDescriptor MatrixSD()
{
    TWindowDescriptor d = SpotTable("MatrixSD", "Matrix Spot Diagrams", &TConfig::XSDShowFrame, 11);
    d.Hint = "Matrix spot diagram";
    d.Title = "Matrix Spot Diagram";
    d.TitleX = 85;
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = true, .SizeMenu = true, .ZoomMenu = true};
    // The zoom commands sit in a menu named like a ruler menu; there is no ruler.
    d.MenuEdits.push_back({K::Hint, "MiSaveGraphicAs", "Save graphic as bitmap or jpeg file"});
    d.MenuEdits.push_back({K::Caption, "MiAnimate", "&Animate..."});
    // The rename has to stand before the next edit, which addresses the item by its new name
    // MiRuler. With the two swapped, the hint would be meant for an item that does not yet bear
    // that name.
    d.MenuEdits.push_back({K::Name, "MiZoom", "MiRuler"});
    d.MenuEdits.push_back({K::Hint, "MiRuler", "Ruler menu"});
    // Replaces the standard lock set that SpotTable put in, just as the ruler policy below departs
    // from the default for a window without a ruler.
    d.LockSet = CanvasLockSet();
    d.RulerPolicy = TRulerPolicy::None;
    d.Keys = SpotKeys();
    d.AnimPrefix = "Animate Matrix SD ";
    d.DialogCaption = "Matrix Spot Diagram Settings";
    d.SettingsBlock = "TMatrixSDRec";
    return d;
}

// The spot size versus focus, field and wavelength.
TWindowDescriptor SpotVersus(std::string name, std::string caption, double titleX, int slot, TSelectionKind selects)
{
    // Name and caption are spelled out into the related texts. For "SSvsFocus" and "Spot Size vs.
    // Focus" the class is "TFrmSSvsFocus", the settings block "TSSvsFocusRec", the window caption
    // " Spot Size vs. Focus" with a leading space, and the dialog caption "Spot Size vs. Focus
    // Settings" without one. Renaming a window therefore also changes the name of its settings
    // block.
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " " + caption;
    d.TitleX = titleX;  // the title is the data name and its axis, written by the window
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::SpotPlotter;
    d.MenuOptions = {.TextAndCsv = true, .Animate = true, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+S"},
                   {K::Hint, "MiSettings", "Analysis settings dialog"},
                   {K::Caption, "MiSaveGraphicAs", "Save Graphic &As..."},
                   {K::Hint, "MiSaveGraphicAs", "Save graphic as bitmap or jpeg file"},
                   {K::Name, "LnOptions", "LnOptions1"},
                   {K::Hint, "MiAnimate", ""}};
    d.LockSet = StandardLockSet();
    d.PlotViewportX = SpotPlotViewport;
    // With Always no ShowFrameSetting is given. This agrees with TVersusPlotSettings, whose
    // ShowFrame is not read by any drawing.
    d.ShowFrameKind = TShowFrameKind::Always;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.Keys = {{"Escape", "Close window"},       {"Home", "Restore default"},
              {"Up", "Scale up"},               {"Down", "Scale down"},
              {"Right", "Increase BFL"},        {"Left", "Decrease BFL"},
              {"Ins", "Grid Show/Hide"},        {"Del", "Change Grid Style"},
              {"end", "Use Dashes On/Off"},     {"Back", "Change Scale Unit mm/mc/AD"},
              {"Space Bar", "Change Spot Size Data"}};
    d.AnimPrefix = "Animate Detail SD ";
    // The text that ends each cell when the CSV rows are written in fixed widths (CsvFixedRows).
    // SSvsFocus replaces it with one that has no blanks around the semicolon.
    d.CsvCellEnd = " ; ";
    d.DialogCaption = caption + " Settings";
    d.SettingsBlock = "T" + name + "Rec";
    d.SelectionSlot = slot;
    // The choice has to agree with HasFieldList and HasWavelengthList of the versus dialog: the
    // quantity along the axis is swept, not selected. The focus window selects fields and
    // wavelengths, the field window only wavelengths, the wavelength window only fields.
    d.Selects = selects;
    return d;
}

TWindowDescriptor SSvsFocus()
{
    TWindowDescriptor d = SpotVersus("SSvsFocus", "Spot Size vs. Focus", 80, 21, TSelectionKind::FieldsAndWavelengths);
    d.Hint = "Spot size vs. focus";
    // Overwrites the " ; " from SpotVersus, so it has to come after that call. The other two spot
    // size windows keep the wider form.
    d.CsvCellEnd = ";";
    return d;
}

TWindowDescriptor SSvsField()
{
    TWindowDescriptor d = SpotVersus("SSvsField", "Spot Size vs. Field", 80, 22, TSelectionKind::Wavelengths);
    d.Hint = "Spot size vs. field";
    d.TextCaption = TTextCaption::PlotTitle;  // the caption without its number
    return d;
}

TWindowDescriptor SSvsWL()
{
    TWindowDescriptor d = SpotVersus("SSvsWL", "Spot Size vs. Wavelength", 70, 23, TSelectionKind::Fields);
    d.Hint = "Spot size vs. wavelength";
    d.TextCaption = TTextCaption::PlotTitle;
    return d;
}

TWindowDescriptor RayDistr()
{
    // This row stands outside the families and sets just what the ray pattern window needs.
    // Refresh message, key table, settings block and selection slot keep the defaults of
    // TWindowDescriptor.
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
    // The picture takes 350 of the 394 units of height, which leaves 44 for the tool bar and the
    // status bar together. Change the picture's height and this number has to follow.
    d.Window = {350, 394};  // the client area: tool bar, picture and status bar
    d.DialogCaption = "Ray Distribution Settings";
    return d;
}

// What every canvas window has of the frame.
TWindowDescriptor CanvasWindow()
{
    // The common start of the full field diagram, the 3D layout and, through AberrCurveWindow, the
    // curve and energy windows. Names, caption and refresh message are missing on return, and the
    // callers have to supply them. A value changed here reaches each of those windows unless its
    // own function sets the field again.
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

TWindowDescriptor FullFieldSD()
{
    TWindowDescriptor d = CanvasWindow();
    d.ClassName = "TFrmFullFieldSD";
    d.FormName = "FrmFullFieldSD";
    d.Caption = " Full Field Spot Diagram";
    d.Hint = "Full Field Spot Diagram";
    d.Title = d.Caption;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    // Assigns the whole struct, so nothing of CanvasWindow's options survives. RulerMenu has to be
    // named again for that reason, and TextAndCsv turns from true to false.
    d.MenuOptions = {.TextAndCsv = false, .Explorer = true, .SizeMenu = false, .ZoomMenu = false, .RulerMenu = true};
    const TFrameMenuItem airy{"MiShowVisualLimit", "MiWindow", "Show &Airy Disk", "",
                            "Show diffraction limit as circle (Airy Disk)", TFrameCommand::Own, false, true};
    const TFrameMenuItem photo{"MiShowPhotoLimit", "MiWindow", "Show &Circle 0.025 mm", "",
                             "Show photo limit as circle (0.025 mm)", TFrameCommand::Own, false, true};
    // The edits build on each other: the second one uses MiShowVisualLimit as its anchor, an item
    // that enters the menu only through the first. The result is Show Cursor, then the Airy disk,
    // then the 0.025 mm circle.
    d.MenuEdits = {{K::InsertAfter, "MiShowCursor", "", airy}, {K::InsertAfter, "MiShowVisualLimit", "", photo}};
    d.LockSet = CanvasLockSet();
    // The two inserted items are not part of the common canvas lock set, so their names are
    // appended to this window's own list. An item renamed above has to be renamed here and in
    // ShowCursorItems as well, since they are matched by text.
    d.LockSet.insert(d.LockSet.end(), {"MiShowVisualLimit", "MiShowPhotoLimit"});
    d.RulerPolicy = TRulerPolicy::EraseLines;
    d.ShowCursorItems = {"MiRuler", "MiShowVisualLimit", "MiShowPhotoLimit"};
    d.Canvas = {.CurveBox = TCurveBox::PlotArea, .BorrowsPolarPattern = false, .RepaintRecomputes = false};
    d.Keys = SpotKeys();
    d.Keys.push_back({"Page Up", "Increase half field"});
    d.Keys.push_back({"Page down", "Decrease half field"});
    d.DialogCaption = " Full Field Spot Diagram Settings";
    d.SettingsBlock = "TFullFieldSDRec";
    return d;
}

// The canvas row of an aberration curve window.
TWindowDescriptor AberrCurveWindow(const char* className, const char* caption)
{
    // Adds the names to the canvas row. Hint, keys, dialog caption and settings block remain for
    // the caller, and so does the selection slot where the window has one.
    TWindowDescriptor d = CanvasWindow();
    d.ClassName = className;
    // Drops the leading T: "TFrmComa" gives "FrmComa". The class name must therefore start with
    // that letter, and it must not be empty, because substr(1) throws on an empty string.
    d.FormName = std::string(className).substr(1);
    d.Caption = caption;
    // The title takes over the caption as it is, with its leading blank where the caption has one,
    // as in " Distortion". "Astigmatism and Field Curvature" has none.
    d.Title = d.Caption;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    return d;
}

// Save Graphic As moved before Copy to Clipboard.
void SaveGraphicBeforeCopy(TWindowDescriptor& d)
{
    // The menu is built from the edits collected so far, so the item found already carries any
    // caption, hint or shortcut given to it earlier. Base menu, options and edits must be set
    // before the call, and the resulting menu must contain MiSaveGraphicAs. Edits that are
    // assigned rather than appended after the call would undo the move.
    const TFrameMenu menu = DescriptorMenu(d);
    const auto save = std::find_if(menu.begin(), menu.end(), [](const TFrameMenuItem& i) { return i.Name == "MiSaveGraphicAs"; });
    // Removal comes before insertion. The other way round there would be two items of the same
    // name for a moment, and the removal by name could not tell them apart.
    d.MenuEdits.push_back({K::Remove, "MiSaveGraphicAs", ""});
    d.MenuEdits.push_back({K::InsertAfter, "MiPrint", "", *save});
}

TWindowDescriptor SphAberr()
{
    TWindowDescriptor d = AberrCurveWindow("TFrmSphAberr", " Spherical Aberration");
    d.Hint = "Spherical aberration curve";
    d.HasCopyRoutine = true;
    d.Keys = {{"Escape", "Close window"},         {"Home", "Restore default"},
              {"Right", "Increase Scale Factor"}, {"Left", "Decrease Scale Factor"},
              {"Ins", "Use Dashes On"},           {"Del", "Use Dashes off"},
              {"Back", "Change Scale Unit mm/mc"}, {"Space Bar", "Scale by Max Aberration"}};
    // Replaces the PlotTitle choice from CanvasWindow. The fixed text is given separately because
    // the window's title begins with a blank and this one does not.
    d.TextCaption = TTextCaption::FixedTitle;
    d.TextTitle = "Spherical Aberration";
    d.DialogCaption = "Spherical Aberration Settings";
    d.SettingsBlock = "TSphAberrRec";
    d.SelectionSlot = 3;
    return d;
}

TWindowDescriptor FanPair(std::string name, std::string caption, bool TConfig::*showFrame, int slot)
{
    // Ray and wavefront fans differ in name, caption, frame setting and slot, which come in as
    // parameters, and in TitleX and dialog caption, which FansRA and FansWF add. The caption is
    // used twice: with a leading blank for the window and plain for the title.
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

// The through-focus ray and wavefront fans.
TWindowDescriptor ThroughFocusFans(std::string name, std::string caption, std::string title, double titleX,
                                   bool TConfig::*showFrame, int slot)
{
    // One caption serves two places: "Sagittal Ray Aberrations" becomes " TF Sagittal Ray
    // Aberrations" for the window and " Sagittal Ray Aberrations Settings" for the dialog. The
    // title is passed separately since it spells out "Through Focus". No menu edits are set here,
    // so a caller may assign its own list without losing any.
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " TF " + caption;
    // The parameter is a copy of its own and is not read again below, so its text can be moved
    // out.
    d.Title = std::move(title);
    d.TitleX = titleX;
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = false, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    d.LockSet = StandardLockSet();
    d.PlotViewportX = WidePlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = showFrame;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.Keys = {{"Escape", "Close window"},      {"Home", "Restore default"},  {"Up", "Scale up"},
              {"Down", "Scale down"},          {"Right", "Increase Defocus"}, {"Left", "Decrease Defocus"},
              {"Ins", "Show Limit"},           {"Del", "Hide Limit"},        {"end", "Use Dashes On/Off"}};
    d.DialogCaption = " " + caption + " Settings";
    d.SelectionSlot = slot;
    return d;
}

TWindowDescriptor TangRA()
{
    TWindowDescriptor d = ThroughFocusFans("TangRA", "Tangential Ray Aberrations",
                                           "Through Focus Tangential Ray Aberrations", 35, &TConfig::TRAShowFrame, 15);
    d.Hint = "Through focus tangential ray aberrations";
    // The tangential and the sagittal ray window name the same block, TRayAberrRec; the two
    // wavefront windows do likewise with TWFFansRec. Whoever changes one of these records has to
    // check both windows of the pair.
    d.SettingsBlock = "TRayAberrRec";
    return d;
}

TWindowDescriptor SagRA()
{
    TWindowDescriptor d = ThroughFocusFans("SagRA", "Sagittal Ray Aberrations",
                                           "Through Focus Sagittal Ray Aberrations", 40, &TConfig::SRAShowFrame, 16);
    d.Hint = "Trough focus sagittal ray aberrations";
    d.MenuEdits = {{K::Caption, "MiShowCursor", "&Show Cursor"}};
    d.SettingsBlock = "TRayAberrRec";
    return d;
}

TWindowDescriptor TangWF()
{
    TWindowDescriptor d = ThroughFocusFans("TangWF", "Tangential Wavefront Aberrations",
                                           "Through Focus Tangential Wavefront Aberrations", 25, &TConfig::TWFShowFrame, 18);
    d.Hint = "Through focus tangential wavefront aberrations";
    d.HasCopyRoutine = true;
    d.SettingsBlock = "TWFFansRec";
    return d;
}

TWindowDescriptor SagWF()
{
    TWindowDescriptor d = ThroughFocusFans("SagWF", "Sagittal Wavefront Aberrations",
                                           "Through Focus Sagittal Wavefront Aberrations", 25, &TConfig::SWFShowFrame, 19);
    d.Hint = "Through focus sagittal wavefront aberrations";
    d.HasCopyRoutine = true;
    // Takes the place of the standard lock set from ThroughFocusFans; the tangential window keeps
    // the standard one.
    d.LockSet = LockSetKeepingZoom();
    d.SettingsBlock = "TWFFansRec";
    return d;
}

// Wavefront error versus focus, field and wavelength.
TWindowDescriptor WavefrontVersus(std::string name, std::string caption, double titleX, int slot,
                                  TSelectionKind selects)
{
    // The wavefront counterpart of SpotVersus, with the same rule for names: "WFvsWL" gives
    // "TFrmWFvsWL", "FrmWFvsWL" and "TWFvsWLRec". It differs in the base menu, has no animation
    // and lists no Back key, as there is no scale unit to switch.
    TWindowDescriptor d;
    d.ClassName = "TFrm" + name;
    d.FormName = "Frm" + name;
    d.Caption = " " + caption;
    d.TitleX = titleX;  // the title is the data name and its axis, written by the window
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = true, .Animate = false, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    // Options: Settings, Print, Save Graphic As, Copy to Clipboard, then the text and CSV items.
    d.MenuEdits = {{K::Remove, "LnOptions", ""}};
    // Has to follow the assignment above, which would otherwise throw away the two edits this call
    // appends. The separator LnOptions is then already gone from the menu in which the item is
    // looked up.
    SaveGraphicBeforeCopy(d);
    d.LockSet = StandardLockSet();
    d.HasCopyRoutine = true;
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Always;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.Keys = {{"Escape", "Close window"},     {"Home", "Restore default"},   {"Up", "Scale up"},
              {"Down", "Scale down"},         {"Right", "Increase BFL"},     {"Left", "Decrease BFL"},
              {"Ins", "Grid Show/Hide"},      {"Del", "Change Grid Style"},  {"end", "Use Dashes On/Off"},
              {"Space Bar", "Change Wavefront Data"}};
    d.TextCaption = TTextCaption::FixedTitle;
    // Copies the caption, which was set further up with its leading blank, so the text title
    // begins with that blank as well.
    d.TextTitle = d.Caption;
    d.CsvCellEnd = " ; ";
    d.DialogCaption = caption + " Settings";
    d.SettingsBlock = "T" + name + "Rec";
    d.SelectionSlot = slot;
    d.Selects = selects;
    return d;
}

TWindowDescriptor WFvsFocus()
{
    return WavefrontVersus("WFvsFocus", "Wavefront Error vs. Focus", 80, 24, TSelectionKind::FieldsAndWavelengths);
}

TWindowDescriptor WFvsField()
{
    return WavefrontVersus("WFvsField", "Wavefront Error vs. Field", 80, 25, TSelectionKind::Wavelengths);
}

TWindowDescriptor WFvsWL()
{
    TWindowDescriptor d = WavefrontVersus("WFvsWL", "Wavefront Error vs. Wavelength", 70, 26, TSelectionKind::Fields);
    d.HasCopyRoutine = false;  // the report opens it with ShowWFvsWL
    return d;
}

// The keys of the coma and astigmatism windows.
constexpr TKeyLine BFLScaleKeys[] = {{"Escape", "Close window"},       {"Home", "Restore default"},
                                         {"Up", "Scale up"},               {"Down", "Scale down"},
                                         {"Right", "Increase BFL"},        {"Left", "Decrease BFL"},
                                         {"Ins", "Use Dashes On"},         {"Del", "Use Dashes Off"},
                                         {"Back", "Change Scale Unit mm/mc"}, {"Space Bar", "Scale by Max Aberration"}};

TWindowDescriptor Coma()
{
    TWindowDescriptor d = AberrCurveWindow("TFrmComa", " Meridional Coma");
    d.MenuEdits = {{K::Caption, "MiSaveGraphicAs", "&Save Graphic As..."}, {K::ShortCut, "MiSettings", "Ctrl+I"}};
    d.HasCopyRoutine = true;
    // The constant array is copied into the row's own vector. Coma and astigmatism thus share one
    // source for their texts, and a later change to one row's keys would not touch the other.
    d.Keys = {std::begin(BFLScaleKeys), std::end(BFLScaleKeys)};
    d.DialogCaption = "Meridional Coma Settings";
    d.SettingsBlock = "TComaRec";
    d.SelectionSlot = 4;
    return d;
}

TWindowDescriptor AstigmFC()
{
    TWindowDescriptor d = AberrCurveWindow("TFrmAstigmFC", "Astigmatism and Field Curvature");
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+I"}};
    // Comes after the assignment of MenuEdits, as the call appends to that list. ChrAberr follows
    // the same order.
    SaveGraphicBeforeCopy(d);
    d.HasCopyRoutine = true;
    d.Keys = {std::begin(BFLScaleKeys), std::end(BFLScaleKeys)};
    d.DialogCaption = "Astigmatism and Field Curvature Settings";
    d.SettingsBlock = "TAstigmFCRec";
    d.SelectionSlot = 5;
    return d;
}

TWindowDescriptor Distortion()
{
    TWindowDescriptor d = AberrCurveWindow("TFrmDistortion", " Distortion");
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+I"}};
    // Sets one member and leaves the rest of Canvas at its defaults, unlike FullFieldSD, which
    // assigns the whole struct.
    d.Canvas.ErrorsPass = true;
    d.Keys = {{"Escape", "Close window"},  {"Home", "Restore default"}, {"Up", "Scale up"},
              {"Down", "Scale down"},      {"Right", "Increase BFL"},   {"Left", "Decrease BFL"},
              {"Ins", "Use Dashes On"},    {"Del", "Use Dashes Off"},   {"Space Bar", "Scale by Max Aberration"}};
    d.DialogCaption = "Distortion Settings";
    d.SettingsBlock = "TDistortionRec";
    d.SelectionSlot = 6;
    return d;
}

TWindowDescriptor SphChrAberr()
{
    TWindowDescriptor d = AberrCurveWindow("TFrmSphChrAberr", " Spherochromatic Aberration");
    d.Hint = "Spherochromatic aberration curve";
    // Only this option changes; text, CSV and ruler menu stay as CanvasWindow set them. It has to
    // be on for the edit in the next statement, which gives the item MiExplorer its caption.
    d.MenuOptions.Explorer = true;
    d.MenuEdits = {{K::Caption, "MiExplorer", "&Explorer"}};
    d.HasCopyRoutine = true;
    d.Keys = {{"Escape", "Close window"},          {"Home", "Restore default"},
              {"Up", "Scale up"},                  {"Down", "Scale down"},
              {"Right", "Increase Scale Factor"},  {"Left", "Decrease Scale Factor"},
              {"Ins", "Use Dashes On"},            {"Del", "Use Dashes off"},
              {"Back", "Change Scale Unit mm/mc"}, {"Space Bar", "Scale by Max Aberration"}};
    d.DialogCaption = "Spherochromatic Aberration Settings";
    d.SettingsBlock = "TSphChrAberrRec";
    d.SelectionSlot = 7;
    return d;
}

TWindowDescriptor ChrAberr()
{
    TWindowDescriptor d = AberrCurveWindow("TFrmChrAberr", " Chromatic Aberration");
    d.Hint = "Longitudinal chromatic aberration";
    d.MenuEdits = {{K::ShortCut, "MiSettings", "Ctrl+I"}};
    SaveGraphicBeforeCopy(d);
    d.Keys = {{"Escape", "Close window"},         {"Home", "Restore default"},
              {"Right", "Increase Scale Factor"}, {"Left", "Decrease Scale Factor"},
              {"Ins", "Use Dashes On"},           {"Del", "Use Dashes Off"},
              {"Back", "Change Scale Unit mm/mc"}, {"Space Bar", "Scale by Max Aberration"}};
    d.DialogCaption = "Longitudinal Chromatic Aberration Settings";
    d.SettingsBlock = "TChrAberrRec";
    return d;
}

TWindowDescriptor Opt2DLayout()
{
    TWindowDescriptor d;
    d.ClassName = "TFrmOpt2DLayout";
    d.FormName = "FrmOpt2DLayout";
    d.Caption = " Optical 2D Layout";
    d.Hint = "Optical 2D layout";
    // The drawing writes its own title "Optical 2D Layout" at (90, 3.5).
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuName = "MainMenu";
    d.BaseMenu = TBaseMenu::Plotter;
    d.MenuOptions = {.TextAndCsv = false, .Animate = false, .Explorer = false, .SizeMenu = true, .ZoomMenu = true};
    TFrameMenuItem toolbar{"MiToolbar", "MiTools", "&Toolbar", "", "", TFrameCommand::Inert, true, false};
    // The toolbar item is anchored at MiTools, so it comes directly after the menu's own entry,
    // ahead of the commands that followed it before.
    d.MenuEdits = {{K::Hint, "MiSettings", "2D optical layout settings dialog"},
                   {K::InsertAfter, "MiTools", "", toolbar},
                   {K::Check, "MiKeyControl", "0"}};
    d.LockSet = StandardLockSet();
    d.HasCopyRoutine = true;
    d.PlotViewportX = SpotPlotViewport;
    d.ShowFrameKind = TShowFrameKind::Box;
    d.ShowFrameSetting = &TConfig::O2DShowFrame;
    d.DesignBlock = TDesignBlockLayout::DesignerFirst;
    d.Keys = {{"Escape", "Close window"},          {"Home", "Restore default"},
              {"Up", "Increase Y Scale"},          {"Down", "Decrease Y Scale"},
              {"Left", "Decrease Z Scale"},        {"Right", "Increase Z Scale"},
              {"Insert", "Increase Ray Number"},   {"Delete", "Decrease Ray Number"},
              {"Space Bar", "Change Layout Type"}, {"Backspace", "Change lens fill color"}};
    d.DialogCaption = "2D Optical Layout Settings";
    d.SettingsBlock = "TOpt2DLayoutRec";
    d.SelectionSlot = 43;
    return d;
}

TWindowDescriptor Opt3DLayout()
{
    TWindowDescriptor d = CanvasWindow();
    d.ClassName = "TFrmOpt3DLayout";
    d.FormName = "FrmOpt3DLayout";
    d.Caption = " Optical 3D Layout";
    d.Hint = "Optical layout plot";
    d.RefreshMessage = RefreshMessageOf(d.ClassName);
    d.MenuOptions = {.TextAndCsv = false, .Animate = true, .Explorer = false, .SizeMenu = false, .ZoomMenu = false,
                     .RulerMenu = true};
    // The animation turns the layout; the tool panel and the keys take turns.
    const TFrameMenuItem animate{"MiAnimate", "MiTools", "Animate...", "", "Animation by rotation",
                                 TFrameCommand::Own, false, true};
    const TFrameMenuItem toolbar{"MiToolbar", "MiTools", "Tool&bar", "", "Show/hide toolbar", TFrameCommand::Own,
                                 true, true};
    const TFrameMenuItem keys{"MiKeyControl", "MiTools", "Key &Control", "",
                              "Keyboard contol of some options if checked", TFrameCommand::Own, false, true};
    // The order of the last five edits carries the result. The old MiKeyControl goes first, so
    // that its name is free for the new item. The old MiAnimate serves as the anchor for the
    // toolbar and is removed only afterwards, which is why Animate must be on in the options. Then
    // the new MiAnimate enters right behind MiTools, and MiKeyControl behind the toolbar, so the
    // animation leads the menu and the key control follows the toolbar.
    d.MenuEdits = {{K::ShortCut, "MiPrint", "Ctrl+H"},
                   {K::Hint, "MiSettings", "3D optical layout settings dialog"},
                   {K::Remove, "LnTools", ""},
                   {K::Remove, "MiKeyControl", ""},
                   {K::InsertAfter, "MiAnimate", "", toolbar},
                   {K::Remove, "MiAnimate", ""},
                   {K::InsertAfter, "MiTools", "", animate},
                   {K::InsertAfter, "MiToolbar", "", keys}};
    d.RulerPolicy = TRulerPolicy::EraseLines;
    // Both sizes replace the canvas defaults. The window is larger than the picture by 8 in width
    // and 78 in height, so the two pairs should be changed together.
    d.Picture = {640, 392};
    d.Window = {648, 470};
    d.Keys = {{"Escape", "Close window"},          {"Home", "Restore default"},
              {"Up", "Increase Y Scale"},          {"Down", "Decrease Y Scale"},
              {"Left", "Decrease Z Scale"},        {"Right", "Increase Z Scale"},
              {"Insert", "Increase Ray Number"},   {"Delete", "Decrease Ray Number"},
              {"Page Up", "Increase Field Number"}, {"Page Down", "Decrease Field Number"},
              {"Space Bar", "Change Layout type e"}, {"Backspace", "Change lens fill color"}};
    d.DialogCaption = "3D Optical Layout Settings";
    d.SettingsBlock = "TOpt3DLayoutRec";
    d.SelectionSlot = 43;
    return d;
}

// The canvas row of an energy plot: its curves in the curve area, the ruler
// lines wiped off the picture by the ruler and cursor commands, the ray
// pattern as configured, and a field choice besides the wavelengths'.
TWindowDescriptor EnergyWindow(const char* className, const char* caption, int slot)
{
    // The members of Canvas are set one by one, so those not named keep what the row had before.
    // Callers may switch single points back, as Vignetting does with FieldChoice and GeomSurfPSF
    // with the ruler policy, provided they do so after this call.
    TWindowDescriptor d = AberrCurveWindow(className, caption);
    d.RulerPolicy = TRulerPolicy::EraseLines;
    d.Canvas.CurveBox = TCurveBox::CurveArea;
    d.Canvas.BorrowsPolarPattern = false;
    d.Canvas.FieldChoice = true;
    d.SelectionSlot = slot;
    return d;
}

// One table for both MTF windows, GeomMTF and GeomTFMTF. Up and Down change the frequency scale
// here, while Back changes the sample grid and not a unit as in most other tables.
constexpr TKeyLine GeomMTFKeys[] = {{"Escape", "Close window"},         {"Home", "Restore default"},
                                    {"Up", "Frequency Scale up"},       {"Down", "Frequency Scale down"},
                                    {"Right", "Increase BFL"},          {"Left", "Decrease BFL"},
                                    {"Ins", "Grid Show/Hide"},          {"Del", "Change Grid Style"},
                                    {"end", "Use Dashes On/Off"},       {"Back", "Change Sample Grid Size"},
                                    {"Space Bar", "Change Ray Distribution"}};

TWindowDescriptor Vignetting()
{
    TWindowDescriptor d = EnergyWindow("TFrmVignetting", " Vignetting", 14);
    d.Hint = "Vignetting plot";
    d.Canvas.FieldChoice = false;  // the sweep runs over the fields
    d.MenuEdits = {{K::Caption, "MiKeyPreview", "Key &Definitions..."}};
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"Up", "Increase Max Field Angle"},
              {"Down", "Decrease Max Field Angle"},
              {"Right", "Increase BFL"},
              {"Left", "Decrease BFL"},
              {"Ins", "Grid Show/Hide"},
              {"Del", "Change Grid Style"},
              {"Back", "Change Field Angle/Off Axis"},
              {"Space Bar", "Illumination/Energy Loss"}};
    d.ProgressEnd = "";
    d.DialogCaption = "Vignetting Settings";
    d.SettingsBlock = "TVignettingRec";
    return d;
}

TWindowDescriptor GeomEE()
{
    TWindowDescriptor d = EnergyWindow("TFrmGeomEE", " Encircled Energy", 32);
    d.Hint = "Encircled energy distribution";
    d.HasCopyRoutine = true;
    d.Keys = {{"Escape", "Close window"},
              {"Home", "Restore default"},
              {"Up", "Scale up"},
              {"Down", "Scale down"},
              {"Right", "Increase BFL"},
              {"Left", "Decrease BFL"},
              {"Ins", "Grid Show/Hide"},
              {"Del", "Change Grid Style"},
              {"end", "Use Dashes On/Off"},
              {"Back", "Change Scale Unit mm/AD"},
              {"Space Bar", "Relative Energy/Energy Loss"}};
    d.DialogCaption = "Geometrical Encircled Energy Settings";
    d.SettingsBlock = "TGeomEERec";
    return d;
}

// A reduced frame: no text, CSV, read-out or ruler; Black Background
// computes the surfaces anew.
TWindowDescriptor GeomSurfPSF()
{
    TWindowDescriptor d = EnergyWindow("TFrmGeomSurfPSF", " Geometrical PSF", 33);
    // Text, CSV and ruler menu are switched off singly, leaving the other options of the canvas
    // row in force. The edits below then take out Show Cursor and the line LnWindow1, which the
    // options do not govern.
    d.MenuOptions.TextAndCsv = false;
    d.MenuOptions.RulerMenu = false;
    d.MenuEdits = {{K::Remove, "MiShowCursor", ""}, {K::Remove, "LnWindow1", ""}};
    // Overrides the EraseLines policy from EnergyWindow, in keeping with the ruler menu switched
    // off above.
    d.RulerPolicy = TRulerPolicy::None;
    d.Canvas.RepaintRecomputes = true;
    d.HasCopyRoutine = true;
    d.Keys = {{"Escape", "Close window"},       {"Home", "Restore default"},
              {"Up", "Scale up"},               {"Down", "Scale down"},
              {"Right", "Increase BFL"},        {"Left", "Decrease BFL"},
              {"Page Up", "Scale up"},          {"Page down", "Scale down"},
              {"Ins", "Increase Grid Size"},    {"Del", "Decrease Grid Size"},
              {"end", "Decrease Limit in AD"},  {"Back", "Change Rotation Angle"},
              {"Space Bar", "Change Ray Pattern"}};
    d.DialogCaption = " Surface Geometrical PSF Settings";
    d.SettingsBlock = "TGeomSurfPSFRec";
    return d;
}

TWindowDescriptor GeomMTF()
{
    TWindowDescriptor d = EnergyWindow("TFrmGeomMTF", " Geometrical MTF", 34);
    d.HasCopyRoutine = true;
    d.Keys = {std::begin(GeomMTFKeys), std::end(GeomMTFKeys)};
    d.ProgressEnd = " done ";
    d.DialogCaption = "Geometrical MTF Settings";
    d.SettingsBlock = "TGeomMTFRec";
    return d;
}

TWindowDescriptor GeomTFMTF()
{
    TWindowDescriptor d = EnergyWindow("TFrmGeomTFMTF", " Geometrical TF MTF", 35);
    d.MenuEdits = {{K::Caption, "MiKeyPreview", "Key &Definitions..."}};
    d.Keys = {std::begin(GeomMTFKeys), std::end(GeomMTFKeys)};
    d.DialogCaption = "Geometrical TF MTF Settings";
    d.SettingsBlock = "TGeomTFMTFRec";
    return d;
}

const std::vector<TWindowDescriptor>& Table()
{
    // The table is built on the first call and never changes afterwards, so references and spans
    // into it stay valid until the program ends. The language guarantees that simultaneous first
    // calls build it once. The row functions must not look up a descriptor through Table() while
    // it is being built: entering the initialization again from within is undefined.
    // DescriptorMenu may be used there, because it works on the row passed to it.
    static const std::vector<TWindowDescriptor> table = [] {
        std::vector<TWindowDescriptor> t{
            DetailSD(),  CombPlot(),   MultiSD(),     MatrixSD(),   FullFieldSD(), SSvsFocus(),   SSvsField(),
            SSvsWL(),    RayDistr(),   SphAberr(),    Coma(),       AstigmFC(),    Distortion(),  SphChrAberr(),
            ChrAberr(),  FansRA(),     FansWF(),      TangRA(),     SagRA(),       TangWF(),      SagWF(),
            WFvsFocus(), WFvsField(),  WFvsWL(),      Vignetting(), GeomEE(),      GeomSurfPSF(), GeomMTF(),
            GeomTFMTF(),   Opt2DLayout(), Opt3DLayout(), SystemSummaryRow(),
        };
        // The braces form one initializer list, so the four functions must return the same type.
        // Their rows follow the ones above, which fixes the order that callers of
        // AnalysisWindowDescriptors see. A new source of rows has to be added here, or its windows
        // cannot be found by name.
        for (auto rows : {WavefrontMapRows(), PsfWindowRows(), ReductionWindowRows(), MirrorTestWindowRows()}) t.insert(t.end(), rows.begin(), rows.end());
        return t;
    }();
    return table;
}

}  // namespace

// Hands out a view and no copy; it remains usable because the table behind it is static and
// constant.
std::span<const TWindowDescriptor> AnalysisWindowDescriptors() { return Table(); }

const TWindowDescriptor& WindowDescriptorOf(const std::string& className)
{
    // The comparison is exact, including case and the leading T, and the first match wins. Class
    // names must therefore be unique over all sources, since a second row with the same name could
    // never be reached.
    for (const TWindowDescriptor& d : Table())
        if (d.ClassName == className) return d;
    // An unknown or empty name ends in an exception and not in a default row, so callers need not
    // test the result but must expect the throw.
    throw Exception("No analysis window " + className);
}

// The menu is built anew on each call from the row as it stands. SaveGraphicBeforeCopy relies on
// this when it asks for the menu of a row that is still being filled in.
TFrameMenu DescriptorMenu(const TWindowDescriptor& d) { return BuildFrameMenu(d.BaseMenu, d.MenuOptions, d.MenuEdits); }
