/*
 * Keeps the state of the telescope selection tree and turns clicks into a telescope type code. The
 * button table links each branch and leaf to its parent, and the helpers find children and whole
 * branches by following those links. Click does the work: it clears the rival branches, enables
 * the children of the clicked button, takes over a leaf's code and highlights the way up to the
 * root. A choice in the list is replayed as such clicks, so both ways of choosing share one set of
 * rules.
 */
#include "teldesign/TelDsgSelection.h"

#include "base/Messages.h"
#include "core/CoreGlobals.h"

namespace {

using B = TTreeButton;

// The rows must stand in the order of TTreeButton, because the lookups index this array with the
// button's enum value. A row out of place would hand a button another one's parent and code. After
// the parent come Code, Design and Layout: the Stevick-Paul row's 19, true, false enables
// "&Design" and leaves "&Layout" off.
const std::array<TTreeButtonDef, TreeButtonCount> Buttons{{
    {B::Reflecting, "BtReflecting", "Reflecting", std::nullopt},
    {B::OneMirror, "BtOneMirror", "One Mirror", B::Reflecting},
    {B::TwoMirror, "BtTwoMirror", "Two Mirror", B::Reflecting},
    {B::TCT, "BtTCT", "TCT", B::Reflecting, 0, false, false, "Tilteted Component Telescopes"},
    {B::Classical, "BtClassical", "Classical", B::TwoMirror},
    {B::Aplanatic, "BtAplanatic", "Aplanatic", B::TwoMirror},
    {B::Newtonian, "BtNewtonian", "Newtonian", B::OneMirror, 1, true, true},
    {B::Cassegrain, "BtCassegrain", "Cassegrain", B::Classical, 2, true, true},
    {B::Gregorian, "BtGregorian", "Gregorian", B::Classical, 3, true, true},
    {B::DallKirkham, "BtDallKirkham", "Dall-Kirkham", B::Classical, 4, true, true},
    {B::PressmannChamichel, "BtPressmannChamichel", "Pressmann-Chamichel", B::Classical, 5, true, true},
    {B::Couder, "BtCouder", "Couder", B::Aplanatic, 7, true, false},
    {B::Schwarzschild, "BtSchwarzschild", "Schwarzschild", B::Aplanatic, 8, true, false},
    {B::RitcheyChretien, "BtRitcheyChretien", "Ritchey-Chretien", B::Aplanatic, 6, true, true},
    {B::Herschelian, "BtHerschelian", "Herschelian", B::TCT, 18, false, false},
    {B::KutterYolo, "BtKutterYolo", "Kutter-Yolo", B::TCT, 20, false, false},
    {B::StevickPaul, "BtStevickPaul", "Stevick-Paul", B::TCT, 19, true, false},
    {B::Catadioptric, "BtCatadioptric", "Catadioptric", std::nullopt},
    {B::CatOneMirror, "BtCatOneMirror", "One Mirror", B::Catadioptric},
    {B::CatTwoMirror, "BtCatTwoMirror", "TwoMirror", B::Catadioptric},
    {B::MaksutovCamera, "BtMaksutovCamera", "Maksutov Camera", B::CatOneMirror, 9, true, true},
    {B::HoughtonCamera, "BtHoughtonCamera", "Houghton Camera", B::CatOneMirror, 10, true, true},
    {B::SchmidtCamera, "BtSchmidtCamera", "Schmidt Camera", B::CatOneMirror, 11, true, true},
    {B::MaksutovCassegrain, "BtMaksutovCassegrain", "Maksutov Cassegrain", B::CatTwoMirror, 12, true, true},
    {B::HoughtonCassegrain, "BtHoughtonCassegrain", "Houghton Cassegrain", B::CatTwoMirror, 13, true, true},
    {B::SchmidtCassegrain, "BtSchmidtCassegrain", "Schmidt Cassegrain", B::CatTwoMirror, 14, true, true},
    {B::Refracting, "BtRefracting", "Refracting", std::nullopt},
    {B::Doublet, "BtDoublet", "Doublet", B::Refracting},
    {B::Fraunhofer, "BtFraunhofer", "Fraunhofer", B::Doublet, 15, true, true},
    {B::Steinheil, "BtSteinheil", "Steinheil", B::Doublet, 16, true, true},
    {B::Triplet, "BtTriplet", "Triplet", B::Refracting, 17, true, true},
}};

// List index of each code 0..19 (-1: no selection); code 20 leaves the list.
constexpr int ListIndices[] = {-1, 0, 1, 2, 3, 4, 7, 5, 6, 9, 10, 8, 12, 13, 11, 14, 15, 16, 17, 18};

// The buttons each list item clicks, root first.
struct TPath {
    // Four steps hold the deepest path: root, branch, sub-branch, leaf. Unused steps are zero,
    // which is Reflecting, so Count must be exact or the replay would end by clicking that root
    // and resetting the tree.
    B Steps[4];
    int Count;
};
const TPath ListPaths[19] = {
    {{B::Reflecting, B::OneMirror, B::Newtonian}, 3},
    {{B::Reflecting, B::TwoMirror, B::Classical, B::Cassegrain}, 4},
    {{B::Reflecting, B::TwoMirror, B::Classical, B::Gregorian}, 4},
    {{B::Reflecting, B::TwoMirror, B::Classical, B::DallKirkham}, 4},
    {{B::Reflecting, B::TwoMirror, B::Classical, B::PressmannChamichel}, 4},
    {{B::Reflecting, B::TwoMirror, B::Aplanatic, B::Couder}, 4},
    {{B::Reflecting, B::TwoMirror, B::Aplanatic, B::Schwarzschild}, 4},
    {{B::Reflecting, B::TwoMirror, B::Aplanatic, B::RitcheyChretien}, 4},
    {{B::Catadioptric, B::CatOneMirror, B::SchmidtCamera}, 3},
    {{B::Catadioptric, B::CatOneMirror, B::MaksutovCamera}, 3},
    {{B::Catadioptric, B::CatOneMirror, B::HoughtonCamera}, 3},
    {{B::Catadioptric, B::CatTwoMirror, B::SchmidtCassegrain}, 3},
    {{B::Catadioptric, B::CatTwoMirror, B::MaksutovCassegrain}, 3},
    {{B::Catadioptric, B::CatTwoMirror, B::HoughtonCassegrain}, 3},
    {{B::Refracting, B::Doublet, B::Fraunhofer}, 3},
    {{B::Refracting, B::Doublet, B::Steinheil}, 3},
    {{B::Refracting, B::Triplet}, 2},
    {{B::Reflecting, B::Herschelian}, 2},
    {{B::Reflecting, B::TCT, B::StevickPaul}, 3},
};

bool IsRoot(B b) { return !Buttons[static_cast<size_t>(b)].Parent; }

// Climbs the parent links, so Cassegrain is below Classical, TwoMirror and Reflecting. A button is
// not below itself, which lets ClearBelow spare the top button.
bool IsBelow(B b, B top)
{
    for (std::optional<B> p = Buttons[static_cast<size_t>(b)].Parent; p; p = Buttons[static_cast<size_t>(*p)].Parent)
        if (*p == top) return true;
    return false;
}

}  // namespace

