#pragma once
// The colours of the surface editor's rows and solve cells follow the
// settings: the Row and Solve styles of the program's grid styles (the
// data module's repository, app/controls/xpGridStyles.h).
#include "app/controls/xpGridStyles.h"

// Row backgrounds from RowAirSpaceColor, RowLensColor, RowMirrorColor,
// RowObjectColor and RowImageColor.
void ApplyRowColors(TxpGridStyles& styles);
// Solve text colours from SolveNoneColor ... SolveCommonColor.
void ApplySolveColors(TxpGridStyles& styles);
