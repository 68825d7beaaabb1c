/*
 * Edits one solve on a private copy of a surface and writes the copy back on OK. The constructor
 * takes the copy, Show sets up the controls for the stored type and puts the stored numbers in
 * them, ChangeType resets them when another type is chosen, and ControlsToSettings stores them.
 * The helpers decide from item and type together which controls apply, and the same tests guide
 * showing and storing, so both agree on what Prm1 to Prm3 hold.
 */
#include "app/editors/SolveDlgLogic.h"

#include "base/Messages.h"
#include "core/DsgDataObj.h"

namespace {

constexpr int ItemHeight = 0, ItemRadius = 1, ItemThickness = 3, ItemGlass = 4;

const char* const XYZ[] = {"X", "Y", "Z"};

bool IsPickup(int type) { return type == solvePickup; }
// One type number has different meanings by item: solveSpecial is a position for a thickness but
// an F-number for a radius, so the item must be tested as well.
bool IsPosition(int item, int type) { return item == ItemThickness && type == solveSpecial; }
bool IsFNumber(int item, int type) { return item == ItemRadius && type == solveSpecial; }
bool IsModel(int item, int type) { return item == ItemGlass && type == solveVariable; }
// Types whose first parameter is a factor or a position in the solve's second value.
bool HasScale(int item, int type)
{
    // A pickup of a semi-diameter or a glass takes the value unscaled and has only a source
    // surface.
    return (IsPickup(type) && item != ItemHeight && item != ItemGlass) || IsPosition(item, type);
}

}  // namespace

std::string SolveDlgCaption(int item, int subItem, int surfaceIndex)
{
    // A subItem outside 1 to 3 is shown as X.
    const char* axis = XYZ[subItem >= 1 && subItem <= 3 ? subItem - 1 : 0];
    std::string text;
    switch (item) {
    case 0: text = "Solve Height - Surface"; break;
    case 1: text = "Solve Radius - Surface"; break;
    case 2: text = "Solve Conic - Surface"; break;
    case 3: text = "Solve Tickness - Surface"; break;
    case 4: text = "Solve Glass - Surface"; break;
    case 5: text = "Solve Prm." + std::to_string(subItem) + " - Surface"; break;
    case 6: text = std::string("Solve Tilt ") + axis + " - Surface"; break;
    case 7: text = std::string("Solve Dec. ") + axis + " - Surface"; break;
    default: break;
    }
    return text + " " + std::to_string(surfaceIndex);
}

// The list position is stored as the solve type, so the order of the names must follow the type
// numbers.
std::vector<std::string> SolveTypeNames(int item)
{
    switch (item) {
    case 0: return {"None", "Auto", "Pickup"};
    case 1: return {"None", "Variable", "Pickup", "F/#"};
    case 3: return {"None", "Variable", "Pickup", "Position"};
    case 4: return {"None", "Model", "Pickup"};
    default: return {"None", "Variable", "Pickup"};
    }
}

TSolveObj& SolveOfItem(TSurfDataObj& s, int item, int subItem)
{
    // Sub-items count from 1. Values outside the range are pulled to the nearest end: tilt 0 gives
    // solve 1, tilt 5 gives solve 3.
    const int k = subItem >= 1 ? subItem : 1;
    switch (item) {
    case 0: return s.HeightSolve;
    case 1: return s.RadiusSolve;
    case 2: return s.ConicSolve;
    case 3: return s.ThicknessSolve;
    case 4: return s.GlassSolve;
    case 5: return s.PrmSolve[std::min(k, 8)];
    case 6: return s.TiltSolve[std::min(k, 3)];
    default: return s.DecenterSolve[std::min(k, 3)];
    }
}

// The design is held by reference for later F-number and glass lookups, so it must outlive this
// state.
TSolveDlgState::TSolveDlgState(const TDsgDataObj& design, int surfaceIndex, int item, int subItem)
    : SurfaceIndex(surfaceIndex), Item(item), SubItem(subItem), design_(design)
{
    Surface.Assign(*design.Surfaces.GetItem(surfaceIndex));
    storedType_ = SolveOfItem(Surface, item, subItem).SolveType;
}

