#include "base/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

TProgramEnvironment Env;

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool IsWritableFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec) && access(p.c_str(), W_OK) == 0;
}

// Copies the data folders that ship beside the executable into a new
// per-user folder (the executable and other loose files stay behind).
// Copies the data folders and data files (theme, sounds) that ship beside
// the executable; programs themselves stay where they are.
void SeedFrom(const fs::path& installed, const fs::path& target)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(installed, ec)) {
        const bool folder = entry.is_directory(ec);
        const bool program = entry.is_regular_file(ec) &&
                             (entry.status(ec).permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (!folder && (program || !entry.is_regular_file(ec))) continue;
        fs::copy(entry.path(), target / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    }
}

std::string UserFolder(const TFolderChoice& choice, std::string& error)
{
    if (choice.UserHome.empty()) {
        error = "Cannot find a writable program folder: set VIRON_HOME or use --home=DIR";
        return {};
    }
    const fs::path user = fs::path(choice.UserHome) / ".local/share/viron";
    std::error_code ec;
    const bool fresh = !fs::exists(user, ec);
    fs::create_directories(user, ec);
    if (ec) {
        error = "Cannot create the program folder " + user.string() + ": " + ec.message();
        return {};
    }
    if (fresh && !choice.ExeFolder.empty()) SeedFrom(choice.ExeFolder, user);
    return user.string();
}

std::string ChosenFolder(const TFolderChoice& choice, std::string& error)
{
    if (!choice.HomeSwitch.empty()) return choice.HomeSwitch;
    if (!choice.EnvHome.empty()) return choice.EnvHome;
    if (choice.ExeFolderWritable) return choice.ExeFolder;
    return UserFolder(choice, error);
}

std::string Variable(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

std::string ResolveProgramFolder(const TFolderChoice& choice, std::string& error)
{
    const std::string folder = ChosenFolder(choice, error);
    if (folder.empty()) return {};
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        error = "Program folder " + folder + " is not a folder";
        return {};
    }
    return WithSlash(fs::absolute(folder, ec).lexically_normal().string());
}

bool InitProgramEnvironment(int argc, char** argv, std::string& error)
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argc > 0) exe = fs::absolute(argv[0], ec);
    Env.ProgramFile = exe.string();

    TFolderChoice choice;
    Env.Params.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--home=", 0) == 0)
            choice.HomeSwitch = arg.substr(7);
        else
            Env.Params.push_back(arg);
    }
    choice.EnvHome = Variable("VIRON_HOME");
    choice.ExeFolder = exe.parent_path().string();
    choice.ExeFolderWritable = IsWritableFolder(exe.parent_path());
    choice.UserHome = Variable("HOME");

    const std::string folder = ResolveProgramFolder(choice, error);
    if (folder.empty()) return false;
    Env.ProgramFolder = folder;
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
