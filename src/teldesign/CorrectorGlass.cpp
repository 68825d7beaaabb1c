#include "teldesign/CorrectorGlass.h"

#include "base/SameText.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/Settings.h"
#include "core/DsgDataObj.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/ForeignGlasses.h"
#include "core/formats/GlassCatalogFile.h"
#include "optics/ReportValueTexts.h"
#include "optics/SystemSummaryTexts.h"
#include "optics/common/PlotColors.h"
#include "teldesign/DesignerControls.h"

void ResetCorrectorGlass()
{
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
    if (FindCorrectorGlass(design))
        Globals.TelGlassIndex = design.GetGlassIndex(Globals.TelGlass, design.Wavelengths.GetPrimaryWavelength());
}

void LoadCorrectorSettings(const std::string& glass, const std::string& catalog, int32_t wavelength)
{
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

void ShowWavelengthLabel(TDesignerControls& c, const TDsgDataObj& design, int colourSlot)
{
    TLabelState& wavelength = c.Label("LbWL");
    wavelength.Text = GetPrimaryWavelengthText(design);
    wavelength.Color = GetWavelengthColor(colourSlot, design, false);
}
