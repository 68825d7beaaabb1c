#pragma once
// One kind of telescope designer as the frame knows it: the tables of its
// controls (inputs, choices, scroll bars, result labels) and its routines.
// The frame makes the window from the tables and runs the routines; a
// designer is this row, its working values (TelDesignState.h) and the
// plain functions behind the routines.
#include <cstdint>
#include <string>
#include <vector>

#include "app/controls/NumEditLogic.h"
#include "base/Exceptions.h"
#include "teldesign/DesignerControls.h"
#include "teldesign/DesignerReport.h"

class DeviceCanvas;
class TDsgDataObj;

// A number edit of group "General" ("Ed<symbol>"), display format "0.00;-0.00".
struct TInputDef {
    const char* Name;
    const char* Caption;
    double Default;  // the form's value, which Restore puts back
    TUnitType Unit;
    const char* Hint = "";
    const char* CaptionName = "";  // the caption label's component name, when the designer enables or disables it
};

// A drop-down list of group "General".
struct TComboDef {
    const char* Name;
    const char* Caption;
    std::vector<const char*> Items;
    int Default;
    const char* Hint = "";
};

// A check box of group "General", or with Beside a radio button without
// caption right of that edit (a window's radio buttons form one group).
struct TCheckDef {
    const char* Name;
    const char* Caption;
    bool Default;
    const char* Hint = "";
    const char* Beside = "";
    bool Restored = true;      // Restore puts the default back
    bool BesideSolve = false;  // a check box beside "&Solve" instead of a row of its own
    bool InOptimize = false;   // in "Optimization Parameters", so disabled with it until the first solve
};

// A scroll's recomputation that keeps the design as it was, with the text
// for the error label.
class EScrollRefused : public Exception {
public:
    using Exception::Exception;
};

// A scroll bar of group "Optimization Parameters": a scroll sets Variable
// to the position divided by Scale, then Recompute works out what depends
// on it (the whole SolveDesign or a part); the frame builds the design,
// shows the results and draws the thumbnails. A Recompute that refuses the
// new value raises EScrollRefused: its text is shown, the labels show the
// values as they stand, and the design is not built.
struct TScrollBarDef {
    const char* Name;     // "<symbol>ScrollBar"
    const char* Caption;  // the label before the bar
    const char* Hint;
    int Min, Max, Initial, LargeStep;
    double Scale;  // 10 for tenths of a millimetre, 1000 for conics, 100 for magnifications, 1 for millimetres
    float& (*Variable)();
    void (*Recompute)(TDesignerControls& controls);
    const char* CaptionName = "";  // the caption label's component name, when the designer shows or hides it
    const char* ValueLabel = "";   // a value label beside the bar ("LbXdVal"), empty: none
    // In place of Variable, for a designer whose working values are Doubles.
    double& (*DoubleVariable)() = nullptr;
};

// A right-aligned, bold, blue result label ("Lb<symbol>Val") with its
// caption; an empty name makes the row a heading.
struct TResultDef {
    const char* Name;
    const char* Caption;
};

// A control that the designer's own window class adds (a glass button, a
// diagram, their labels): the frame keeps its state with the others.
struct TOwnControlDef {
    const char* Name;
    bool Label;             // a label (its text in the controls), else a button or picture
    const char* Text = "";  // a label's text at creation
    bool Enabled = true;
    bool Visible = true;
};

enum class TThumbnailSet : uint8_t { Spot, SpotAndSphChr };

struct TDesignerKind {
    const char* FormName;   // component name, "FrmOneMirrorDsg"
    const char* ClassName;  // for the debug log, "TFrmOneMirrorDsg"
    const char* Caption;    // as designed
    int TypeCode;           // the telescope type code of its schema pictures (Layout); 0: the current TelDsgType
    int SurfaceCount;       // of the window's design, object and image included
    uint8_t WavelengthKind; // SetDefaultWavelengths: 0 one wavelength, 1 the visual set
    TThumbnailSet Thumbnails;
    bool SeidelLabels = false;  // "Seidel Aberr. Coeff." with "Sph.", "Coma", "Ast."
    bool DiagramAction = false; // "&Diagram" has an action (enabled by the first solve)
    // The corrector controls ("&Wavelengths", "Corrector &Glass", the
    // glass, its index and the primary wavelength); the window's design gets
    // the default glass catalog, and the corrector glass is reset.
    bool Corrector = false;

