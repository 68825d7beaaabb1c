/*
 * Makes the user's own folder below the system's temporary folder, or accepts an existing one if
 * it passes the checks, and returns its path ending with "/".
 */
#include "base/UserTempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/Exceptions.h"

std::string GetUserTempFolder()
{
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    const std::string folder = (base / ("viron-" + std::to_string(getuid()))).string();
    // EEXIST is expected from the second call on.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw EInOutError("Cannot create the temporary folder " + folder + ": " + std::strerror(errno));
    // lstat: a link put in its place must not lead the files elsewhere.
    struct stat st {};
    // A folder open to others is refused, not narrowed: mode 0750 leaves 050 and raises.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw EInOutError("The temporary folder " + folder + " is not a private folder of this user!");
    return folder + "/";
}
