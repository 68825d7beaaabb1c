/*
 * Builds each window's menu as a flat list of items and then keeps its check marks and enabled
 * states while the window lives. The tree exists only in the Parent names, and the vector's order
 * is the order of the items. BuildFrameMenu picks a base menu, drops the optional parts and
 * applies the window's edits one after another; the finished list goes into a TFrameMenuState with
 * the names that Lock disables. Edits find items by name and throw when the name is missing,
 * whereas the state's methods quietly accept unknown names, so one lock set can serve menus that
 * lack some of its items.
 */
#include "analysis/frame/FrameMenus.h"

#include <algorithm>

#include "base/Exceptions.h"

namespace {

using C = TFrameCommand;

// The item starts enabled; a menu gets a disabled one through a Disable edit or an inserted item
// that carries Enabled = false.
TFrameMenuItem Item(std::string name, std::string parent, std::string caption, std::string shortCut, std::string hint,
                  TFrameCommand command, bool checked = false)
{
    return {std::move(name), std::move(parent), std::move(caption), std::move(shortCut), std::move(hint),
            command, checked, true};
}

TFrameMenuItem Line(std::string name, std::string parent) { return Item(std::move(name), std::move(parent), "-", "", "", C::Separator); }

void AddOptionsTail(TFrameMenu& m, const TMenuOptions& o)
{
    // One option governs the separator and both items, so the separator cannot be left at the end
    // of the menu alone.
    if (!o.TextAndCsv) return;
    m.push_back(Line("LnOptions2", "MiOptions"));
    m.push_back(Item("MiShowAsText", "MiOptions", "Show as &Text...", "Ctrl+T", "Show data as text", C::ShowAsText));
    m.push_back(Item("MiExportToExcel", "MiOptions", "Export to MS &Excel...", "Ctrl+E", "Export data to MS Excel",
                     C::ExportToExcel));
}

void AddTools(TFrameMenu& m, const TMenuOptions& o)
{
    m.push_back(Item("MiTools", "", "&Tools", "", "Tools menu", C::Menu));
    if (o.Animate) m.push_back(Item("MiAnimate", "MiTools", "Animate...", "", "Animation by defocus", C::Animate));
    if (o.Explorer)
        m.push_back(Item("MiExplorer", "MiTools", "&Explorer...", "", "Optical explorer vs. surfaces data", C::Explorer));
    // The separator needs at least one item above it; without Animate and Explorer the Tools menu
    // would otherwise begin with a line.
    if (o.Animate || o.Explorer) m.push_back(Line("LnTools", "MiTools"));
    m.push_back(Item("MiKeyControl", "MiTools", "Key &Control", "", "Keyboard contol of some options if checked",
                     C::KeyControl, true));
    m.push_back(Item("MiKeyPreview", "MiTools", "Key &Preview...", "", "Display key definitions and functions",
                     C::KeyPreview));
    m.push_back(Item("MiUpdate", "", "&Update", "", "Update graphic if settings are changed", C::Update));
}

void AddWindow(TFrameMenu& m, const TMenuOptions& o)
{
    m.push_back(Item("MiWindow", "", "&Window", "", "Window menu", C::Menu));
    m.push_back(Item("MiShowCursor", "MiWindow", "&Show Cursor X,Y", "", "Show cursor [x.y] displaying", C::ShowCursor,
                     true));
    m.push_back(Line("LnWindow1", "MiWindow"));
    m.push_back(Item("MiBlackBkgr", "MiWindow", "&Black Background", "", "Set black window background",
                     C::BlackBackground));
    m.push_back(Line("LnWindow2", "MiWindow"));
    m.push_back(Item("MiDuplicate", "MiWindow", "&Duplicate", "", "Clone active window", C::Duplicate));
    m.push_back(Line("LnWindow3", "MiWindow"));
    m.push_back(Item("MiLock", "MiWindow", "&Lock", "", "Dissable window update", C::Lock));
    // Size is a sub-menu: its Parent is MiWindow, and the size items name MiSize in turn. The
    // separator above it belongs to the same option.
    if (!o.SizeMenu) return;
    m.push_back(Line("LnWindow4", "MiWindow"));
    m.push_back(Item("MiSize", "MiWindow", "&Size", "", "", C::Menu));
    m.push_back(Item("MiDefault", "MiSize", "&Default", "", "", C::SizeDefault));
    m.push_back(Line("LnSize", "MiSize"));
    m.push_back(Item("Mi640x480", "MiSize", "640 x 480", "", "", C::Size640x480));
    m.push_back(Item("Mi800x600", "MiSize", "800 x 600", "", "", C::Size800x600));
    m.push_back(Item("Mi1024x768", "MiSize", "1024 x 768", "", "", C::Size1024x768));
    m.push_back(Item("Mi1280x1024", "MiSize", "1280 x 1024", "", "", C::Size1280x1024));
}

void AddZoom(TFrameMenu& m, const TMenuOptions& o, const char* unzoomCaption)
{
    if (!o.ZoomMenu) return;
    m.push_back(Item("MiZoom", "", "&Zoom", "", "", C::Menu));
    m.push_back(Item("MiZoomIn", "MiZoom", "Zoom +", "", "", C::ZoomIn));
    m.push_back(Item("MiZoomOut", "MiZoom", "Zoom -", "", "", C::ZoomOut));
    m.push_back(Item("MiUnzoom", "MiZoom", unzoomCaption, "", "", C::Unzoom));
}

// The two plotter menus differ in the Settings item, the Save Graphic As
// item and its place, and the Unzoom caption.
struct TPlotterLook {
    const char* SettingsShortCut;
    const char* SettingsHint;
    const char* SaveCaption;
    const char* SaveHint;
    // True puts Save Graphic As between Print and Copy to Clipboard, false puts it after Copy.
    bool SaveBeforeCopy;
    const char* UnzoomCaption;
};

constexpr TPlotterLook SpotLook{"Ctrl+I", "", "&Save Graphic As...", "Save graphic as file", true, "&Unzoom"};
constexpr TPlotterLook PlotterLook{"Ctrl+S", "Analysis settings dialog", "Save Graphic &As...",
                                   "Save graphic as bitmap or jpeg file", false, "Unzoom"};

// The pushes run in display order: Options with its tail, Tools and Update, Window, Zoom. Edits of
// kind InsertAfter count on these neighbours, so moving a push also moves what the windows insert
// next to it.
TFrameMenu PlotterMenuOf(const TMenuOptions& o, const TPlotterLook& look)
{
    TFrameMenu m;
    m.push_back(Item("MiOptions", "", "&Options", "", "Options menu", C::Menu));
    m.push_back(Item("MiSettings", "MiOptions", "&Settings...", look.SettingsShortCut, look.SettingsHint, C::Settings));
    m.push_back(Line("LnOptions", "MiOptions"));
    m.push_back(Item("MiPrint", "MiOptions", "&Print...", "Ctrl+P", "Print current graphic", C::Print));
    const TFrameMenuItem save = Item("MiSaveGraphicAs", "MiOptions", look.SaveCaption, "Ctrl+G", look.SaveHint, C::SaveGraphicAs);
    if (look.SaveBeforeCopy) m.push_back(save);
    m.push_back(Item("MiClipboard", "MiOptions", "&Copy to Clipboard", "Ctrl+C", "Copy current graphic to clipboard",
                     C::CopyToClipboard));
    if (!look.SaveBeforeCopy) m.push_back(save);
    AddOptionsTail(m, o);
    AddTools(m, o);
    AddWindow(m, o);
    AddZoom(m, o, look.UnzoomCaption);
    return m;
}

void AddRuler(TFrameMenu& m)
{
    m.push_back(Item("MiRuler", "", "&Ruler", "", "Ruler menu", C::Menu));
    m.push_back(Item("MiNone", "MiRuler", "&None", "", "Hide ruler", C::RulerNone, true));
    m.push_back(Item("MiVertLine", "MiRuler", "&Vertical Line", "", "Show ruler as vertical line", C::RulerVertical));
    m.push_back(Item("MiHorzLine", "MiRuler", "&Horizontal Line", "", "Show ruler as horizontal line",
                     C::RulerHorizontal));
    m.push_back(Item("MiBothHV", "MiRuler", "&Both - Horiz./Vert.", "", "Show ruler as cros", C::RulerBoth));
}

// The canvas windows keep their picture's size: no Size and Zoom menus.
TFrameMenu CanvasMenu(TMenuOptions o)
{
    // The options are a copy, so switching these two off does not reach the caller's values.
    // RulerMenu is read in this function and has no effect on the other base menus.
    o.SizeMenu = o.ZoomMenu = false;
    TFrameMenu m = PlotterMenuOf(o, PlotterLook);
    if (o.RulerMenu) AddRuler(m);
    return m;
}

// Takes no options, so the optional parts cannot be switched here. Its separators are called
// LnOptions1 and LnWindow, unlike LnOptions and LnWindow1 of the plotter menu, and an edit must
// use the name of the menu it is meant for.
TFrameMenu RayPatternMenu()
{
    TFrameMenu m;
    m.push_back(Item("MiOptions", "", "&Options", "", "Options menu", C::Menu));
    m.push_back(Item("MiSettings", "MiOptions", "&Settings...", "Ctrl+S", "Displays ray pattern settings dialog",
                     C::Settings));
    m.push_back(Line("LnOptions1", "MiOptions"));
    m.push_back(Item("MiPrint", "MiOptions", "&Print...", "Ctrl+P", "", C::Print));
    m.push_back(Item("MiClipboard", "MiOptions", "&Copy to Clipboard", "Ctrl+C", "Copy current graphic to clipboard",
                     C::CopyToClipboard));
    m.push_back(Item("MiSaveAs", "MiOptions", "&Save Graphic As...", "Ctrl+G", "Save current graphic as picture",
                     C::SaveGraphicAs));
    m.push_back(Line("LnOptions2", "MiOptions"));
    m.push_back(Item("MiClose", "MiOptions", "Cl&ose", "", "Close current window", C::Close));
    m.push_back(Item("MiWindow", "", "&Window", "", "Window menu", C::Menu));
    m.push_back(Item("MiShowCursor", "MiWindow", "&Show Cursor X,Y", "", "Show cursor [x.y] displaying", C::ShowCursor,
                     true));
    m.push_back(Line("LnWindow", "MiWindow"));
    m.push_back(Item("MiBlackBkgr", "MiWindow", "&Black Background", "", "Set black background", C::BlackBackground));
    AddRuler(m);
    return m;
}

// The first item with the name. A misspelt name in a window's edits throws while the menu is being
// built instead of being ignored.
TFrameMenu::iterator Named(TFrameMenu& m, const std::string& name)
{
    const auto it = std::find_if(m.begin(), m.end(), [&](const TFrameMenuItem& i) { return i.Name == name; });
    if (it == m.end()) throw Exception("No menu item " + name);
    return it;
}

void Apply(TFrameMenu& m, const TMenuEdit& e)
{
    using K = TMenuEdit::TKind;
    // The item is looked up before the kind is considered, so even InsertAfter needs an existing
    // item. The iterator is not used again after erase or insert, which invalidate it.
    const auto it = Named(m, e.Item);
    switch (e.Kind) {
    case K::Caption: it->Caption = e.Value; break;
    case K::ShortCut: it->ShortCut = e.Value; break;
    case K::Hint: it->Hint = e.Value; break;
    case K::Name:
        // The children are moved to the new name while the item still has its old one, by which
        // they are found. Renaming MiSize to Size1, for example, gives Mi640x480 the Parent Size1;
        // in the other order the sub-menu would lose its items.
        for (TFrameMenuItem& child : m)
            if (child.Parent == it->Name) child.Parent = e.Value;
        it->Name = e.Value;
        break;
    // Only this one item goes; items that name it as Parent stay in the list, so a whole menu
    // needs a Remove for its items too.
    case K::Remove: m.erase(it); break;
    // Any value but "0" sets the mark, the empty string included.
    case K::Check: it->Checked = e.Value != "0"; break;
    case K::Disable: it->Enabled = false; break;
    // The former command is overwritten, so FindCommand no longer finds this item by it.
    case K::Inert: it->Command = C::Inert; break;
    // The place after the last item is valid too. The new item brings its own Parent, which
    // decides the menu it appears in.
    case K::InsertAfter: m.insert(it + 1, e.NewItem); break;
    }
}

}  // namespace

