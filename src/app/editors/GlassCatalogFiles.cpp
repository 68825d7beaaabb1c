/*
 * Finds the glass catalog files of one format in a folder and reads them with that format's
 * reader. The filter number selects both the extension to list and the reader to call, so a file
 * must be read with the filter it was listed under.
 */
#include "app/editors/GlassCatalogFiles.h"

#include <algorithm>
#include <filesystem>

#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/formats/GlassCatalogFile.h"

namespace fs = std::filesystem;

const std::array<const char*, 3> GlassFilterTexts = {"VIRON *.gls", "ZEMAX *.agf", "OpTaliX *.asc"};

namespace {

// The filter's pattern from its first "*": the extension, lower case.
std::string FilterExtension(int filter)
{
    // A filter outside the table throws here; a negative one becomes a huge index and throws too.
    const std::string text = GlassFilterTexts.at(static_cast<size_t>(filter));
    // "ZEMAX *.agf" gives ".agf", with the dot, as extension() returns it.
    return LowerCase(text.substr(text.find('*') + 1));
}

// In the order of GlassFilterTexts.
bool (*const Readers[])(TGlassObj&, const std::string&) = {LoadCatalog, LoadAgfCatalog, LoadAscCatalog};

}  // namespace

std::vector<std::string> ListGlassCatalogs(const std::string& folder, int filter)
{
    std::vector<std::string> names;
    const std::string ext = FilterExtension(filter);
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && LowerCase(entry.path().extension().string()) == ext)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
    return names;
}

bool ReadGlassCatalog(int filter, TGlassObj& set, const std::string& fileName)
{
    return Readers[filter](set, fileName);
}
