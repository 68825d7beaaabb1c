// Refractive indices of a design's surfaces and the glass lookups.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/ModelGlass.h"

namespace {
// The whole text (blanks around it allowed) is one finite number.
bool ReadsAsNumber(const std::string& text, double& value)
{
    const std::string number = Trim(text);
    if (!IsNumericVariant(number)) return false;
    value = StrToDouble(number);
    return std::isfinite(value);
}

// The glass solve that holds surface i's model-glass values (Nd, Vd, dPgF):
// its own, or, for a glass pickup, which copies only the glass name, that of
// the surface it picks up from, along a chain of pickups. Null for a pickup
// of no earlier surface.
const TSolveObj* ModelGlassValues(const TSurfaceObj& surfaces, int i)
{
    const TSolveObj* solve = &surfaces.GetItem(i)->GlassSolve;
    while (solve->SolveType == solvePickup) {
        if (!(solve->Prm1 >= 0 && std::trunc(solve->Prm1) < i)) return nullptr;
        i = static_cast<int>(solve->Prm1);
        solve = &surfaces.GetItem(i)->GlassSolve;
    }
    return solve;
}

void Fill(TSurfDataObj& s, int count, double n) { s.Nidx.Fill(static_cast<size_t>(count), n); }
}  // namespace

void TDsgDataObj::UpdateRefractiveIndices()
{
    const int W = Wavelengths.Count();
    if (W > MaxWavelengthSlots)
        throw Exception("A design holds at most " + std::to_string(MaxWavelengthSlots) + " wavelengths");
    const int n = Surfaces.Count();
    // One lookup per glass name, not per surface: a design of many surfaces
    // shares a few glasses of a set of thousands.
    std::unordered_map<std::string, std::unique_ptr<TGLSDataObj>> lookups;
    double travel = 1.0;  // sign of the direction of travel after the surface
    for (int i = 0; i < n; ++i) {
        TSurfDataObj& s = *Surfaces.GetItem(i);
        const double travelBefore = travel;
        // A thickness gives the direction by its sign. A zero thickness (a
        // fold mirror followed by a coordinate break, a dummy surface) gives
        // none: the light goes on as before, turned back at a mirror. The
        // light leaves the object, which turns nothing back.
        if (s.Thickness != 0)
            travel = s.Thickness > 0 ? 1.0 : -1.0;
        else if (s.Glass == MirrorGlass && i > 0)
            travel = -travel;
        if (s.Glass == MirrorGlass) {
            Fill(s, W, travel);
        } else if (!s.Glass.empty()) {
            auto& glass = lookups[UpperCase(s.Glass)];
            if (!glass) glass = FindGlass(s.Glass);
            double number = 0;
            if (glass->Found != 0) {
                for (int j = 0; j < W; ++j) s.Nidx[static_cast<size_t>(j)] = travel * glass->IndexAt(Wavelengths.GetItem(j)->Value);
                // A pickup's values are its source surface and scale: writing
                // Nd there would make it pick up from another surface.
                if (s.GlassSolve.SolveType != solvePickup) {
                    s.GlassSolve.Prm1 = glass->Nd;
                    s.GlassSolve.Prm2 = glass->Vd;
                    s.GlassSolve.Prm3 = glass->dPgF;
                }
                s.Catalog = glass->Catalog;
            } else if (ReadsAsNumber(s.Glass, number)) {
                // A model glass; without a stored Nd its name is the index.
                const TSolveObj* model = ModelGlassValues(Surfaces, i);
                const double Nd = model != nullptr && model->Prm1 != 0 ? model->Prm1 : number;
                const double Vd = model != nullptr ? model->Prm2 : 0;
                const double dPgF = model != nullptr ? model->Prm3 : 0;
                for (int j = 0; j < W; ++j)
                    s.Nidx[static_cast<size_t>(j)] = travel * ModelGlassIndex(Nd, Vd, dPgF, Wavelengths.GetItem(j)->Value);
                s.Catalog.clear();
            } else {
                ShowInfo("Cannot find glass " + s.Glass + "!");
            }
        } else {
            if (i == n - 1 && i >= 1) {
                // The image surface repeats the index of the space before it.
                const TSurfDataObj& before = *Surfaces.GetItem(i - 1);
                for (int j = 0; j < W; ++j) s.Nidx[static_cast<size_t>(j)] = before.Nidx[static_cast<size_t>(j)];
            } else {
                Fill(s, W, travel);  // also the one surface of a design of object alone
            }
            // Air at which the light turns back is a mirror: its indices say
            // so. The direction is the one the indices carry, which a zero
            // thickness keeps, so an object at distance 0 and one at
            // infinity give the same mirrors.
            if (i >= 1 && travel != travelBefore) s.Glass = MirrorGlass;
        }
    }
}

std::unique_ptr<TGLSDataObj> TDsgDataObj::FindGlass(const std::string& name) const { return GlassSet.FindByName(name); }

double TDsgDataObj::GetGlassIndex(const std::string& name, double L) const
{
    if (L == 0) ShowErrorAndAbort("Cannot calc index for zero wavelength!");
    const auto glass = FindGlass(name);
    return glass->Found != 0 ? glass->IndexAt(L) : 1.0;
}

double TDsgDataObj::GetGlassVd(const std::string& name) const { return FindGlass(name)->Vd; }

double TDsgDataObj::GetGlassDPgF(const std::string& name) const { return FindGlass(name)->dPgF; }