TFrameMenu BuildFrameMenu(TBaseMenu base, const TMenuOptions& options, std::span<const TMenuEdit> edits)
{
    TFrameMenu m = base == TBaseMenu::SpotPlotter ? PlotterMenuOf(options, SpotLook)
                   : base == TBaseMenu::Plotter   ? PlotterMenuOf(options, PlotterLook)
                   : base == TBaseMenu::Canvas    ? CanvasMenu(options)
                                                  : RayPatternMenu();
    // Each edit sees the result of those before it: after MiAnimate has been renamed to
    // MiAnimation, a later edit must use the new name.
    for (const TMenuEdit& e : edits) Apply(m, e);
    return m;
}

// MiWindow and MiLock are left out, so the Lock item stays enabled and can undo the lock. The
// names must match those after the edits: a renamed item would silently drop out of the set.
std::vector<std::string> StandardLockSet() { return {"MiOptions", "MiTools", "MiUpdate", "MiZoom", "MiBlackBkgr", "MiDuplicate"}; }

std::vector<std::string> LockSetKeepingZoom() { return {"MiOptions", "MiTools", "MiUpdate", "MiBlackBkgr", "MiDuplicate"}; }

std::vector<std::string> CanvasLockSet() { return {"MiOptions", "MiTools", "MiUpdate", "MiRuler", "MiBlackBkgr", "MiDuplicate"}; }

