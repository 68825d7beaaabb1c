#pragma once
// The menus of the analysis windows as data: each window's menu is one of
// the base menus of the frame, less the optional items the window does
// not have, with the window's own edits (another caption, short cut, hint
// or name; removed, added, checked or disabled items). The widgets turn
// the items into actions named after the items (MiSettings ...) and run
// their commands through the frame.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class TFrameCommand : uint8_t {
    Menu,       // a menu or sub-menu
    Separator,  // "-"
    Settings,
    Print,
    SaveGraphicAs,
    CopyToClipboard,
    ShowAsText,
    ExportToExcel,
    Close,
    Animate,
    Explorer,
    KeyControl,
    KeyPreview,
    Update,
    ShowCursor,
    BlackBackground,
    Duplicate,
    Lock,
    SizeDefault,
    Size640x480,
    Size800x600,
    Size1024x768,
    Size1280x1024,
    ZoomIn,
    ZoomOut,
    Unzoom,
    RulerNone,
    RulerVertical,
    RulerHorizontal,
    RulerBoth,
    Inert,  // an item without a command
    Own,    // a command of the window itself (TAnalysisWindow::OwnCommand)
};

// One item of a frame menu. (The menu tables of the other windows have
// their own item type; both live in one program, so the names differ.)
struct TFrameMenuItem {
    std::string Name;    // component name: "MiSettings", "LnOptions"
    std::string Parent;  // the menu it sits in; "" on the menu bar
    std::string Caption;
    std::string ShortCut;  // "Ctrl+I"
    std::string Hint;
    TFrameCommand Command = TFrameCommand::Inert;
    bool Checked = false;
    bool Enabled = true;
};

using TFrameMenu = std::vector<TFrameMenuItem>;

enum class TBaseMenu : uint8_t {
    SpotPlotter,  // the spot diagram windows' menu MenuSpotDgr
    Plotter,      // the plotter windows of the aberration, wavefront and PSF analyses
    RayPattern,   // the ray pattern tool window
    Canvas,       // the fixed-picture aberration and energy plots: the plotter menu without Size and Zoom, with Ruler
};

// Which optional items of the base menu a window keeps.
struct TMenuOptions {
    bool TextAndCsv = false;  // Show as Text and Export to MS Excel, after a separator in Options
    bool Animate = false;
    bool Explorer = false;
    bool SizeMenu = true;
    bool ZoomMenu = true;
    bool RulerMenu = true;  // the canvas menu's Ruler menu
};

struct TMenuEdit {
    // Inert: the item stays and its command does nothing.
    enum class TKind : uint8_t { Caption, ShortCut, Hint, Name, Remove, Check, Disable, Inert, InsertAfter };
    TKind Kind;
    std::string Item;       // the item changed, or the one the new item follows
    std::string Value;      // the new text (Caption, ShortCut, Hint, Name)
    TFrameMenuItem NewItem{};  // InsertAfter
};

TFrameMenu BuildFrameMenu(TBaseMenu base, const TMenuOptions& options, std::span<const TMenuEdit> edits);

// The lock sets: the items Lock disables, each with everything under it.
std::vector<std::string> StandardLockSet();       // Options, Tools, Update, Zoom, Black Background, Duplicate
std::vector<std::string> LockSetKeepingZoom();    // the same without the Zoom menu
std::vector<std::string> CanvasLockSet();         // Options, Tools, Update, Ruler, Black Background, Duplicate

// The menu's state while the window lives: check marks and what Lock has
// disabled (unlocking gives every item its designed enabled state back).
class TFrameMenuState {
public:
    TFrameMenuState(TFrameMenu menu, std::vector<std::string> lockSet);

    const TFrameMenu& Items() const { return items_; }
    bool Has(const std::string& name) const;
    const TFrameMenuItem* Find(const std::string& name) const;
    const TFrameMenuItem* FindCommand(TFrameCommand command) const;

    bool Checked(const std::string& name) const;
    void SetChecked(const std::string& name, bool checked);
    bool Toggle(const std::string& name);  // the new check mark
    // Enabled, and every menu above it enabled too.
    bool Enabled(const std::string& name) const;
    void SetEnabled(const std::string& name, bool enabled, bool recursive);

    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

private:
    TFrameMenuItem* Item(const std::string& name);
    TFrameMenu items_;
    std::vector<bool> designEnabled_;
    std::vector<std::string> lockSet_;
    bool locked_ = false;
};
