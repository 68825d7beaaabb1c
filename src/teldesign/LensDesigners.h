#pragma once
// What the two refractor designers (the achromatic doublet and the triplet)
// add to the designer frame: a glass button per lens with the glass's name
// beside it, the wavelength label, the disabled "&Wavelengths" button and
// the partial-dispersion diagram with its read-out. Their window class
// (teldesign/ui/FrmLensDsg.h) makes these controls from this description.
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/TelescopeRecords.h"
#include "core/Settings.h"
#include "teldesign/DesignerKind.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/LensGlass.h"
#include "teldesign/PVDiagram.h"

class TDsgDataObj;
class TGLSDataObj;

struct TGlassButtonDef {
    const char* Button;   // "BtFirstLensGlass"
    const char* Caption;  // "&First Lens Glass"
    const char* Label;    // the glass name's label, "LbGlass1"
};

struct TLensDesignerDef {
    const TDesignerKind& (*Kind)();
    std::vector<TGlassButtonDef> Buttons;  // one per lens, in lens order
    // Further value labels beside the glasses (component name, caption).
    std::vector<std::pair<const char*, const char*>> ValueLabels;
    TPVDiagramLayout Diagram;
    bool DiagramButton;  // "P-V" and the title "P-V Glass Diagram" shown
    // The designer's lens glasses (its working values).
    std::span<TLensGlass> (*Glasses)();
    // What a glass choice of a lens does beyond storing the glass and naming it.
    void (*GlassChosen)(size_t lens, TDesignerControls& controls);
};

// The controls of the description, as the kind lists them: buttons, name
// labels, value labels, the wavelength label and button, the diagram, its
// title, button and read-out (the picture disabled until first drawn).
std::vector<TOwnControlDef> LensOwnControls(const std::vector<TGlassButtonDef>& buttons,
                                            const std::vector<std::pair<const char*, const char*>>& valueLabels,
                                            bool diagramButton);

// Restore's part of the window's design: the default glass catalog (where
// the glass set lacks it) and the visual wavelengths.
void RestoreLensDesign(TDsgDataObj& design);
// The glass names in their labels.
void ShowGlassNames(const TLensDesignerDef& def, TDesignerControls& controls);

// The glass choice for a lens: the picked glass's values from the design's
// glass set become the lens's glass (nothing changes on an error), its name
// goes to its label, then the designer's own step. The choice does not
// solve.
void ChooseGlass(const TLensDesignerDef& def, size_t lens, TDesignerControls& controls, const TDsgDataObj& design,
                 const TGLSDataObj& picked);

// A lens surface of an objective: its glass (empty: the air behind a lens),
// radius and the thickness after it.
struct TObjectiveSurface {
    std::string Glass;
    double Radius, Thickness;
};

// The window's design of a refractor objective of clear diameter D and
// focal length F: the title, object, the aperture surface (the stop), the
// lens surfaces, the image of semi-diameter L / 2 at the paraxial focus of
// the primary wavelength (the design's EFL and F-number the paraxial ones),
// the lenses' glasses kept in its glass set and the description.
void BuildLensObjective(TDsgDataObj& design, const std::string& title, float D, float F, float L,
                        const std::vector<TObjectiveSurface>& lenses, std::span<const TLensGlass> glasses);

// The report's head rows of an objective (its clear diameter, the design's
// focal length, the focal ratio, the field, the back focal length and the
// first two lenses' focal lengths), then the radii and sagittas of its
// surfaces, in surface order.
std::vector<TReportRow> ObjectiveReportRows(float D, const TDsgDataObj& design, double focalRatio, float L,
                                            float F1, float F2, std::span<const float> radii,
                                            std::span<const float> sagittas);

// The lenses of a settings record: the indices at the F, e and C lines
// (the three wavelength rows of the designers' designs), V, P, the glass
// and catalog names; and back, the line indices following from ne, V and P.
template <size_t N>
void LensesToRecord(const std::array<TLensGlass, N>& glasses, std::array<TLensGlassValues, N>& cells,
                    std::array<std::string, N>& names, std::array<std::string, N>& catalogs)
{
    for (size_t i = 0; i < N; ++i) {
        const TLensGlass& g = glasses[i];
        cells[i] = {{g.NF, g.Ne, g.NC}, g.V, g.P};
        names[i] = g.Name;
        catalogs[i] = g.Catalog;
    }
}

template <size_t N>
void LensesOfRecord(const std::array<TLensGlassValues, N>& cells, const std::array<std::string, N>& names,
                    const std::array<std::string, N>& catalogs, std::array<TLensGlass, N>& glasses)
{
    for (size_t i = 0; i < N; ++i)
        glasses[i] = LensGlassOfDispersion(names[i], catalogs[i], cells[i].Index[1], cells[i].Abbe, cells[i].PartialDispersion);
}

// An edit of a designer's record: its component name and its field.
template <class Record>
using TRecordEdit = std::pair<const char*, float Record::*>;

// Load: the primary wavelength setting, the lenses and the edits from the
// record; Save: the other way.
template <class Record, size_t N, size_t E>
void LensRecordToControls(const Record& r, const TRecordEdit<Record> (&edits)[E], std::array<TLensGlass, N>& glasses,
                          TDesignerControls& c)
{
    Cfg.WLp = r.WLp;
    LensesOfRecord(r.Lens, r.Glass, r.Catalog, glasses);
    for (const auto& [name, field] : edits) c.Edit(name).Value = r.*field;
}

template <class Record, size_t N, size_t E>
void LensControlsToRecord(const TDesignerControls& c, const TRecordEdit<Record> (&edits)[E],
                          const std::array<TLensGlass, N>& glasses, Record& r)
{
    r.WLp = Cfg.WLp;
    for (const auto& [name, field] : edits) r.*field = c.Input(name);
    LensesToRecord(glasses, r.Lens, r.Glass, r.Catalog);
}
