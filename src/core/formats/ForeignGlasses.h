#pragma once
// Glasses of a design read from another program's file. Such a file names
// glass catalogs by that program's words (SCHOTT, HOYA, MISC ...), and its
// glasses may stand in catalogs of this program the file does not name.
#include <map>
#include <string>
#include <vector>

class TDsgDataObj;

struct TGlassLookup {
    std::vector<int> MissingSurfaces;          // surfaces whose glass is in no catalog
    std::vector<std::string> MissingCatalogs;  // named catalogs the program does not have
    // Missing glasses whose lead-free successor (the name behind "N-") is in
    // the design's set: missing name -> successor name.
    std::map<std::string, std::string> Successors;
};

inline const std::string SuccessorPrefix = "N-";

// Loads every named catalog the glass-catalog folder holds ("SCHOTT" is
// "schott.gls", letter case ignored; names with a folder part are refused),
// the default catalog when none of them is there, then for each surface
// glass still unknown the first other catalog of the folder that has it
// (and for a glass in none of them, the catalog of its successor).
// Mirrors and model glasses need no catalog. The indices are not updated.
TGlassLookup LoadForeignGlassCatalogs(TDsgDataObj& design, const std::vector<std::string>& catalogNames);

// Whether the design's glass set holds the glass, after loading the first
// catalog of the glass-catalog folder that holds it where the set did not.
bool LoadCatalogHolding(TDsgDataObj& design, const std::string& glass);

// "glass X is in none of the glass catalogs", with the missing catalogs.
std::string MissingGlassText(const std::string& glass, const TGlassLookup& lookup);
