/*
 * Connects catalog files on disk with designs in memory. A filter index picks both the extension
 * that is searched for and the reader or writer, so the filter list and the two switches share one
 * order. Designs leave a catalog as native text, which is parsed either straight into the target
 * design or into a temporary one whose surfaces are then inserted. In the other direction a design
 * is copied into a catalog object or its text is added to a catalog file.
 */
#include "catalogs/LensCatalog.h"

#include <algorithm>
#include <filesystem>

#include "app/DesignFileOps.h"
#include "app/MainCaption.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "base/WholeFile.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/DesignAfterRead.h"
#include "core/formats/DesignCatalog.h"
#include "core/formats/DsgFile.h"
#include "core/formats/TextDecoding.h"
#include "optics/common/FocusServices.h"

namespace fs = std::filesystem;

// The order is the order shown. The array must hold LensKeywordCount entries: one too many does
// not compile, one too few leaves a null pointer at the end.
const char* const LensKeywordItems[LensKeywordCount] = {
    "Bi", "Camera Houghton", "Camera Maksutov", "Camera Schmidt", "Camera Slevogt", "Camera Wright", "Condenser",
    "Corrector", "Corrector Brid", "Corrector Brixner", "Corrector Meniscus", "Corrector Ross", "Extender Barlow",
    "Eyepice", "Eyepice Abbe", "Eyepice Erfle", "Eyepice Huegenian", "Eyepice Kellner", "Eyepice Koenig",
    "Eyepice Ortoscopic", "Eyepice Ploessl", "Eyepice Ramsden", "Lens", "Lens Aspherical", "Lens Bi-Concave",
    "Lens Bi-Convex", "Lens Cylindrical", "Lens Plano-Concave", "Lens Plano-Convex", "Lens Smyh", "Lens Symmetric",
    "Lens Thoroidal", "Meniscus", "Mirror", "Mirror Aspherical", "Mirror Elliptical", "Mirror Flat",
    "Mirror Hyperbolical", "Mirror Mangin", "Mirror Parabolical", "Mirror Spherical", "Mirro Thoroidal",
    "Objective Achromatic", "Objective Air-Spaced", "Objective Aplanatic", "Objective Apochromatic",
    "Objective Apoklaas", "Objective Clark", "Objective Dollond", "Objective Doublet", "Objective Steinheil",
    "Objective Triplet", "Plano", "Reducer", "Reflector", "Refractor", "Schmidt", "TCT", "Telescope",
    "Telescope Brachyt", "Telescope Buchroeder-Houghton", "Telescope Cassegrain", "Telescope Cassegrain-Nesmith",
    "Telescope Dall-Kirkham", "Telescope Gregorian", "Telescope Gregory", "Telescope Herschel", "Telescope Houghton",
    "Telescope Houghton", "Telescope Houghton-Cassegrain", "Telescope Lurie-Houghton", "Telescope Maksutov",
    "Telescope Maksutov-Cassegrain", "Telescope Maksutov-Gregorian", "Telescope Maksutov-Gregory",
    "Telescope Maksutov-Newtonian", "Telescope Maksutov-Rumak", "Telescope Maksutov-Sigler",
    "Telescope Maksutov-Simak", "Telescope Newtonian", "Telescope Newtonian-Folded", "Telescope Pressmann-Camichel",
    "Telescope Ritchey-Chretien", "Telescope Rumak", "Telescope Schiefspiegler", "Telescope Schmidt",
    "Telescope Schmidth-Cassegrain", "Telescope Schmidt-Newtonian", "Telescope Sigler", "Telescope Simak",
    "Telescope Stevick-Paul", "Telescope Yollo",
};

namespace {

// The extension of a filter item: the pattern from "*" on without the "*".
std::string FilterExtension(int filterIndex)
{
    // The index is not checked here, so callers must check it first.
    const std::string item = LensCatalogFilters[filterIndex];
    // "VIRON *.lns" gives ".lns"; the dot stays because path::extension() returns it too.
    return item.substr(item.find('*') + 1);
}

// The catalog design of a catalog text, as the manager reads it.
void ReadCatalogText(TDsgDataObj& design, const std::string& dsgText)
{
    design.Clear();
    ReadDsg(design, "NONAME.DSG", dsgText);
}

}  // namespace

std::vector<std::string> FindLensCatalogs(const std::string& folder, int filterIndex)
{
    std::vector<std::string> names;
    if (filterIndex < 0 || filterIndex >= LensCatalogFilterCount) return names;
    const std::string ext = FilterExtension(filterIndex);
    std::error_code ec;
    // With the error code, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The file type is tested as well, so a subfolder named "old.lns" is not listed.
        if (entry.is_regular_file(ec) && SameText(entry.path().extension().string(), ext)) names.push_back(name);
    }
    return names;
}

