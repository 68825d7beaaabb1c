/*
 * Keeps a list of catalog files, the selected entry and the glasses loaded from it in step. A
 * change of format refills the list and loads its first entry; a change to a glass goes into the
 * set in memory first, and the whole set is then written over the selected file. RequireChange
 * stands before each such change, because a set joined from several files or read from another
 * format must not be saved under one name.
 */
#include "catalogs/GlassManager.h"

#include <filesystem>

#include "app/editors/GlassCatalogFiles.h"
#include "app/editors/GlassPickerLogic.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"

namespace {

constexpr const char* NotSelected = "Glass not selected!";
constexpr const char* SelectSingle = "Select single lens catalog!";

// Asks before a file is replaced; true when it may be written.
bool MayWrite(const std::string& fileName)
{
    std::error_code ec;
    return !std::filesystem::exists(fileName, ec) || AskYesNo("Current file exists! Overwrite?") == 6;
}

}  // namespace

void TGlassManager::FillCatalogList()
{
    Catalogs = ListGlassCatalogs(Cfg.GlassCatPath, Filter);
    // Two files give three entries, with "All Catalogs" at index 2; no files give an empty list
    // and index -1.
    if (!Catalogs.empty()) Catalogs.push_back(AllCatalogsText);
    Catalog = Catalogs.empty() ? -1 : 0;
}

void TGlassManager::LoadSelectedCatalogs()
{
    Set.Clear();
    if (Catalog < 0) return;
    if (AllCatalogsSelected()) {
        // Stops one short of the end, since the last entry is "All Catalogs" and not a file.
        for (size_t i = 0; i + 1 < Catalogs.size(); ++i) ReadGlassCatalog(Filter, Set, Cfg.GlassCatPath + Catalogs[i]);
    } else {
        ReadGlassCatalog(Filter, Set, Cfg.GlassCatPath + CatalogText());
    }
}

void TGlassManager::SelectCatalog(int index)
{
    if (Catalogs.empty()) return;
    // An index outside the list becomes -1, for which loading just empties the set.
    Catalog = index >= 0 && index < static_cast<int>(Catalogs.size()) ? index : -1;
    LoadSelectedCatalogs();
}

void TGlassManager::SelectFilter(int filter)
{
    Filter = filter >= 0 && filter < static_cast<int>(GlassFilterTexts.size()) ? filter : 0;
    FillCatalogList();
    // SelectCatalog returns at once on an empty list, so the old glasses have to be cleared here.
    if (Catalogs.empty()) Set.Clear();
    else SelectCatalog(0);
}

bool TGlassManager::AllCatalogsSelected() const
{
    // The test for -1 matters with an empty list, where size - 1 is -1 as well.
    return Catalog >= 0 && Catalog == static_cast<int>(Catalogs.size()) - 1;
}

std::string TGlassManager::CatalogText() const
{
    return Catalog >= 0 && Catalog < static_cast<int>(Catalogs.size()) ? Catalogs[static_cast<size_t>(Catalog)] : "";
}

bool TGlassManager::CanChange() const { return Filter == 0 && Catalog >= 0 && !AllCatalogsSelected(); }

const TGLSDataObj* TGlassManager::Glass(int id) const { return Set.FindByID(id); }

const TGLSDataObj& TGlassManager::SelectedGlass(int id) const
{
    const TGLSDataObj* glass = Glass(id);
    // Must not return: the pointer is dereferenced right after.
    if (!glass) ShowErrorAndAbort(NotSelected);
    return *glass;
}

void TGlassManager::RequireChange() const
{
    if (Catalog < 0 || AllCatalogsSelected()) ShowErrorAndAbort(SelectSingle);
    if (!CanChange())
        ShowErrorAndAbort("Catalogs of this format cannot be changed: export the catalog as a VIRON catalog first!");
}

void TGlassManager::SaveAndReload()
{
    // Writes before reading, as the reload empties the set; pointers to its glasses do not outlive
    // this call.
    SaveCatalog(Set, Cfg.GlassCatPath + CatalogText());
    LoadSelectedCatalogs();
}

