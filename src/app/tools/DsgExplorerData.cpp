/*
 * Lists folders and design files for the explorer and reads one file into a preview. Both lists go
 * through ListFolder, which differs between them just in the test it is given, so they share their
 * order and their handling of errors. The preview is made from a local design object and does not
 * touch the current design.
 */
#include "app/tools/DsgExplorerData.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/DesignFileOps.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignWriter.h"

namespace fs = std::filesystem;

namespace {

using TTake = std::function<bool(const fs::directory_entry&)>;

// The error code form of is_directory answers false where the entry cannot be examined, instead of
// throwing out of the listing.
bool IsListedFolder(const fs::directory_entry& e)
{
    std::error_code ec;
    return e.is_directory(ec) && e.path().filename().string().front() != '.';
}

std::vector<std::string> ListFolder(const std::string& folder, const TTake& take)
{
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the loop without an exception, and the names gathered up to then are still
    // returned.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec))
        if (take(*it)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = LowerCase(a), lb = LowerCase(b);
        // Names that differ just in letter case fall back to the exact comparison, so their order
        // does not depend on how the folder was read: "A.dsg" comes before "a.dsg".
        return la != lb ? la < lb : a < b;
    });
    return names;
}

// A value the design cannot give (a design without focus) does not stop the preview.
std::string ValueText(const std::function<std::string()>& text, const char* unit)
{
    try {
        return text() + unit;
    } catch (const std::exception&) {
        return "-";
    }
}

}  // namespace

bool MatchesDesignFileMask(const std::string& fileName)
{
    const std::string ext = LowerCase(fs::path(fileName).extension().string());
    if (ext.empty()) return false;
    // Dropping the star turns "*.dsg" into ".dsg", the form in which the path gives its extension.
    // The masks must be in lower case, because the file's extension is lowered before the
    // comparison.
    for (const std::string& mask : SplitToList(DesignFileMask, ";"))
        if (mask.substr(1) == ext) return true;
    return false;
}

std::vector<std::string> ListSubFolders(const std::string& folder) { return ListFolder(folder, IsListedFolder); }


std::vector<std::string> ListDesignFiles(const std::string& folder)
{
    return ListFolder(folder, [](const fs::directory_entry& e) {
        std::error_code ec;
        return e.is_regular_file(ec) && MatchesDesignFileMask(e.path().filename().string());
    });
}

bool LoadDesignPreview(const std::string& fileName, TDsgPreview& preview)
{
    TDsgDataObj design;
    if (!ReadDesignFile(design, fileName)) return false;
    // Filled apart and moved over at the end, so the caller's preview never holds a mix of two
    // files.
    TDsgPreview p;
    p.Title = design.Title.empty() ? "No Title" : "Title: " + design.Title;
    p.Description = design.Description.empty() ? "No Descripion" : "Description: " + JoinLines(design.Description);
    p.FirstOrder = {
        {"Surfaces", std::to_string(design.GetSurfaceCount())},
        {"Focal length", ValueText([&] { return design.GetEFLText(); }, " mm")},
        {"Back focus", ValueText([&] { return design.GetBFLText(); }, " mm")},
        {"F-number", ValueText([&] { return design.GetFNumberText(); }, "")},
        {"Entrance pupil", ValueText([&] { return design.GetEPDText(); }, " mm")},
        {"System length", ValueText([&] { return design.GetSystemLengthText(); }, " mm")},
        {"Wavelength", ValueText([&] { return design.GetPrimaryWavelengthText(); }, "")},
        {"Fields", std::to_string(design.Fields.Count())},
    };
    preview = std::move(p);
    return true;
}
