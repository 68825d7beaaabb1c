/*
 * Determines the program file, the working folder and the remaining command-line arguments, and
 * keeps them in one record that the getters read. InitProgramEnvironment must find the executable
 * before it resolves the folder, because the search may fall back on the executable's directory.
 */
#include "optics/common/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

TProgramEnvironment Env;

std::string WithSlash(std::string folder)
{
    // "/a" becomes "/a/", "/a/" stays as it is, and an empty name becomes "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool IsWritableFolder(const fs::path& p)
{
    std::error_code ec;
    // With the error code a missing path gives false instead of an exception.
    return fs::is_directory(p, ec) && access(p.c_str(), W_OK) == 0;
}

// Copies what ships beside the executable into a new per-user folder.
void SeedFrom(const fs::path& installed, const fs::path& target)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(installed, ec)) {
        // Plain files beside the executable, the program itself included, are not copied.
        if (!entry.is_directory()) continue;
        fs::copy(entry.path(), target / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    }
}

std::string ResolveFolder(const std::string& homeSwitch, std::string& error)
{
    // The order is the rule: switch, environment variable, writable executable folder, per-user
    // folder. An empty result means failure, with the reason in error.
    if (!homeSwitch.empty()) return homeSwitch;
    if (const char* env = std::getenv("VIRON_HOME"); env && *env) return env;

    const fs::path exeDir = fs::path(Env.ProgramFile).parent_path();
    if (IsWritableFolder(exeDir)) return exeDir.string();

    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        error = "Cannot find a writable program folder: set VIRON_HOME or use --home=DIR";
        return {};
    }
    const fs::path user = fs::path(home) / ".local/share/viron";
    std::error_code ec;
    // Must be asked before create_directories, after which the folder exists in either case; later
    // runs then skip the seeding.
    const bool fresh = !fs::exists(user, ec);
    fs::create_directories(user, ec);
    if (ec) {
        error = "Cannot create the program folder " + user.string() + ": " + ec.message();
        return {};
    }
    if (fresh) SeedFrom(exeDir, user);
    return user.string();
}

}  // namespace

bool InitProgramEnvironment(int argc, char** argv, std::string& error)
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argc > 0) exe = fs::absolute(argv[0], ec);
    Env.ProgramFile = exe.string();

    std::string homeSwitch;
    Env.Params.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Position 0 makes this a prefix test, and 7 is the length of the prefix. The last such
        // switch wins; an empty one counts as not given.
        if (arg.rfind("--home=", 0) == 0)
            homeSwitch = arg.substr(7);
        else
            Env.Params.push_back(arg);
    }

    const std::string folder = ResolveFolder(homeSwitch, error);
    if (folder.empty()) return false;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        error = "Program folder " + folder + " is not a folder";
        return false;
    }
    // Made absolute so that a later change of the working directory does not move the folder.
    Env.ProgramFolder = WithSlash(fs::absolute(folder, ec).string());
    return true;
}

void SetProgramFolder(const std::string& folder) { Env.ProgramFolder = WithSlash(folder); }
void SetCommandLineParams(std::vector<std::string> params) { Env.Params = std::move(params); }

std::string GetProgramFolder() { return Env.ProgramFolder; }
std::string GetProgramFileName() { return Env.ProgramFile; }
std::string GetProgramBaseName()
{
    const std::string stem = fs::path(Env.ProgramFile).stem().string();
    return stem.empty() ? "viron" : stem;
}
const std::vector<std::string>& CommandLineParams() { return Env.Params; }
