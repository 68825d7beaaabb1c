/*
 * Replaces a file's contents through a temporary sibling and a rename, and falls back to writing
 * the target in place when the sibling cannot be created or renamed.
 */
#include "config/WholeFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TWholeFileResult WriteTo(const fs::path& path, std::string_view data)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return TWholeFileResult::CannotCreate;
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so a full disk may show up only here; fail() is therefore asked
    // after it, not before.
    f.close();
    return f.fail() ? TWholeFileResult::WriteFailed : TWholeFileResult::Written;
}

}  // namespace

TWholeFileResult WriteWholeFile(const std::string& fileName, std::string_view data)
{
    std::error_code ec;
    fs::path target = fileName;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::canonical(target, ec);
        if (ec) return TWholeFileResult::CannotCreate;  // a dangling link
    }
    const bool existed = fs::exists(target, ec);
    // Renaming over a file the user made read-only would replace it anyway.
    if (existed && access(target.c_str(), W_OK) != 0) return TWholeFileResult::CannotCreate;
    fs::path sibling = target;
    sibling += ".tmp" + std::to_string(getpid());
    const TWholeFileResult viaSibling = WriteTo(sibling, data);
    if (viaSibling == TWholeFileResult::Written) {
        if (existed) fs::permissions(sibling, fs::status(target, ec).permissions(), ec);
        fs::rename(sibling, target, ec);
        if (!ec) return TWholeFileResult::Written;
    }
    fs::remove(sibling, ec);
    // A sibling that was created but not fully written ends the attempt, with the old target
    // untouched. The in-place write, which truncates the target, is left for a sibling that could
    // not be created or renamed.
    if (viaSibling == TWholeFileResult::WriteFailed) return viaSibling;
    return WriteTo(target, data);
}
