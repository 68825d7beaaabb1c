#pragma once
// The lens (design) catalogs as the lens manager and the add dialog use
// them: the catalog files of the lens catalog folder, their readers and
// writers by filter, and the commands that carry designs between a catalog
// and the current design.
#include <string>
#include <vector>

class TDsgCatObj;
class TDsgDataObj;

// The manager's filter list; the part from "*" on is the file pattern, the
// index chooses reader and writer.
inline constexpr const char* LensCatalogFilters[] = {"VIRON *.lns", "ZEMAX *.zmf", "OpTaliX *.cat"};
inline constexpr int LensCatalogFilterCount = 3;
// Import and Export offer the three formats and "All Files" (index 4, which reads and writes nothing).
inline constexpr const char* DesignCatalogFileFilter =
    "VIRON Design Catalog *.lns|*.lns|ZEMAX Design Catalog *.zmf|*.zmf|OpTaliX Design Catalog *.cat|*.cat|All Files "
    "*.*|*.*";
inline constexpr const char* StockLensCatalogFilter = "Stock Lens Catalog File *.lns|*.lns";
inline constexpr const char* AllCatalogsItem = "All Catalogs";

// The add dialog's keyword list, exactly as it offers them.
inline constexpr int LensKeywordCount = 92;
extern const char* const LensKeywordItems[LensKeywordCount];

inline constexpr const char* DesignNotSelectedText = "Design not selected!";
inline constexpr const char* SelectSingleCatalogText = "Select single lens catalog!";

// The file names (without folder) in Folder whose extension is the
// filter's, in any letter case, in the order the folder lists them.
std::vector<std::string> FindLensCatalogs(const std::string& folder, int filterIndex);

// The dialog's catalog list: the "*.lns" files of Folder in lower case,
// sorted, each with the file's own name.
struct TCatalogItem {
    std::string Shown, File;
};
std::vector<TCatalogItem> LensCatalogItems(const std::string& folder);

// Reader and writer of filter Index (0 native, 1 ZEMAX, 2 OpTaliX); an
// index outside reads and writes nothing.
void LoadDesignCatalog(TDsgCatObj& catalog, int filterIndex, const std::string& fileName);
void SaveDesignCatalog(const TDsgCatObj& catalog, int filterIndex, const std::string& fileName);

// An empty catalog file; when it exists, "Lens catalog exists! Overwrite?"
// decides. True when the file was written.
bool CreateEmptyLensCatalog(const std::string& fileName);

// Text for a file name: every character outside [A-Za-z0-9._-] becomes "_"
// ("../x" gives ".._x"), so that a stock number never names another folder.
std::string SafeFileNamePart(const std::string& text);

// Apply: Design becomes the catalog design of DsgText (read as
// "NONAME.DSG") with the default glass catalog, four default fields, the
// three visual wavelengths and its paraxial focus; its file
// ExamplesPath + upper-cased catalog base name + "_" + stock number + ".dsg";
// a description line names the catalog.
void ApplyCatalogDesign(TDsgDataObj& design, const std::string& dsgText, const std::string& catalogName);

// Append: the surfaces of the catalog design of DsgText (all but the image,
// and the object too with IgnoreObject off) inserted before surface InsertAt
// of Design, in their order and without their stop.
void AppendCatalogDesign(TDsgDataObj& design, const std::string& dsgText, int insertAt, bool ignoreObject);

// A copy of Design joins the catalog with the ID above the largest one.
void AddCatalogDesign(TDsgCatObj& catalog, const TDsgDataObj& design);

// Edit > Design Catalog: the design's native text appended to the lines of
// its catalog file (LensCatPath + the bare name of its catalog name).
void AppendToCatalogFile(const TDsgDataObj& design);