// The position ties three tables together: code 6 maps to index 7 in ListIndices, which is
// "Ritchey-Chretien" here and the RitcheyChretien path in ListPaths. Inserting or moving an item
// means changing all three.
const char* const FastSelectionItems[19] = {
    "Newtonian",        "Cassegrain",         "Gregorian",          "Dall-Kirkham",        "Pressmann-Camichel",
    "Couder",           "Schwarzschild",      "Ritchey-Chretien",   "Schmidt-Camera",      "Maksutov-Camera",
    "Houghton-Camera",  "Schmidt-Cassegrain", "Maksutov-Cassegrain", "Houghton-Cassegrain", "Fraunhofer Doublet",
    "Steinheil Doublet", "Triplet",           "Herschelian",        "Stevick-Paul",
};

const std::array<TTreeButtonDef, TreeButtonCount>& TreeButtons() { return Buttons; }

const TTreeButtonDef& TreeButtonDef(TTreeButton button) { return Buttons[static_cast<size_t>(button)]; }

// Code 0 gives -1, which deselects the list, while an empty result, as for code 20, tells Click to
// leave the list alone.
std::optional<int> ListIndexOfCode(int code)
{
    if (code >= 0 && code < static_cast<int>(std::size(ListIndices))) return ListIndices[code];
    return std::nullopt;
}

TTelDsgSelection::TTelDsgSelection()
{
    for (const TTreeButtonDef& def : Buttons) enabled_[Index(def.Button)] = IsRoot(def.Button);
}

void TTelDsgSelection::ClearBelow(B top)
{
    for (const TTreeButtonDef& def : Buttons)
        if (IsBelow(def.Button, top)) enabled_[Index(def.Button)] = highlighted_[Index(def.Button)] = false;
}

