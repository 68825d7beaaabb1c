#pragma once
// The single-lens calculator without widgets: the model of its controls
// (texts, choices, enabled states by component role), the stored lens and
// the handlers of the window, which binds the controls to this model and
// shows it again after every handler.
#include <array>
#include <string>
#include <vector>

#include "catalogs/LensDef.h"
#include "catalogs/LensGlasses.h"
#include "catalogs/LensSolver.h"

class TDsgDataObj;

// The length and index edits of the "General" page.
enum TLensEdit : int { leD, leFL, leTe, leTc, leR1, leR2, leX1, leX2, leFFL, leBFL, leN };
inline constexpr int LensEditCount = 11;

// The pages.
enum TLensPage : int { lpGeneral, lpComments, lpLensDraw };

// List items, exactly as the window shows them.
extern const char* const LensInputModeItems[LensInputModeCount];
extern const char* const LensShapeItems[LensShapeCount];
extern const char* const LensWavelengthItems[9];
inline constexpr int DefaultWavelengthItem = 5;  // "587.56"

inline constexpr const char* UnsupportedModeText = "Calculation by this data entering is currently not supported !";

struct TLensEditState {
    std::string Text;  // Windows-1252
    bool Enabled = true;
};

struct TLensControls {
    std::array<TLensEditState, LensEditCount> Edits{};
    int InputMode = -1;  // "Data Entering" (-1: nothing chosen)
    int LensType = -1;   // "Lens Type"
    int Catalog = -1;    // "Glass Catalog"
    std::vector<std::string> GlassItems;  // "Glass Type" items
    int Glass = -1;
    std::string Wavelength;  // the text of the editable "Wavelength nm" list
    bool UseGlassCatalog = true;  // the two glass lists are enabled exactly while it is on
    std::string FLLabel;           // "FL: " and the focal length after a calculation
    bool ApplyEnabled = false;
    int Page = lpGeneral;
    bool ClearEnabled = true;

    std::array<std::string, LensTextCount> Texts{};
    std::array<bool, LensTextCount> ShowTexts{};   // the check box left of each text
    std::array<bool, LensTextCount> TextEnabled{};  // the text edit
    std::string Description;
    bool Logo = false, Date = false, TickLines = false, BoldFont = false, Symbols = false, Portrait = false;

    bool GlassListsEnabled() const { return UseGlassCatalog; }
};

class TLensCalc {
public:
    // FormCreate: the defaults of a new calculator.
    TLensCalc();
    ~TLensCalc();

    TLensControls& Controls() { return controls_; }
    const TLensControls& Controls() const { return controls_; }
    TLensValues& Values() { return values_; }
    const TLensValues& Values() const { return values_; }
    TLensDocument& Document() { return doc_; }
    const TLensDocument& Document() const { return doc_; }
    const TGlassList& GlassList() const { return glassList_; }

    // FormShow: the stored lens into the controls, the enabled states of
    // the input mode and the lens type, an empty "FL: " label.
    void FormShow();
    void SetLensData();
    void GetLensData();

    void ComboInputChange();
    void ComboLensChange();
    void ComboCatalogChange();
    void ComboGlassClick();
    void ComboWLClick();
    // The show check box of text Index (0 to 8) was clicked.
    void ShowTextClick(int index);
    void PageControlChange();

    // Calc: true when the lens was calculated and shown. A check that fails
    // shows its box; a search that does not converge shows
    // "Calculation does not converge"; a floating-point fault (a radius
    // smaller than the semi-diameter) raises EMathError. After a failure
    // the edits and the stored lens are as before.
    bool BtCalcClick();
    void BtClearClick();

    // Apply after GetLensData: the lens as a three-surface array-based
    // system, and a new design (its file ExamplesPath + "NONAME.DSG") that
    // holds it, which the window makes the current design.
    void ApplyLensData(TDsgDataObj& design);

    void SetGlassCatalog(int index);
    void SetGlassListData();
    void SetRefractiveIndex();
    void UpdateCalcFields();
    void ClearGeneralFields();
    void ClearCommentFields();
    // True when a box was shown.
    bool HasError() const;
    bool HasInvalidValue(const TLensValues& v, int mode, int shape) const;

    // The glass row chosen in the glass list, or nullptr.
    const TGlass* ChosenGlass() const;

private:
    TLensControls controls_;
    TLensValues values_;
    TLensDocument doc_;
    TGlassList glassList_;
};
