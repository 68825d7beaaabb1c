/*
 * Maps a dispersion formula code to its coefficient labels, from a constant table whose entries
 * must stay in code order because the lookup turns the code straight into a position.
 */
#include "catalogs/GlassFormulas.h"

#include <cstddef>

const std::array<TGlassFormulaRows, GlassFormulaCount> GlassFormulaTable = {{
    {"Schott", {"A0", "A1", "A2", "A3", "A4", "A5"}, 6},
    {"Sellmeier 1", {"K1", "L1", "K2", "L2", "K3", "L3"}, 6},
    {"Herzberger", {"A", "B", "C", "D", "E", "F"}, 6},
    {"Sellmeier 2", {"A", "B1", "L1", "B2", "L2", ""}, 5},
    {"Conrady", {"n0", "A", "B", "", "", ""}, 3},
    {"Sellmeier 3", {"K1", "L1", "K2", "L2", "K3", "L3"}, 6},
    {"HB of Optics 1", {"A", "B", "C", "D", "", ""}, 4},
    {"HB of Optics 2", {"A", "B", "C", "D", "", ""}, 4},
    {"Sellmeier 4", {"A", "B", "C", "D", "E", ""}, 5},
    {"Cornu", {"WL1", "WL2", "WL3", "N1", "N2", "N3"}, 6},
}};

const TGlassFormulaRows* GlassFormulaOf(int formulaCode)
{
    // Codes start at 1 and the table at 0: code 5 reads entry 4, "Conrady".
    if (formulaCode < 1 || formulaCode > GlassFormulaCount) return nullptr;
    return &GlassFormulaTable[static_cast<size_t>(formulaCode - 1)];
}
