/*
 * Keeps a two-level tree of test buttons and a flat list of tests in step. The table says which
 * branch a leaf belongs to and which code it stands for, and Click turns that into enabled and
 * highlighted flags, the code in Globals.MirrorTestType and the list position. ListChosen goes
 * through Click as well, so both ways of choosing end in the same state.
 */
#include "mirrortest/MirrorTestSelection.h"

#include "base/Messages.h"
#include "core/CoreGlobals.h"

namespace {

using B = TMirrorTreeButton;

// A row's position must equal its button's enum value, because MirrorTreeButtonDef indexes the
// table by it. The codes are free of that order: Texereau has 6 but stands after 7 and 8.
const std::array<TMirrorTreeButtonDef, MirrorTreeButtonCount> Buttons{{
    {B::Simulation, "BtSimulation", "Simulation", std::nullopt},
    {B::NullTest, "BtNullTest", "Null Test", std::nullopt},
    {B::DataReduction, "BtDataReduction", "Data Reduction", std::nullopt},
    {B::Foucault, "BtFoucault", "Foucault", B::Simulation, 1, "Foucault Simulation"},
    {B::Ronchi, "BtRonchi", "Ronchi", B::Simulation, 2, "Ronchi Simulation"},
    {B::Collimation, "BtCollimation", "Collimation", B::Simulation, 3, "Collimation Simulation"},
    {B::Mosby, "BtMosby", "Mosby", B::NullTest, 4, "Mosby Null Test"},
    {B::Terebizh, "BtTerebizh", "Terebizh", B::NullTest, 5, "Terebizh Null Test"},
    {B::Sinnott, "BtSinnott", "Sinnott", B::DataReduction, 7, "Sinnott Data Reduction"},
    {B::Maksutov, "BtMaksutov", "Maksutov", B::DataReduction, 8, "Maksutov Data Reduction"},
    {B::Texereau, "BtTexerau", "Texerau", B::DataReduction, 6, "Texerau Data Reduction"},
    {B::MilliesLacroix, "BtMilliesLacroix", "Millies-Lacroix", B::DataReduction, 9, "Millies-Lacroix Data Reduction"},
}};

// The list's own order, which is neither the table's nor that of the codes: Millies-Lacroix (9)
// comes before Maksutov (8).
constexpr std::array<B, MirrorTestListCount> ListLeaves{B::Foucault, B::Ronchi,   B::Collimation,
                                                        B::Mosby,    B::Terebizh, B::Texereau,
                                                        B::Sinnott,  B::MilliesLacroix, B::Maksutov};

}  // namespace

const std::array<TMirrorTreeButtonDef, MirrorTreeButtonCount>& MirrorTreeButtons() { return Buttons; }

const TMirrorTreeButtonDef& MirrorTreeButtonDef(TMirrorTreeButton button) { return Buttons[static_cast<size_t>(button)]; }

const std::array<TMirrorTreeButton, MirrorTestListCount>& MirrorTestListLeaves() { return ListLeaves; }

int MirrorTestListIndexOf(int code)
{
    // Searches, since position and code do not run in step: code 9 is at 7 and code 8 at 8. Code
    // 0, no test chosen, matches no leaf and gives -1.
    for (size_t i = 0; i < ListLeaves.size(); ++i)
        if (MirrorTreeButtonDef(ListLeaves[i]).Code == code) return static_cast<int>(i);
    return -1;
}

TMirrorTestSelection::TMirrorTestSelection()
{
    for (const TMirrorTreeButtonDef& def : Buttons) enabled_[Index(def.Button)] = !def.Branch;
}

void TMirrorTestSelection::CloseBranches()
{
    for (const TMirrorTreeButtonDef& def : Buttons) {
        highlighted_[Index(def.Button)] = false;
        enabled_[Index(def.Button)] = !def.Branch;
    }
}

void TMirrorTestSelection::Click(B button)
{
    const TMirrorTreeButtonDef& def = MirrorTreeButtonDef(button);
    uint8_t& kind = Globals.MirrorTestType;
    if (!def.Branch) {
        // Has to come before the loop that enables this branch's leaves, or it would disable them
        // again.
        CloseBranches();
        kind = 0;
        test_ = false;
        for (const TMirrorTreeButtonDef& leaf : Buttons)
            if (leaf.Branch == button) enabled_[Index(leaf.Button)] = true;
    } else {
        // Clears only the leaves of the same branch, so the branch button itself stays
        // highlighted.
        for (const TMirrorTreeButtonDef& sibling : Buttons)
            if (sibling.Branch == def.Branch) highlighted_[Index(sibling.Button)] = false;
        kind = static_cast<uint8_t>(def.Code);
        test_ = true;
    }
    highlighted_[Index(button)] = true;
    // Follows from the code just set: a branch click left it at 0, which takes the list selection
    // away.
    listIndex_ = MirrorTestListIndexOf(kind);
    if (button == B::Collimation || button == B::Texereau) ShowInfo(MirrorTestUnderDevelopmentText);
}

void TMirrorTestSelection::ListChosen(int index)
{
    // An index outside the list gives a message and leaves the current selection as it was.
    if (index < 0 || index >= MirrorTestListCount) {
        ShowInfo(MirrorTestNotSupportedText);
        return;
    }
    const B leaf = ListLeaves[static_cast<size_t>(index)];
    // The branch goes first, as its click resets the code and enables the leaves. Index 5 clicks
    // Data Reduction, then Texereau, and ends with code 6 and list position 5.
    Click(*MirrorTreeButtonDef(leaf).Branch);
    Click(leaf);
}

void TMirrorTestSelection::Restore() { CloseBranches(); }
