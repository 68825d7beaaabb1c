#pragma once
// What one analysis window is to the frame, as data: its identity, style,
// menu, lock set, sizes, refresh message, key table, animation naming,
// text and CSV conventions, plotter parameters and settings record. A new
// window is its drawing, its settings dialog and one row of the table
// AnalysisWindowDescriptors().
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/frame/FrameMenus.h"
#include "analysis/frame/FrameState.h"
#include "analysis/frame/KeyTable.h"
#include "core/Settings.h"

enum class TFrameStyle : uint8_t {
    Plotter,      // a private design copy drawn through five viewports into a resizable picture
    Canvas,       // a fixed 640 x 420 picture of the global design
    FixedPicture, // a picture that fills the window (full-field spot diagram, 3D layout)
    ToolWindow,   // a modal tool window without number and Window-menu item (ray pattern)
};

// The plot viewport's colours: swapped with the black background like the
// other four viewports, or always as drawn (wavefront maps, PSFs).
enum class TPlotColorMode : uint8_t { FollowsBackground, AlwaysNormal };

// What the Show Frame setting draws over the plot viewport before the body.
enum class TShowFrameKind : uint8_t {
    None,              // no such setting
    Box,               // outline in black, filled with the white brush
    FillBlack,         // filled black
    FillByBackground,  // filled black, or white on a black background
    Always,            // no setting: the plot viewport is always boxed like the other four
};

// Which of the window's stored choices the drawing marks in the design copy
// (when no settings dialog has marked them, ShowDlg off).
enum class TSelectionKind : uint8_t { FieldsAndWavelengths, Wavelengths, Fields };

// Where the design block writes the date, the designer and the file name.
enum class TDesignBlockLayout : uint8_t {
    DateFirst,      // date (10, 85), designer (10, 65), file (10, 55)
    DesignerFirst,  // designer (10, 85), file (10, 65), date (10, 50)
};

// The caption of the text window of Show as Text.
enum class TTextCaption : uint8_t { NumberedCaption, PlotTitle, FixedTitle };

// The base name of the frame files of a focus animation.
enum class TAnimFrameBase : uint8_t { SequenceName, AnimName };

// What the ruler and cursor commands do with the ruler lines: compute and
// draw the picture anew (the aberration plots, the ray pattern), wipe the
// lines off the picture as it is (the energy plots), or there is no ruler.
enum class TRulerPolicy : uint8_t { RecomputeOnCommand, EraseLines, None };

// Where a canvas window's read-out and ruler follow the pointer.
enum class TCurveBox : uint8_t {
    Fixed,      // the curve box 360 .. 580 x 100 .. 350 of the aberration plots, origin (470, 350)
    CurveArea,  // the curve area CW (350, 180, 230, 170) of the energy plots, origin (350, 350)
    PlotArea,   // inside the plot area PW (300, 55, 326, 336), origin at its centre (463, 223)
};

// The parameters of the canvas windows (style Canvas).
struct TCanvasParams {
    TCurveBox CurveBox = TCurveBox::Fixed;
    bool BorrowsPolarPattern = true;  // the ray pattern is regular polar while it computes
    bool RepaintRecomputes = false;   // Black Background computes anew: the window keeps no results
    bool FieldChoice = false;         // the window has a field choice (AnalysisFLD) besides its wavelengths
    // An error of the computation or the painting reaches the caller (the
    // framework's error box) instead of ending the picture silently.
    bool ErrorsPass = false;
};

struct TViewportRange {
    double Min = 0, Max = 1;
};

inline constexpr TViewportRange WidePlotViewport{0.13, 0.87};
inline constexpr TViewportRange SpotPlotViewport{0.15, 0.9};

struct TWindowDescriptor {
    std::string ClassName;  // "TFrmDetailSD": the refresh table names windows by it
    std::string FormName;   // "FrmDetailSD": component name, numbered per window
    std::string Caption;    // as designed, before the number: " Detail Spot Diagram"
    std::string Hint;
    std::string Title;      // the title strip of the picture
    double TitleX = 95;     // where the title starts in the strip's world (0 .. 250)
    TFrameStyle Style = TFrameStyle::Plotter;
    int RefreshMessage = 0;  // WM_USER based; 0: answers none

    std::string MenuName;  // "MenuSpotDgr"
    TBaseMenu BaseMenu = TBaseMenu::SpotPlotter;
    TMenuOptions MenuOptions;
    std::vector<TMenuEdit> MenuEdits;
    std::vector<std::string> LockSet;
    bool HasCopyRoutine = false;        // Copy<X>ToClipboard draws a hidden instance
    bool DesignCopy = true;             // works on a copy of the global design, not on it
    bool GlobalBlackBackground = false; // Black Background switches the setting BlackBkgr
    bool UpdateTakesSurfaces = false;   // Update copies only the global design's surfaces into the copy

    TPictureSize Picture = DefaultPictureSize;  // as designed
    TPictureSize Window{520, 431};             // outer size as designed
    TPictureSize Size1024{1024, 768};          // what the "1024 x 768" item gives

    TViewportRange PlotViewportX = SpotPlotViewport;
    TPlotColorMode PlotColorMode = TPlotColorMode::FollowsBackground;
    TShowFrameKind ShowFrameKind = TShowFrameKind::None;
    bool TConfig::*ShowFrameSetting = nullptr;
    TDesignBlockLayout DesignBlock = TDesignBlockLayout::DateFirst;

    TRulerPolicy RulerPolicy = TRulerPolicy::RecomputeOnCommand;  // windows with a Ruler menu
    // What Show Cursor enables and disables with its check mark.
    std::vector<std::string> ShowCursorItems{"MiRuler"};
    TCanvasParams Canvas;

    std::vector<TKeyLine> Keys;  // the key table of Key Preview
    bool HourglassOnKeys = true;

    std::string AnimPrefix;  // AnimName before the design name; empty: no focus animation
    TAnimFrameBase AnimFrameBase = TAnimFrameBase::SequenceName;

    TTextCaption TextCaption = TTextCaption::NumberedCaption;
    std::string TextTitle;              // the caption of TTextCaption::FixedTitle
    std::string CsvCellEnd = ";";       // what follows every CSV cell
    std::string ProgressEnd = " done";  // the end of the " Wait computing... " caption

    std::string DialogCaption;  // the settings dialog
    std::string SettingsBlock;  // its record in the per-design settings file; empty: none
    int SelectionSlot = -1;     // its entry of AnalysisFLD and AnalysisWL; -1: none
    TSelectionKind Selects = TSelectionKind::FieldsAndWavelengths;
};

// Every window the frame serves, one row each.
std::span<const TWindowDescriptor> AnalysisWindowDescriptors();

// The row of a class; Exception for a class without one.
const TWindowDescriptor& WindowDescriptorOf(const std::string& className);

// The window's menu: its base menu, options and edits.
TFrameMenu DescriptorMenu(const TWindowDescriptor& d);