void TGlassManager::AddGlass(const TGLSDataObj& glass)
{
    RequireChange();
    auto copy = std::make_unique<TGLSDataObj>();
    copy->Assign(glass);
    // Set after Assign, so the new glass does not keep the ID of its source: with 12 as the
    // highest, it gets 13.
    copy->ID = Set.GetMaxID() + 1;
    Set.Add(std::move(copy));
    SaveAndReload();
}

void TGlassManager::ReplaceGlass(int id, const TGLSDataObj& glass)
{
    RequireChange();
    TGLSDataObj* target = Set.FindByID(id);
    if (!target) ShowErrorAndAbort(NotSelected);
    target->Assign(glass);
    // Puts back the ID the row is known by, whatever Assign brought along.
    target->ID = id;
    SaveAndReload();
}

std::string DeleteGlassesQuestion(const std::vector<int>& ids)
{
    if (ids.size() == 1) return "Delete Glass N\xBA " + std::to_string(ids.front()) + "?";
    return "Delete " + std::to_string(ids.size()) + " selected glasses?";
}

bool TGlassManager::DeleteGlasses(const std::vector<int>& ids)
{
    // Tested ahead of the empty selection, so "All Catalogs" gets its own message even when no row
    // is selected.
    if (AllCatalogsSelected()) ShowErrorAndAbort(SelectSingle);
    if (ids.empty()) ShowErrorAndAbort(NotSelected);
    RequireChange();
    if (AskYesNo(DeleteGlassesQuestion(ids)) != 6) return false;
    for (int id : ids) {
        // Searches afresh for each ID because a deletion shifts the positions behind it; an ID
        // that is not found is passed over.
        for (int i = Set.Count() - 1; i >= 0; --i)
            if (Set.GetItem(i)->ID == id) {
                Set.Delete(i);
                break;
            }
    }
    // The file is not read again here: the set in memory stays as the deletions left it.
    SaveCatalog(Set, Cfg.GlassCatPath + CatalogText());
    return true;
}

void TGlassManager::CopyGlass(int id)
{
    Clipboard.Assign(SelectedGlass(id));
    CanPaste = true;
}

void TGlassManager::PasteGlass()
{
    RequireChange();
    // One copy allows one paste. The flag falls only after RequireChange, so a refused paste can
    // be tried again in another catalog.
    CanPaste = false;
    AddGlass(Clipboard);
}

// The glass takes micrometres: 587.56 nm becomes 0.58756.
double TGlassManager::IndexAt(int id, double lambdaNm) const { return SelectedGlass(id).IndexAt(lambdaNm / 1000.0); }

bool TGlassManager::CreateGlassCatalog()
{
    TFileDialogRequest r;
    r.Title = "New Glass Catalog";
    r.Filter = "VIRON Glasss Catalog File *.gls|*.gls";
    r.FileName = "user.gls";
    r.DefaultExt = "gls";
    r.InitialDir = Cfg.GlassCatPath;
    if (!Ui().SaveFileDialog(r) || !MayWrite(r.FileName)) return false;
    SaveCatalog(TGlassObj(), r.FileName);
    // The file just replaced may be one of those on show, so they are read again; the list of
    // names is not refilled.
    LoadSelectedCatalogs();
    return true;
}

bool TGlassManager::ExportGlassCatalog()
{
    TFileDialogRequest r;
    r.Title = "Save Glass Catalog";
    r.Filter = "VIRON Glass Catalog *.gls|*.gls";
    r.DefaultExt = "gls";
    r.InitialDir = Cfg.GlassCatPath;
    if (!Ui().SaveFileDialog(r) || !MayWrite(r.FileName)) return false;
    SaveCatalog(Set, r.FileName);
    return true;
}

void TGlassManager::LoadDroppedCatalogs(const std::vector<std::string>& files, bool clear)
{
    if (clear) Set.Clear();
    // With no entry selected RequireChange refuses, so glasses from dropped files are not saved
    // over a catalog.
    Catalog = -1;
    for (const std::string& file : files) {
        const std::string ext = std::filesystem::path(file).extension().string();
        if (ext == ".gls") LoadCatalog(Set, file);
        else if (ext == ".agf") LoadAgfCatalog(Set, file);
        else if (ext == ".asc") LoadAscCatalog(Set, file);
        else ShowError("Unsupported glass catalog format " + ext + "!");
    }
}