TFrameMenuState::TFrameMenuState(TFrameMenu menu, std::vector<std::string> lockSet)
    : items_(std::move(menu)), lockSet_(std::move(lockSet))
{
    // Kept parallel to items_ by index, so items must not be added, removed or reordered after
    // this.
    for (const TFrameMenuItem& i : items_) designEnabled_.push_back(i.Enabled);
}

TFrameMenuItem* TFrameMenuState::Item(const std::string& name)
{
    for (TFrameMenuItem& i : items_)
        if (i.Name == name) return &i;
    return nullptr;
}

const TFrameMenuItem* TFrameMenuState::Find(const std::string& name) const
{
    // The cast lets both look-ups share one loop; Item does not change the state.
    return const_cast<TFrameMenuState*>(this)->Item(name);
}

const TFrameMenuItem* TFrameMenuState::FindCommand(TFrameCommand command) const
{
    for (const TFrameMenuItem& i : items_)
        if (i.Command == command) return &i;
    return nullptr;
}

bool TFrameMenuState::Has(const std::string& name) const { return Find(name) != nullptr; }

bool TFrameMenuState::Checked(const std::string& name) const
{
    const TFrameMenuItem* i = Find(name);
    return i && i->Checked;
}

void TFrameMenuState::SetChecked(const std::string& name, bool checked)
{
    if (TFrameMenuItem* i = Item(name)) i->Checked = checked;
}

