/*
 * Finds catalogs for the glasses of a design and loads them into its glass set. The named catalogs
 * come first, then the default one if the set is still empty, and only then are the folder's other
 * catalogs searched for glasses still unknown. That search reads a catalog into a separate object,
 * so one without the wanted glass does not enter the design's set. What stays unresolved is
 * returned to the caller, and MissingGlassText puts it into words.
 */
#include "core/formats/ForeignGlasses.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "base/Messages.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/ForeignWriter.h"
#include "core/formats/GlassCatalogFile.h"

namespace fs = std::filesystem;

namespace {

// The native catalogs of the glass-catalog folder by upper-cased file name.
std::map<std::string, std::string> CatalogFiles()
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty map instead of an
    // exception. The map is sorted by upper-cased name, which settles what "first catalog" means
    // in the searches below.
    for (const auto& entry : fs::directory_iterator(Cfg.GlassCatPath, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && SameText(entry.path().extension().string(), ".gls"))
            files.emplace(UpperCase(name), entry.path().string());
    }
    return files;
}

bool Listed(const std::vector<std::string>& catalogs, const std::string& file)
{
    return std::any_of(catalogs.begin(), catalogs.end(), [&](const std::string& c) { return SameText(c, file); });
}

bool NeedsCatalog(const std::string& glass)
{
    // Surfaces without glass, mirrors and model glasses have nothing to look up and must not be
    // reported as missing.
    return !glass.empty() && !SameText(glass, MirrorGlass) && !IsModelGlass(glass);
}

bool Known(const TDsgDataObj& d, const std::string& glass) { return d.GlassSet.FindByName(glass)->Found != 0; }

}  // namespace

TGlassLookup LoadForeignGlassCatalogs(TDsgDataObj& d, const std::vector<std::string>& catalogNames)
{
    TGlassLookup result;
    const auto files = CatalogFiles();
    for (const std::string& name : catalogNames) {
        // "schott" becomes "SCHOTT.GLS", the form of the map's keys. A name that has a dot already
        // keeps its own ending.
        const std::string file = UpperCase(name.find('.') == std::string::npos ? name + ".gls" : name);
        // A name that is not a bare file name is treated like one not found, so it ends up in
        // MissingCatalogs.
        const auto it = IsBareFileName(name) ? files.find(file) : files.end();
        if (it == files.end())
            result.MissingCatalogs.push_back(name);
        else if (!Listed(d.GlassSet.Catalogs, fs::path(it->second).filename().string()))
            LoadCatalog(d.GlassSet, it->second);
    }
    // Tests the set, not the names: glasses the design already held before the call also keep the
    // default catalog out. After the error message the search goes on with the other catalogs.
    if (d.GlassSet.Count() == 0) {
        const auto it = files.find(UpperCase(DefaultGlassFile));
        if (it == files.end() || !LoadCatalog(d.GlassSet, it->second)) ShowError("Cannot find default glass catalog!");
    }
    // Each other catalog is read once, and only when a glass is looked for.
    std::map<std::string, std::unique_ptr<TGlassObj>> probes;
    const auto holds = [&](const std::string& path, const std::string& glass) {
        auto& probe = probes[path];
        // The entry is filled before its catalog is read, so each path is read at most once per
        // call, even if loading fails.
        if (!probe) {
            probe = std::make_unique<TGlassObj>();
            LoadCatalog(*probe, path);
        }
        return probe->FindByName(glass)->Found != 0;
    };
    // True when the glass is in the design's set, after loading the first
    // other catalog that holds it. A name found once is not looked for
    // again (the set only grows): a design of many surfaces shares a few
    // glasses of a set of thousands.
    std::set<std::string> found;
    const auto lookUp = [&](const std::string& glass) {
        const std::string key = UpperCase(glass);
        // Cheapest test first: names already found, then the design's set, then the folder. Misses
        // are not remembered, but repeating one reads no file again, as the probes are kept.
        if (found.count(key) != 0) return true;
        if (Known(d, glass)) {
            found.insert(key);
            return true;
        }
        for (const auto& entry : files) {
            const std::string& path = entry.second;
            // Catalogs the set already lists are skipped before holds is called, so they are not
            // read a second time just for probing.
            if (!Listed(d.GlassSet.Catalogs, fs::path(path).filename().string()) && holds(path, glass)) {
                LoadCatalog(d.GlassSet, path);
                found.insert(key);
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < d.Surfaces.Count(); ++i) {
        const std::string glass = d.Surfaces.GetItem(i)->Glass;
        if (!NeedsCatalog(glass) || lookUp(glass)) continue;
        // Recorded even if a successor turns up below: the surface keeps its old glass name, and
        // the caller decides what to do with the successor.
        result.MissingSurfaces.push_back(i);
        // Old glass names (BK7, BAK1 ...) live on in their lead-free "N-" successors.
        const std::string successor = SuccessorPrefix + glass;
        // "BK7" is tried as "N-BK7", but "N-BK7" is not tried as "N-N-BK7". The prefix test must
        // stand first, since lookUp may load a catalog into the design.
        if (!SameText(glass.substr(0, SuccessorPrefix.size()), SuccessorPrefix) && lookUp(successor))
            result.Successors[glass] = successor;
    }
    return result;
}

bool LoadCatalogHolding(TDsgDataObj& d, const std::string& glass)
{
    if (Known(d, glass)) return true;
    // Unlike the search above, nothing is kept between calls: the folder is listed and its
    // catalogs are probed anew each time, which suits single glasses rather than whole designs.
    for (const auto& entry : CatalogFiles()) {
        const std::string& path = entry.second;
        if (Listed(d.GlassSet.Catalogs, fs::path(path).filename().string())) continue;
        TGlassObj probe;
        // The catalog is read twice, into the probe and then into the design's set; the result is
        // that of the second reading.
        if (LoadCatalog(probe, path) && probe.FindByName(glass)->Found != 0) return LoadCatalog(d.GlassSet, path);
    }
    return false;
}

std::string MissingGlassText(const std::string& glass, const TGlassLookup& lookup)
{
    std::string text = "glass " + glass + " is in none of the glass catalogs";
    if (!lookup.MissingCatalogs.empty()) {
        // Names are set apart by blanks: with MISC and OLD missing, the text ends in "(not
        // available: MISC OLD)".
        text += " (not available:";
        for (const std::string& c : lookup.MissingCatalogs) text += " " + c;
        text += ")";
    }
    return text;
}
