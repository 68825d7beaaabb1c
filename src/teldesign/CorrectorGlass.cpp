/*
 * Keeps the program-wide corrector glass usable in each design, whose own glass set may lack it,
 * and finishes and displays the designs built with it. FindCorrectorGlass is the common step: both
 * the index update and the end of a build go through it before they need the glass. The display
 * functions only copy current values into labels, so they belong after the build or update whose
 * result they show.
 */
#include "teldesign/CorrectorGlass.h"

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/Settings.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/ForeignGlasses.h"
#include "core/formats/GlassCatalogFile.h"
#include "optics/ReportValueTexts.h"
#include "optics/common/FocusServices.h"
#include "optics/SystemSummaryTexts.h"
#include "optics/common/PlotColors.h"
#include "teldesign/DesignerControls.h"

void ResetCorrectorGlass()
{
    // Name and index are set as a pair without a catalog lookup, so no design is needed here.
    Globals.TelGlass = DefaultCorrectorGlass;
    Globals.TelGlassIndex = DefaultCorrectorIndex;
}

void LoadDefaultGlassCatalog(TDsgDataObj& design)
{
    for (const std::string& catalog : design.GlassSet.Catalogs)
        if (SameText(catalog, DefaultGlassFile)) return;
    LoadCatalog(design.GlassSet, GlassCatalogFile(DefaultGlassFile));
}

bool FindCorrectorGlass(TDsgDataObj& design) { return LoadCatalogHolding(design, Globals.TelGlass); }

void UpdateCorrectorIndex(TDsgDataObj& design)
{
    // The lookup has to succeed before the index is read, because GetGlassIndex works on the
    // design's own glass set.
    if (FindCorrectorGlass(design))
        Globals.TelGlassIndex = design.GetGlassIndex(Globals.TelGlass, design.Wavelengths.GetPrimaryWavelength());
}

void FinishCorrectorDesign(TDsgDataObj& design, float diameter, double focalRatio)
{
    // The order matters: the catalog must be loaded before the indices are computed, and the
    // paraxial focus depends on those indices. The result is not tested, so the build goes on even
    // when no catalog holds the glass.
    FindCorrectorGlass(design);
    design.UpdateRefractiveIndices();
    design.Surfaces.Renumber();
    design.SetBFL(SetParaxialFocus(design.GetPrimaryWLIndex(), design));
    // Replaces the whole description with this one line. It includes the design's title, which
    // must therefore be set before this call.
    design.Description = {"This is " + FormatReal(5, 2, diameter) + " mm, F/" + FormatReal(5, 2, focalRatio) + " " +
                          design.Title + ", designed with VIRON easy telescope designer."};
}

void LoadCorrectorSettings(const std::string& glass, const std::string& catalog, int32_t wavelength)
{
    // Empty texts keep the current glass and catalog, while the wavelength number is taken over in
    // every case.
    if (!glass.empty()) Globals.TelGlass = glass;
    if (!catalog.empty()) Cfg.GlassCatStr = catalog;
    Cfg.WLp = wavelength;
}

void SaveCorrectorSettings(std::string& glass, std::string& catalog, int32_t& wavelength)
{
    glass = Globals.TelGlass;
    catalog = Cfg.GlassCatStr;
    wavelength = Cfg.WLp;
}

void ShowCorrectorGlass(TDesignerControls& c, const TDsgDataObj& design, int colourSlot)
{
    c.Label("LbCorrGlass").Text = Globals.TelGlass;
    FormatCorrectorIndex(c.Label("LbNpVal").Text);
    ShowWavelengthLabel(c, design, colourSlot);
}

// The label names must match those ShowCorrectorSystem fills in.
std::vector<TResultDef> CorrectorSystemResults() { return {{"LbFVal", "Feff"}, {"LbBFLVal", "BFL"}, {"LbFNVal", "F/#"}}; }

void ShowCorrectorSystem(TDesignerControls& controls, const TDsgDataObj& design)
{
    controls.Label("LbFVal").Text = FormatReal(6, 2, design.EFL);
    controls.Label("LbBFLVal").Text = FormatReal(6, 2, design.GetBFL());
    controls.Label("LbFNVal").Text = FormatReal(6, 2, design.FNumber);
}

void ShowWavelengthLabel(TDesignerControls& c, const TDsgDataObj& design, int colourSlot)
{
    // A reference, so the text and colour are written into the control's own state. The text
    // follows the design's primary wavelength, the colour the slot the caller passes.
    TLabelState& wavelength = c.Label("LbWL");
    wavelength.Text = GetPrimaryWavelengthText(design);
    wavelength.Color = GetWavelengthColor(colourSlot, design, false);
}
