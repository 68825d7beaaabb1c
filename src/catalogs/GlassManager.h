#pragma once
// What the glass manager does, without the window: it lists the glass
// catalogs of the glass folder in one of three formats, loads one of them or
// all, and adds, edits, copies, pastes and deletes glasses, reports one,
// exports the set and makes a new catalog.
//
// The program writes only its own format, so the commands that change
// glasses work only while one catalog file of that format is selected:
// they save the whole set back into that file. Catalogs of the other formats,
// "All Catalogs" and dropped files are read-only; Export writes them out in
// the program's own format.
#include <string>
#include <vector>

#include "core/GlassData.h"

class TGlassManager {
public:
    int Filter = 0;                     // position in GlassFilterTexts
    std::vector<std::string> Catalogs;  // the catalog list: the files, then "All Catalogs"
    int Catalog = -1;                   // the selected entry, -1 for none
    TGlassObj Set;                      // the glasses on show
    TGLSDataObj Clipboard;              // the copied glass
    bool CanPaste = false;

    // The files of the glass folder that match the filter, "All Catalogs"
    // behind them when there is one; the first entry selected.
    void FillCatalogList();
    // Empties the set and reads the selected catalog, or every file for
    // "All Catalogs", by the filter's reader.
    void LoadSelectedCatalogs();
    void SelectCatalog(int index);
    // The list again for another format, its first catalog loaded.
    void SelectFilter(int filter);

    bool AllCatalogsSelected() const;
    // The catalog list's text: the selected entry, "" for none.
    std::string CatalogText() const;
    // One catalog file of the program's own format is selected.
    bool CanChange() const;

    // The glass of an ID, or nullptr.
    const TGLSDataObj* Glass(int id) const;
    // The glass of an ID; "Glass not selected!" and the silent abort when
    // there is none (no row was selected).
    const TGLSDataObj& SelectedGlass(int id) const;

    // The changes: each writes the whole set into the selected file and
    // reads it again. A read-only selection refuses with a message.
    void AddGlass(const TGLSDataObj& glass);
    void ReplaceGlass(int id, const TGLSDataObj& glass);
    // Asks "Delete Glass Nº <id>?" or "Delete <n> selected glasses?"; true
    // when the glasses went.
    bool DeleteGlasses(const std::vector<int>& ids);
    void CopyGlass(int id);
    void PasteGlass();

    // The text of the report on a glass, CR LF line ends.
    std::string GetGlassReport(int id) const;
    // The index of a glass at a wavelength given in nanometres.
    double IndexAt(int id, double lambdaNm) const;

    // New catalog: a save dialog, then an empty native file (asking before
    // it replaces one); true when a file was made.
    bool CreateGlassCatalog();
    // Export: the set written as a native catalog under a chosen name,
    // asking before it replaces a file; true when written.
    bool ExportGlassCatalog();
    // Files dropped on the table, read by their extensions (".gls", ".agf",
    // ".asc", letter case counting); the set emptied first when Clear. The
    // catalog selection is cleared, so the set stays read-only.
    void LoadDroppedCatalogs(const std::vector<std::string>& files, bool clear);

private:
    void RequireChange() const;
    void SaveAndReload();
};

// "Delete Glass Nº 7?" for one glass, "Delete 3 selected glasses?" for several.
std::string DeleteGlassesQuestion(const std::vector<int>& ids);
