#pragma once
// The dispersion formulas as the glass dialogs name them: the list item
// (formula code - 1), the labels of the six coefficient rows and how many
// rows the formula uses. The glass edit dialog and the glass report read
// the same table.
#include <array>

struct TGlassFormulaRows {
    const char* Name;
    std::array<const char*, 6> Labels;
    int Rows;  // rows 1..Rows are shown, the others hidden
};

inline constexpr int GlassFormulaCount = 10;
extern const std::array<TGlassFormulaRows, GlassFormulaCount> GlassFormulaTable;

// The rows of a formula code (1..10); nullptr for any other code.
const TGlassFormulaRows* GlassFormulaOf(int formulaCode);
