#include "DriveFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TDriveFolder TDriveFolder::Create()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/viron-drive-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the drive below " + pattern);
    TDriveFolder folder;
    folder.root_ = fs::canonical(pattern).string() + "/";
    // The program folder itself is left to the program, which fills a new one.
    for (const char* sub : {"saves", "user/config", "user/cache", "user/data", "user/runtime", "user/tmp"})
        fs::create_directories(folder.root_ + sub);
    fs::permissions(folder.root_ + "user/runtime", fs::perms::owner_all, fs::perm_options::replace);
    return folder;
}

void TDriveFolder::EnterEnvironment() const
{
    // The X server of the user's session checks the cookie of the user's home.
    const char* home = std::getenv("HOME");
    if (!std::getenv("XAUTHORITY") && home && fs::exists(std::string(home) + "/.Xauthority"))
        setenv("XAUTHORITY", (std::string(home) + "/.Xauthority").c_str(), 1);
    const std::string user = root_ + "user/";
    setenv("HOME", user.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (user + "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (user + "cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (user + "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (user + "runtime").c_str(), 1);
    setenv("TMPDIR", (user + "tmp").c_str(), 1);
    unsetenv("VIRON_HOME");
    // No print server and no desktop bus (whose portals open files and
    // programs): a print job or a portal would reach beyond the folder.
    setenv("CUPS_SERVER", (user + "no-print-server").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + user + "no-session-bus").c_str(), 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + user + "no-system-bus").c_str(), 1);
    // The browser window's engine looks up no host and keeps its log short.
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--host-resolver-rules=MAP * ~NOTFOUND --log-level=3", 1);
    if (chdir(root_.c_str()) != 0) throw std::runtime_error("cannot enter " + root_);
}

void TDriveFolder::Remove() const
{
    std::error_code ec;
    fs::remove_all(root_, ec);
}

namespace {

template <class Keep>
std::vector<std::string> EntriesBelow(const std::string& folder, Keep keep)
{
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (keep(*it)) found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::vector<std::string> FilesBelow(const std::string& folder)
{
    return EntriesBelow(folder, [](const fs::directory_entry& e) { return e.is_regular_file(); });
}

std::vector<std::string> FoldersBelow(const std::string& folder)
{
    std::vector<std::string> found = EntriesBelow(folder, [](const fs::directory_entry& e) { return e.is_directory(); });
    found.insert(found.begin(), folder);
    return found;
}