std::vector<TCatalogItem> LensCatalogItems(const std::string& folder)
{
    std::vector<TCatalogItem> items;
    // Only the shown name is lowered; the file's own spelling is kept for opening it where file
    // names are case-sensitive.
    for (const std::string& name : FindLensCatalogs(folder, 0)) items.push_back({LowerCase(name), name});
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Shown < b.Shown; });
    return items;
}

void LoadDesignCatalog(TDsgCatObj& catalog, int filterIndex, const std::string& fileName)
{
    // The cases follow the order of LensCatalogFilters. A new format needs an entry there, a
    // higher LensCatalogFilterCount and a case in both this switch and the one in
    // SaveDesignCatalog.
    switch (filterIndex) {
    case 0: catalog.LoadLnsFile(fileName); break;
    case 1: catalog.LoadZmfFile(fileName); break;
    case 2: catalog.LoadCatFile(fileName); break;
    default: break;
    }
}

void SaveDesignCatalog(const TDsgCatObj& catalog, int filterIndex, const std::string& fileName)
{
    switch (filterIndex) {
    case 0: catalog.SaveLnsFile(fileName); break;
    case 1: catalog.SaveZmfFile(fileName); break;
    case 2: catalog.SaveCatFile(fileName); break;
    default: break;
    }
}

bool CreateEmptyLensCatalog(const std::string& fileName)
{
    std::error_code ec;
    // The question appears only for an existing file, and any answer but Yes leaves that file
    // untouched.
    if (fs::exists(fileName, ec) && AskYesNo("Lens catalog exists! Overwrite?") != mrYes) return false;
    SaveWholeFile(fileName, "");
    return true;
}

std::string SafeFileNamePart(const std::string& text)
{
    std::string safe = text;
    for (char& c : safe) {
        // Explicit ranges keep the result independent of the locale. The test runs per byte, so a
        // character stored in two bytes becomes two underscores.
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-';
        if (!kept) c = '_';
    }
    return safe;
}

void ApplyCatalogDesign(TDsgDataObj& design, const std::string& dsgText, const std::string& catalogName)
{
    // The text must be read first, since the later steps replace or extend what it brought.
    // Wavelengths come before the indices, and the indices before the focus trace.
    ReadCatalogText(design, dsgText);
    AddDefaultGlassCatalog(design);
    SetDefaultFields(4, design, 0, 0.45);
    SetDefaultWavelengths(1, design);
    // The indices at the new wavelengths, which the focus trace needs.
    if (design.GlassSet.Count() > 0) design.UpdateRefractiveIndices();
    design.SetBFL(SetParaxialFocus(design.GetPrimaryWLIndex(), design));
    design.FilePath = Cfg.ExamplesPath;
    // Catalog "Stock.lns" with stock number "AB/12" gives "STOCK_AB_12" before the extension.
    design.FileName =
        UpperCase(ExtractFileBaseName(catalogName)) + "_" + SafeFileNamePart(design.StockNumber) + DsgExt;
    design.Description.push_back(Trim(design.Title) + " design, imported from " + catalogName);
}

void AppendCatalogDesign(TDsgDataObj& design, const std::string& dsgText, int insertAt, bool ignoreObject)
{
    // A temporary design takes the text, so the target keeps its own data and receives surfaces
    // only.
    TDsgDataObj appended;
    ReadCatalogText(appended, dsgText);
    AppendDesignSurfaces(design, appended, insertAt, ignoreObject);
}

void AddCatalogDesign(TDsgCatObj& catalog, const TDsgDataObj& design)
{
    auto copy = std::make_unique<TDsgDataObj>();
    copy->Assign(design);
    // The new ID goes to the copy, taken before it joins the catalog; the caller's design keeps
    // its own. With 7 as the largest ID the copy gets 8.
    copy->CatalogID = catalog.GetMaxID() + 1;
    catalog.Add(std::move(copy));
}

void AppendToCatalogFile(const TDsgDataObj& design)
{
    const std::string fileName = Cfg.LensCatPath + BareFileName(design.CatalogName);
    std::vector<std::string> lines;
    std::error_code ec;
    // The catalog file must already exist: a missing one raises the error and is not created.
    if (!fs::is_regular_file(fileName, ec) || !LoadDecodedTextLines(fileName, lines))
        throw EInOutError("Cannot open file \"" + fileName + "\"");
    std::string text;
    // Each line gets its CR LF back, the last one too, so the added design starts on a line of its
    // own.
    for (const std::string& line : lines) text += line + "\r\n";
    std::string dsg;
    GetDsgText(design, dsg);
    // The whole file is rewritten, and only after the design's text is complete.
    SaveTextToFile(fileName, text + dsg);
}
