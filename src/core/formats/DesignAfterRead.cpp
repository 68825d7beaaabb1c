/*
 * Completes a freshly read design so that it can be used. Empty field and wavelength lists get
 * defaults first, then the glasses are loaded into the design's glass set, then the refractive
 * indices are updated, and the window selections are reset last. Every catalog name passes through
 * GlassCatalogFile, which turns it into a path in the configured folder.
 */
#include "core/formats/DesignAfterRead.h"

#include <filesystem>

#include "base/IniValues.h"
#include "base/Messages.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"

namespace fs = std::filesystem;

std::string GlassCatalogFile(const std::string& name)
{
    const std::string exact = Cfg.GlassCatPath + name;
    std::error_code ec;
    // The error code keeps a missing folder from throwing here; the exact path is then returned
    // and the load that follows deals with it.
    if (fs::exists(exact, ec)) return exact;
    for (const auto& entry : fs::directory_iterator(Cfg.GlassCatPath, ec))
        if (SameText(entry.path().filename().string(), name)) return entry.path().string();
    return exact;
}

void AddDefaultGlassCatalog(TDsgDataObj& d)
{
    if (!LoadCatalog(d.GlassSet, GlassCatalogFile(DefaultGlassFile))) {
        ShowError("Cannot find default glass catalog!");
        return;
    }
    auto& catalogs = d.GlassSet.Catalogs;
    bool listed = false;
    // Compared without regard to case, so a catalog already listed in other letters is not listed
    // twice.
    for (const std::string& c : catalogs) listed = listed || SameText(c, DefaultGlassFile);
    if (!listed) catalogs.push_back(DefaultGlassFile);
    d.UpdateRefractiveIndices();
}

namespace {

// "Cannot find any glass catalog!" when none of the catalogs holds a glass.
void LoadNamedGlassCatalogs(TDsgDataObj& d)
{
    // A copy, so the loop does not depend on what loading does to the glass set's own list.
    const std::vector<std::string> names = d.GlassSet.Catalogs;
    for (const std::string& name : names) LoadCatalog(d.GlassSet, GlassCatalogFile(name));
    if (d.GlassSet.Count() == 0)
        ShowError("Cannot find any glass catalog!");
    else
        d.UpdateRefractiveIndices();
}

}  // namespace

void CompleteDesignAfterRead(TDsgDataObj& d, bool userColors, bool glassesLoaded)
{
    if (d.Fields.Count() == 0)
        SetDefaultFields(4, d, 0, 0.45);
    else if (userColors)
        d.Fields.SetUserColors();
    if (d.Wavelengths.Count() == 0)
        SetDefaultWavelengths(1, d);
    else if (userColors)
        d.Wavelengths.SetUserColors();
    if (glassesLoaded)
        d.UpdateRefractiveIndices();
    else if (d.GlassSet.Catalogs.empty())
        AddDefaultGlassCatalog(d);
    else
        LoadNamedGlassCatalogs(d);
    ResetWindowFields(d);
    ResetWindowWavelengths(d);
}
