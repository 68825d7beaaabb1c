/*
 * Checks the type before the permission, since X_OK alone also holds for searchable directories.
 */
#include "base/ExecutableFile.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

bool IsExecutableFile(const std::string& fileName)
{
    std::error_code ec;
    return !fileName.empty() && std::filesystem::is_regular_file(fileName, ec) &&
           access(fileName.c_str(), X_OK) == 0;
}
