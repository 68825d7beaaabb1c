#pragma once
// The telescope design selection without widgets: the tree of buttons
// (Reflecting, Catadioptric, Refracting, their branches and leaves), which
// of them are enabled and highlighted, the fast-selection list and the
// "&Design" and "&Layout" buttons. Every click sets the telescope type code
// Globals.TelDsgType at once.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class TTreeButton : uint8_t {
    Reflecting, OneMirror, TwoMirror, TCT, Classical, Aplanatic,
    Newtonian, Cassegrain, Gregorian, DallKirkham, PressmannChamichel, Couder, Schwarzschild, RitcheyChretien,
    Herschelian, KutterYolo, StevickPaul,
    Catadioptric, CatOneMirror, CatTwoMirror,
    MaksutovCamera, HoughtonCamera, SchmidtCamera, MaksutovCassegrain, HoughtonCassegrain, SchmidtCassegrain,
    Refracting, Doublet, Fraunhofer, Steinheil, Triplet,
};
inline constexpr int TreeButtonCount = static_cast<int>(TTreeButton::Triplet) + 1;

struct TTreeButtonDef {
    TTreeButton Button;
    const char* Name;     // component name, "BtNewtonian"
    const char* Caption;
    std::optional<TTreeButton> Parent;
    int Code = 0;  // a leaf's telescope type code; 0 for the nodes
    bool Design = false, Layout = false;  // a leaf's "&Design" and "&Layout"
    const char* Hint = "";
};

// The buttons in tree order (each parent before its children).
const std::array<TTreeButtonDef, TreeButtonCount>& TreeButtons();
const TTreeButtonDef& TreeButtonDef(TTreeButton button);

// The 19 items of the fast-selection list, and the list index that shows a
// type code (-1: no selection; none: the list stays as it is).
extern const char* const FastSelectionItems[19];
std::optional<int> ListIndexOfCode(int code);

inline constexpr const char* UnderDevelopmentText = "This feature is under development!";
inline constexpr const char* NotSupportedText = "This feature is not supported!";

class TTelDsgSelection {
public:
    // Nothing highlighted, only the roots enabled, "&Design" and "&Layout"
    // off and no list selection, whatever the type code holds.
    TTelDsgSelection();

    bool Enabled(TTreeButton b) const { return enabled_[Index(b)]; }
    bool Highlighted(TTreeButton b) const { return highlighted_[Index(b)]; }
    bool DesignEnabled() const { return design_; }
    bool LayoutEnabled() const { return layout_; }
    int ListIndex() const { return listIndex_; }

    // A click on a tree button, by the user or by the list.
    void Click(TTreeButton button);
    // A choice in the fast-selection list: the buttons of its path, root first.
    void ListChosen(int index);
    // "&Restore": no highlighting and only the roots enabled; the code, the
    // list and the two buttons keep their state.
    void Restore();

private:
    static size_t Index(TTreeButton b) { return static_cast<size_t>(b); }
    // The button and everything below it: no highlighting, what lies below disabled.
    void ClearBranch(TTreeButton top);
    void ClearBelow(TTreeButton top);
    void EnableChildren(TTreeButton button);

    std::array<bool, TreeButtonCount> enabled_{}, highlighted_{};
    bool design_ = false, layout_ = false;
    int listIndex_ = -1;
};
