#pragma once
// A lens glass of the refractor designers (the achromatic doublet and the
// triplet): its name and catalog, its indices at the F, e and C lines, and
// the Abbe number and relative partial dispersion for the e line that the
// designers' colour correction works with. The designers keep these values
// themselves: a solve never reads the catalog again.
#include <string>

class TDsgDataObj;
class TGLSDataObj;

// The F, e and C lines in micrometres, as the glass choice takes them.
inline constexpr double LensLineF = 0.48613, LensLineE = 0.54607, LensLineC = 0.65627;

struct TLensGlass {
    std::string Name, Catalog;
    float NF = 0, Ne = 0, NC = 0;  // indices at the F, e and C lines
    float V = 0;                   // Abbe number (ne - 1) / (nF - nC)
    float P = 0;                   // relative partial dispersion (nF - ne) / (nF - nC)
};

// V and P from the three indices (equal nF and nC raise).
TLensGlass LensGlassOfIndices(const std::string& name, const std::string& catalog, float nF, float ne, float nC);
// nF and nC from ne, V and P, which are kept as given (a settings record,
// the doublet's default glasses); V = 0 raises.
TLensGlass LensGlassOfDispersion(const std::string& name, const std::string& catalog, float ne, float V, float P);

// The glass choice: the picked glass's indices at the three lines from the
// design's glass set (a glass the set lacks has the index 1 and raises).
// Nothing changes on an error; else the indices and P become the settings
// GlassNF, GlassNe, GlassNC and GlassPFe, which the lens calculator reads.
TLensGlass ChooseLensGlass(const TDsgDataObj& design, const TGLSDataObj& picked);

// The glass in the design's glass set, so that the design's lenses trace
// with it: a glass of that name in the set stays as it is; one the set
// lacks (a default glass of the designers, a glass of a catalog that a
// loaded record names) joins it as a Conrady dispersion through its three
// line indices.
void KeepLensGlass(TDsgDataObj& design, const TLensGlass& glass);