std::vector<std::string> TSolveDlgState::SurfaceNumbers() const
{
    std::vector<std::string> numbers;
    // Only earlier surfaces can be a source: surface 3 offers 0, 1 and 2, and surface 0 offers
    // none.
    for (int i = 0; i < SurfaceIndex; ++i) numbers.push_back(std::to_string(i));
    return numbers;
}

void TSolveDlgState::ChangeType(int type)
{
    if (IsPickup(type) && SurfaceIndex == 0) {
        SolveType = solveNone;
        // The controls go back to None before the message, because the abort ends the command.
        ChangeType(solveNone);
        ShowErrorAndAbort("Pickup for object surface not supported!");
    }
    SolveType = type;
    // Start from empty panels, so nothing of the previous type stays visible; None and plain
    // Variable need no more than this.
    panels_ = TSolvePanels{};
    FromSurface = 0;
    panels_.FromSurface = IsPickup(type) || IsPosition(Item, type);
    if (HasScale(Item, type)) {
        panels_.Parameters = 1;
        panels_.Labels[0] = IsPosition(Item, type) ? "Position" : "Scale";
        // A position keeps what the edit holds.
        if (!IsPosition(Item, type)) Parameters[0] = 1.0;
    } else if (IsFNumber(Item, type)) {
        panels_.Parameters = 1;
        panels_.Labels[0] = "F/#";
        Parameters[0] = design_.FNumber;
    } else if (IsModel(Item, type)) {
        panels_.Parameters = 3;
        panels_.Labels = {"Nd", "Vd", "dPgF"};
        panels_.Vary = true;
        panels_.Format = "0.00000;-0.00000";
        // A model glass starts from the index, Vd and dPgF of the surface's present glass.
        Parameters = {design_.GetGlassIndex(Surface.Glass, LineD), design_.GetGlassVd(Surface.Glass),
                      design_.GetGlassDPgF(Surface.Glass)};
    }
}

void TSolveDlgState::Show()
{
    SolveType = storedType_;
    const TSolveObj& solve = SolveOfItem(Surface, Item, SubItem);
    // Must come before the stored values are filled in, as it overwrites the parameters with the
    // type's first values.
    ChangeType(storedType_);
    const int source = static_cast<int>(solve.Prm1);
    // A stored source that is not an earlier surface is shown as 0: on surface 3, a stored 5
    // becomes 0.
    if (panels_.FromSurface) FromSurface = source >= 0 && source < SurfaceIndex ? source : 0;
    if (HasScale(Item, SolveType)) Parameters[0] = solve.Prm2;
    // Only the first number has a row; the second is carried along so that ControlsToSettings
    // writes it back unchanged.
    if (IsFNumber(Item, SolveType)) Parameters = {solve.Prm1, solve.Prm2, Parameters[2]};
    if (IsModel(Item, SolveType)) {
        Parameters = {solve.Prm1, solve.Prm2, solve.Prm3};
        Vary = {Surface.GlassSolve.VaryNd != 0, Surface.GlassSolve.VaryVd != 0, Surface.GlassSolve.VaryPgF != 0};
    }
}

void TSolveDlgState::ControlsToSettings(TDsgDataObj& design)
{
    TSolveObj& solve = SolveOfItem(Surface, Item, SubItem);
    solve.SolveType = static_cast<uint8_t>(SolveType);
    // A radius pickup from surface 2 with scale -1 stores Prm1 = 2 and Prm2 = -1. Types without
    // controls leave the old numbers in place.
    if (IsPickup(SolveType) || IsPosition(Item, SolveType)) solve.Prm1 = FromSurface;
    if (HasScale(Item, SolveType)) solve.Prm2 = Parameters[0];
    if (IsFNumber(Item, SolveType)) {
        solve.Prm1 = Parameters[0];
        solve.Prm2 = Parameters[1];
    }
    if (IsModel(Item, SolveType)) {
        solve.Prm1 = Parameters[0];
        solve.Prm2 = Parameters[1];
        solve.Prm3 = Parameters[2];
        Surface.GlassSolve.VaryNd = Vary[0];
        Surface.GlassSolve.VaryVd = Vary[1];
        Surface.GlassSolve.VaryPgF = Vary[2];
    }
    // The whole surface is assigned, so changes made to it in the design since the constructor ran
    // are replaced.
    design.Surfaces.GetItem(SurfaceIndex)->Assign(Surface);
}