// The mark is read back rather than computed, so an unknown name gives false and not true.
bool TFrameMenuState::Toggle(const std::string& name)
{
    SetChecked(name, !Checked(name));
    return Checked(name);
}

bool TFrameMenuState::Enabled(const std::string& name) const
{
    // Climbs from the item to the menu bar, where Parent is empty. A Parent that names no item
    // ends the climb as well, and the item then counts as enabled.
    for (const TFrameMenuItem* i = Find(name); i; i = i->Parent.empty() ? nullptr : Find(i->Parent))
        if (!i->Enabled) return false;
    return Find(name) != nullptr;
}

void TFrameMenuState::SetEnabled(const std::string& name, bool enabled, bool recursive)
{
    for (size_t k = 0; k < items_.size(); ++k) {
        if (items_[k].Name != name) continue;
        // Enabling cannot go beyond the design: an item built disabled stays disabled when its
        // menu is unlocked.
        items_[k].Enabled = enabled && designEnabled_[k];
        if (!recursive) return;
        // Goes down level by level through the Parent names, so items of sub-menus are reached as
        // well.
        for (const TFrameMenuItem& child : std::vector<TFrameMenuItem>(items_))
            if (child.Parent == name) SetEnabled(child.Name, enabled, true);
        return;
    }
}

void TFrameMenuState::SetLocked(bool locked)
{
    locked_ = locked;
    // Unlocking does not remember the state before the lock: an item of the set that SetEnabled
    // had switched off in the meantime comes back as designed.
    for (const std::string& name : lockSet_) SetEnabled(name, !locked, true);
}
