#pragma once
// The mirror test selection without widgets: the root "Mirror", the three
// branches (Simulation, Null Test, Data Reduction) and their leaves, which
// of them are enabled and highlighted, the fast-selection list and the
// "&Test" button. A leaf sets the mirror test kind Globals.MirrorTestType
// at once; a branch clears it. What a kind opens is the main window's
// (the command of its main-menu item).
#include <array>
#include <cstdint>
#include <optional>

enum class TMirrorTreeButton : uint8_t {
    Simulation, NullTest, DataReduction,
    Foucault, Ronchi, Collimation, Mosby, Terebizh, Sinnott, Maksutov, Texereau, MilliesLacroix,
};
inline constexpr int MirrorTreeButtonCount = static_cast<int>(TMirrorTreeButton::MilliesLacroix) + 1;

struct TMirrorTreeButtonDef {
    TMirrorTreeButton Button;
    const char* Name;  // component name, "BtFoucault"
    const char* Caption;
    std::optional<TMirrorTreeButton> Branch;  // none for the branches
    int Code = 0;                             // a leaf's mirror test kind
    const char* ListItem = nullptr;           // its item of the fast-selection list
};

// The branches, then the leaves of each branch in their order on screen.
const std::array<TMirrorTreeButtonDef, MirrorTreeButtonCount>& MirrorTreeButtons();
const TMirrorTreeButtonDef& MirrorTreeButtonDef(TMirrorTreeButton button);

// The fast-selection list: its items in list order (kinds 1 to 9, with
// Millies-Lacroix before Maksutov), and the index that shows a kind (-1
// for none).
inline constexpr int MirrorTestListCount = 9;
const std::array<TMirrorTreeButton, MirrorTestListCount>& MirrorTestListLeaves();
int MirrorTestListIndexOf(int code);

inline constexpr const char* MirrorTestUnderDevelopmentText = "This feature is under development!";
inline constexpr const char* MirrorTestNotSupportedText = "This feature is not supported !";

class TMirrorTestSelection {
public:
    // Only the branches enabled, nothing highlighted, "&Test" off and no
    // list selection, whatever the kind holds (it is kept).
    TMirrorTestSelection();

    bool Enabled(TMirrorTreeButton b) const { return enabled_[Index(b)]; }
    bool Highlighted(TMirrorTreeButton b) const { return highlighted_[Index(b)]; }
    bool TestEnabled() const { return test_; }
    int ListIndex() const { return listIndex_; }

    // A click on a branch or a leaf, by the user or by the list.
    void Click(TMirrorTreeButton button);
    // A choice in the fast-selection list: its branch, then its leaf.
    void ListChosen(int index);
    // "&Restore": the branches closed; the kind and "&Test" stay.
    void Restore();

private:
    static size_t Index(TMirrorTreeButton b) { return static_cast<size_t>(b); }
    void CloseBranches();

    std::array<bool, MirrorTreeButtonCount> enabled_{}, highlighted_{};
    bool test_ = false;
    int listIndex_ = -1;
};