// The top button stays enabled, so a branch that was left can still be clicked.
void TTelDsgSelection::ClearBranch(B top)
{
    highlighted_[Index(top)] = false;
    ClearBelow(top);
}

// Reaches direct children only; deeper levels wait for their own parent's click. For a leaf the
// loop finds nothing, and roots never match because their Parent is empty.
void TTelDsgSelection::EnableChildren(B button)
{
    for (const TTreeButtonDef& def : Buttons)
        if (def.Parent == button) enabled_[Index(def.Button)] = true;
    // Of the tilted-component telescopes only the Stevick-Paul is designed.
    if (button == B::TCT) enabled_[Index(B::Herschelian)] = enabled_[Index(B::KutterYolo)] = false;
}

// Clearing must come before enabling and highlighting, since the clicked button's own branch is
// cleared too. Clicking TwoMirror after Newtonian disables Newtonian, sets the code to 0, enables
// Classical and Aplanatic, and highlights TwoMirror and Reflecting.
void TTelDsgSelection::Click(B button)
{
    const TTreeButtonDef& def = Buttons[Index(button)];
    uint8_t& code = Globals.TelDsgType;
    switch (button) {
    case B::Reflecting:
    case B::Catadioptric:
    case B::Refracting:
        for (B root : {B::Reflecting, B::Catadioptric, B::Refracting}) ClearBranch(root);
        code = 0;
        design_ = layout_ = false;
        break;
    case B::OneMirror:
    case B::TwoMirror:
    case B::TCT:
        for (B branch : {B::OneMirror, B::TwoMirror, B::TCT}) ClearBranch(branch);
        code = 0;
        break;
    case B::Classical:
    case B::Aplanatic:
        for (B branch : {B::Classical, B::Aplanatic}) ClearBranch(branch);
        code = 0;
        break;
    case B::CatOneMirror:
    case B::CatTwoMirror:
        for (B branch : {B::CatOneMirror, B::CatTwoMirror}) ClearBranch(branch);
        code = 0;
        if (button == B::CatTwoMirror) layout_ = false;
        break;
    case B::Doublet:
        ClearBranch(B::Doublet);
        // Triplet is a leaf with nothing below it, so dropping its highlight is enough.
        highlighted_[Index(B::Triplet)] = false;
        design_ = layout_ = false;
        break;
    // Unlike other leaves, Triplet has a sibling with children, so the whole Doublet branch is
    // cleared and Fraunhofer and Steinheil are disabled.
    case B::Triplet: ClearBranch(B::Doublet); break;
    default:
        // The remaining buttons are leaves among leaves. Siblings lose their highlight but stay
        // enabled, so one can go straight from Cassegrain to Gregorian.
        for (const TTreeButtonDef& sibling : Buttons)
            if (sibling.Parent == def.Parent) highlighted_[Index(sibling.Button)] = false;
        break;
    }
    EnableChildren(button);
    // Nodes have code 0 and skip this, keeping what the switch left in code and in the two button
    // flags.
    if (def.Code) {
        code = static_cast<uint8_t>(def.Code);
        design_ = def.Design;
        layout_ = def.Layout;
    }
    // Restores the highlight of the clicked button, which the switch may have removed, and lights
    // its ancestors up to the root.
    for (std::optional<B> b = button; b; b = Buttons[Index(*b)].Parent) highlighted_[Index(*b)] = true;
    if (const std::optional<int> index = ListIndexOfCode(code)) listIndex_ = *index;
    // The message comes last, when code, flags and list index are already set.
    if (button == B::Couder || button == B::Schwarzschild || button == B::Herschelian || button == B::KutterYolo)
        ShowInfo(UnderDevelopmentText);
}

void TTelDsgSelection::ListChosen(int index)
{
    // An index of -1 or above 18 only shows the message; tree, code and list stay as they were.
    if (index < 0 || index >= static_cast<int>(std::size(ListPaths))) {
        ShowInfo(NotSupportedText);
        return;
    }
    const TPath& path = ListPaths[index];
    // The root's click first resets the tree, then each step enables the next. Index 8 clicks
    // Catadioptric, CatOneMirror and SchmidtCamera, which sets code 11 and brings the list index
    // back to 8.
    for (int i = 0; i < path.Count; ++i) Click(path.Steps[i]);
}

void TTelDsgSelection::Restore()
{
    for (const TTreeButtonDef& def : Buttons) {
        highlighted_[Index(def.Button)] = false;
        enabled_[Index(def.Button)] = IsRoot(def.Button);
    }
}
