/*
 * Splits the wanted name at its extension, adds the date and time to the front part and then
 * counts up until no file or folder has the name. The additions go before the extension, so the
 * file type stays the same.
 */
#include "app/UniqueFileName.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/UiServices.h"

namespace {

bool FileExists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::exists(name, ec);
}

// Position of the extension's "." in the name part, or npos.
size_t ExtensionStart(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    const size_t slash = fileName.find_last_of("/\\");
    // A dot in a folder's name starts no extension: in "a.b/macro" the dot at 1 lies before the
    // slash at 3.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
    return dot;
}

std::string LocalTimeText(const char* format)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(Ui().Now());
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &local);
    return buf;
}

}  // namespace

std::string MakeUniqueFileName(const std::string& fileName, bool addDate, bool addTime)
{
    const size_t dot = ExtensionStart(fileName);
    std::string base = fileName.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : fileName.substr(dot);
    if (addDate) base += "_" + LocalTimeText("%Y-%m-%d");
    if (addTime) base += "_" + LocalTimeText("%H%M");
    std::string candidate = base + ext;
    // The number is added to base and not to the last try, so "a.zor" is followed by "a_1.zor" and
    // then "a_2.zor".
    for (int n = 1; FileExists(candidate); ++n) candidate = base + "_" + std::to_string(n) + ext;
    return candidate;
}
