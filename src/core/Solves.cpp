/*
 * Resets and copies solves; the glass solve handles the shared type and values through its base
 * first, then its own three vary flags.
 */
#include "core/Solves.h"

void TSolveObj::Clear()
{
    SolveType = solveNone;
    Prm1 = Prm2 = Prm3 = 0;
}

void TSolveObj::AssignValues(const TSolveObj& source)
{
    SolveType = source.SolveType;
    Prm1 = source.Prm1;
    Prm2 = source.Prm2;
    Prm3 = source.Prm3;
}

void TnSolveObj::Clear()
{
    TSolveObj::Clear();
    VaryNd = VaryVd = VaryPgF = 0;
}

void TnSolveObj::Assign(const TnSolveObj& source)
{
    AssignValues(source);
    VaryNd = source.VaryNd;
    VaryVd = source.VaryVd;
    VaryPgF = source.VaryPgF;
}
