#pragma once
// The glass manager's table: its columns (glsDummy ... glsTRL) and one row
// per glass of a set, in set order. The hidden glsID column is the key that
// every command reads back.
#include <string>

class TGLSDataObj;
class TGlassObj;
class TGridView;

enum TGlassColumn {
    glsDummy, glsID, glsNr, glsCatalog, glsFormula, glsDFC, glsSDN, glsGlass, glsNd, glsVd, glsdPgF, glsWLmin,
    glsWLmax, glsA1, glsA2, glsA3, glsA4, glsA5, glsA6, glsP, glsD0, glsD1, glsD2, glsE0, glsE1, glsLTK, glsTCE,
    glsTemp, glsTRL, GlassColumnCount
};

// The columns, the footer count of the Glass column and the level caption.
void AddGlassColumns(TGridView& view);
// Clears the rows and appends one per glass, as one batch.
void FillGlassGrid(TGridView& view, const TGlassObj& set);
// What the TRL cell's pop-up shows.
std::string TransmissionMemoText(const TGLSDataObj& glass);
