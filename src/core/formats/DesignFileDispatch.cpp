// Loading and saving a design by the extension of its file.
#include <filesystem>
#include <fstream>

#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeVWriter.h"
#include "core/formats/DsgFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"

namespace fs = std::filesystem;

namespace {

struct TDesignFormat {
    const char* Ext;
    void (*Load)(TDsgDataObj&, const std::string&);  // null: not readable
    void (*Save)(const TDsgDataObj&, const std::string&);
};

const TDesignFormat Formats[] = {
    {OtxExt, [](TDsgDataObj& d, const std::string& f) { ReadOtx(d, f, ""); }, SaveOtx},
    {DsgExt, [](TDsgDataObj& d, const std::string& f) { ReadDsg(d, f, ""); }, SaveDsg},
    {ZmxExt, [](TDsgDataObj& d, const std::string& f) { ReadZmx(d, f, ""); }, SaveZmx},
    // Written for CODE V, never read back: opening one must not pass the
    // current design off as the file's.
    {SeqExt, nullptr, SaveSeq},
    {LenExt, ReadLen, SaveLen},
};

const TDesignFormat* FindFormat(const std::string& ext)
{
    for (const TDesignFormat& f : Formats)
        if (ext == f.Ext) return &f;
    return nullptr;
}

std::string ExtensionOf(const std::string& fileName) { return LowerCase(fs::path(fileName).extension().string()); }

const TDesignFormat* FormatOf(const std::string& fileName, std::string& ext)
{
    ext = ExtensionOf(fileName);
    const TDesignFormat* format = FindFormat(ext);
    if (!format) ShowError("Unknown design file format " + ext + "!");
    return format;
}

}  // namespace

bool TDsgDataObj::LoadFromFile(const std::string& fileName)
{
    std::error_code ec;
    if (!fs::exists(fileName, ec)) return false;
    const fs::path folder = fs::path(fileName).parent_path();
    FilePath = folder.empty() ? std::string() : folder.string() + "/";
    std::string ext;
    const TDesignFormat* format = FormatOf(fileName, ext);
    if (!format) return false;
    if (!format->Load) {
        ShowError("Design files " + ext + " can be written but not read!");
        return false;
    }
    // A folder, or a file that cannot be opened, leaves the design as it is:
    // success would pass the old design off as the file's.
    if (!fs::is_regular_file(fileName, ec) || !std::ifstream(fileName, std::ios::binary)) {
        ShowError("Cannot read design file " + fileName + "!");
        return false;
    }
    format->Load(*this, fileName);
    return true;
}

bool TDsgDataObj::CanSaveToFile(const std::string& fileName) { return FindFormat(ExtensionOf(fileName)) != nullptr; }

void TDsgDataObj::SaveToFile(const std::string& fileName) const
{
    std::string ext;
    if (const TDesignFormat* format = FormatOf(fileName, ext)) format->Save(*this, fileName);
}