    const char* GeneralHint = "";
    const char* SolveHint = "";
    const char* DataGroup;  // component name of the design-data group
    const char* DataCaption;
    // Hints of "&Apply", "&Close", "&Layout" and "&Report".
    const char* ApplyHint = "";
    const char* CloseHint = "";
    const char* LayoutHint = "";
    const char* ReportHint = "";

    std::vector<TInputDef> Inputs = {};
    std::vector<TComboDef> Combos = {};
    std::vector<TCheckDef> Checks = {};
    std::vector<TScrollBarDef> ScrollBars = {};
    std::vector<TResultDef> Results = {};

    // The six routine roles: edits into working values; closed formulas;
    // working values into the window's design; into the labels; into the
    // scroll bars (a range before its position); the report's rows and
    // sections.
    void (*ReadInputs)(const TDesignerControls& controls);
    void (*SolveDesign)(const TDesignerControls& controls);
    void (*BuildDesign)(const TDesignerControls& controls, TDsgDataObj& design);
    void (*ShowResults)(TDesignerControls& controls, const TDsgDataObj& design);
    void (*SyncScrollBars)(TDesignerControls& controls);
    TDesignerReport (*BuildReport)(const TDsgDataObj& design);
    // A choice changed by the user (the component name), or, with nullptr,
    // after Load and Restore: the controls that depend on the choices
    // (none by default).
    void (*ChoiceMade)(const char* control, TDesignerControls& controls) = [](const char*, TDesignerControls&) {};

    // The designer's record of "TELDSG.CFG": its valid flag, the record
    // into the controls (Load) and the controls into the record (Save).
    uint8_t& (*RecordValid)();
    void (*RecordToControls)(TDesignerControls& controls);
    void (*ControlsToRecord)(const TDesignerControls& controls);

    // The designer's part of the first show, before its solve (none: no
    // part): it returns the caption the window takes (empty: as designed).
    std::string (*FormShow)(TDesignerControls& controls) = nullptr;
    // What Restore puts back beyond the tables' defaults (program settings), or nullptr.
    void (*RestoreSettings)(TDesignerControls& controls) = nullptr;

    // Where a designer departs from the frame's common steps.
    const char* SolveCaption = "&Solve";
    std::vector<TOwnControlDef> OwnControls{};
    // After the window's design and controls are made (a glass catalog for
    // the window's design); after Load brought a valid record into the
    // controls; Restore in place of the form's initial values (nullptr:
    // those values).
    void (*Created)(TDesignerControls& controls, TDsgDataObj& design) = nullptr;
    void (*Loaded)(TDesignerControls& controls, TDsgDataObj& design) = nullptr;
    void (*Restore)(TDesignerControls& controls, TDsgDataObj& design) = nullptr;
    // Every build takes the black background from the BlackBkgr setting
    // again, so a thumbnail's toggle lasts until the next build.
    bool BackgroundEveryBuild = false;
    // A second type of the same designer (the Steinheil beside the
    // Fraunhofer doublet): Layout shows it when it is the type chosen last.
    int AlternativeTypeCode = 0;
    // Solve leaves the ray trace type setting as it is.
    bool KeepsRayTraceType = false;
    // A 2D layout picture ("Optical Layout", ImageLayout) beside the spot
    // thumbnail, drawn by this from the window's design after the spot
    // thumbnail; its pop-up menu is the spot thumbnail's.
    void (*DrawLayoutPicture)(DeviceCanvas& canvas, const TDsgDataObj& design) = nullptr;
    // "Black Background" switches the program setting BlackBkgr, and the
    // thumbnails stay white.
    bool BlackBackgroundSetting = false;
    // What a solve sets beyond its working values, after them and before
    // the build (the window's fields, program settings, a message in the
    // error label that does not stop it).
    void (*Solved)(TDesignerControls& controls, TDsgDataObj& design) = nullptr;
    // The program values that come with the window's design when Apply
    // makes it the current design.
    void (*Applying)(const TDsgDataObj& design) = nullptr;
    // At Save, after ControlsToRecord: what the record takes from the
    // window's design (its primary wavelength), or nullptr.
    void (*DesignToRecord)(const TDsgDataObj& design) = nullptr;
    // Hints of the window and of "&Load" and "&Save" (empty: the frame's).
    const char* WindowHint = "";
    const char* LoadHint = "";
    const char* SaveHint = "";
};
