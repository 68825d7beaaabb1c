#pragma once
// The solve of a surface item as it follows the item's value in a design
// file line: " type v1 v2 v3 ...". One layout table serves the writer and
// the reader, so every value written is read back into its place.
#include <string>

class TCodeScanner;
class TSolveObj;

enum class TSolveKind {
    Plain,      // semi-diameter, radius, conic
    Thickness,  // its position solve (3) names a surface too
    Glass,      // three values and the three vary flags
    Param,      // parameters, decenters, tilts: the first value only for a pickup
};

// Empty for solve type 0.
std::string GetSolveText(const TSolveObj& solve, TSolveKind kind);

// Reads the tail while the statement goes on; the rest of the statement is
// left to the caller.
void ReadSolveTail(TCodeScanner& scanner, TSolveObj& solve, TSolveKind kind);
