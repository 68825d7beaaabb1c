/*
 * Converts a lens glass between its three line indices and the pair V and P, and supplies the
 * design's glass set with a dispersion formula where it has no glass of that name. Intermediate
 * values stay in extended precision and are rounded to Single when stored.
 */
#include "teldesign/LensGlass.h"

#include <cmath>
#include <memory>

#include "base/CheckedMath.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/GlassData.h"
#include "teldesign/DesignerMath.h"

namespace {

using L = long double;

// Conrady: n = c1 + c2 / L + c3 / L^3.5, through the three line indices.
void FitConrady(const TLensGlass& glass, TGLSDataObj& record)
{
    // Each line gives one linear equation in c1, c2 and c3. Cramer's rule solves them: replacing
    // column k by the indices and dividing by the full determinant gives coefficient k + 1. The
    // three wavelengths differ, which keeps that determinant from vanishing.
    const L lines[3] = {LensLineF, LensLineE, LensLineC};
    const L n[3] = {glass.NF, glass.Ne, glass.NC};
    L a[3][3];
    for (int i = 0; i < 3; ++i) {
        a[i][0] = 1;
        a[i][1] = 1 / lines[i];
        a[i][2] = 1 / std::pow(lines[i], 3.5L);
    }
    const auto det = [](const L m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const L d = det(a);
    for (int k = 0; k < 3; ++k) {
        L m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = j == k ? n[i] : a[i][j];
        record.SetCoeff(k + 1, static_cast<double>(Div(det(m), d)));
    }
}

}  // namespace

TLensGlass LensGlassOfIndices(const std::string& name, const std::string& catalog, float nF, float ne, float nC)
{
    // Indices 1.5224, 1.5187 and 1.5143 give a dispersion of 0.0081, V near 64.0 and P near 0.457.
    const L dispersion = L(nF) - nC;
    return {name, catalog, nF, ne, nC, ToSingle(Div(L(ne) - 1, dispersion)), ToSingle(Div(L(nF) - ne, dispersion))};
}

TLensGlass LensGlassOfDispersion(const std::string& name, const std::string& catalog, float ne, float V, float P)
{
    // With ne = 1.5, V = 50 and P = 0.5 the dispersion is 0.01, so nF = 1.505 and nC = 1.495.
    const L dispersion = Div(L(ne) - 1, L(V));
    const L nF = ne + P * dispersion;
    return {name, catalog, ToSingle(nF), ne, ToSingle(nF - dispersion), V, P};
}

TLensGlass ChooseLensGlass(const TDsgDataObj& design, const TGLSDataObj& picked)
{
    const auto nF = static_cast<float>(design.GetGlassIndex(picked.Name, LensLineF));
    const auto ne = static_cast<float>(design.GetGlassIndex(picked.Name, LensLineE));
    const auto nC = static_cast<float>(design.GetGlassIndex(picked.Name, LensLineC));
    // Built before the globals are written, so a zero dispersion raises while they still hold the
    // previous choice.
    const TLensGlass glass = LensGlassOfIndices(picked.Name, picked.Catalog, nF, ne, nC);
    Globals.GlassNF = nF;
    Globals.GlassNe = ne;
    Globals.GlassNC = nC;
    Globals.GlassPFe = glass.P;
    return glass;
}

void KeepLensGlass(TDsgDataObj& design, const TLensGlass& glass)
{
    // The match is by name alone; the catalog is not compared.
    if (design.FindGlass(glass.Name)->Found != 0) return;
    auto record = std::make_unique<TGLSDataObj>();
    record->Name = glass.Name;
    record->Catalog = glass.Catalog;
    record->FormulaCode = dfConrady;
    FitConrady(glass, *record);
    record->WLmin = LensLineF;
    record->WLmax = LensLineC;
    record->CalcNdVd();
    // One above the highest ID keeps the new one distinct; the set then owns the record.
    record->ID = design.GlassSet.GetMaxID() + 1;
    design.GlassSet.Add(std::move(record));
}
