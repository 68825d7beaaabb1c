#include "app/DesignFileOps.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/MainCaption.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/WholeFile.h"
#include "core/DsgDataObj.h"
#include "optics/DesignFiles.h"

namespace fs = std::filesystem;

namespace {

// The file a save replaces: the target of a link, not the link.
fs::path SaveTarget(const std::string& fileName)
{
    std::error_code ec;
    const fs::path target = fs::absolute(fileName, ec);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec) return resolved;
    }
    return target;
}

void CannotSave(const std::string& fileName, const std::string& reason)
{
    ShowError("Cannot save " + BareFileName(fileName) + "!\r" + reason + "\rThe file on disk is left as it was.");
}

}  // namespace

bool ReadDesignFile(TDsgDataObj& design, const std::string& fileName)
{
    std::error_code ec;
    if (!fs::exists(fileName, ec)) {
        ShowError("File " + BareFileName(fileName) + " not found!");
        return false;
    }
    if (fs::is_directory(fileName, ec)) {
        ShowError("Cannot read design file " + fileName + "!");
        return false;
    }
    TDsgDataObj read;
    bool tripped = false;
    try {
        // The reader has told the user why when it gives up.
        if (!read.LoadFromFile(fileName)) return false;
    } catch (const EAbort&) {
        return false;
    } catch (const EInOutError& e) {
        ShowError(e.what());
        return false;
    } catch (const EConvertError& e) {
        ShowError(e.what());
        return false;
    } catch (const std::exception&) {
        // Text that is no design can trip a reader anywhere.
        tripped = true;
    }
    // A design has an object and an image surface at least.
    if (tripped || read.GetSurfaceCount() < 2) {
        ShowError("File " + BareFileName(fileName) + " holds no design!");
        return false;
    }
    try {
        CompleteDesignOptics(read);
    } catch (const std::exception& e) {
        // The design is read; only its derived values are missing.
        ShowError(e.what());
    }
    design.Assign(read);
    return true;
}

void SaveDesignToFile(const TDsgDataObj& design, const std::string& fileName) { design.SaveToFile(fileName); }

bool WriteDesignFile(const TDsgDataObj& design, const std::string& fileName, const TDesignWriter& write)
{
    const fs::path target = SaveTarget(fileName);
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        CannotSave(fileName, "It is a folder.");
        return false;
    }
    if (fs::exists(target, ec) && access(target.c_str(), W_OK) != 0) {
        CannotSave(fileName, "The file is write-protected.");
        return false;
    }
    try {
        // A writer that knows no such extension has said so and written nothing.
        return SaveFileThrough(target.string(), [&](const std::string& part) { write(design, part); });
    } catch (const std::exception& e) {
        CannotSave(fileName, e.what());
        return false;
    }
}

void AppendDesignSurfaces(TDsgDataObj& design, const TDsgDataObj& source, int insertAt, bool ignoreObject)
{
    const int last = source.GetSurfaceCount() - 2;
    for (int i = last; i >= (ignoreObject ? 1 : 0); --i) {
        auto surface = std::make_unique<TSurfDataObj>();
        surface->Assign(*source.Surfaces.GetItem(i));
        surface->Stop = 0;
        design.Surfaces.Insert(insertAt, std::move(surface));
    }
    design.Surfaces.Renumber();
    // The surfaces came with the indices of the other design's wavelengths.
    design.UpdateRefractiveIndices();
    CompleteDesignOptics(design);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& ext)
{
    const size_t name = fileName.find_last_of("/\\");
    const size_t dot = fileName.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (name == std::string::npos || dot > name);
    return (hasExt ? fileName.substr(0, dot) : fileName) + ext;
}
