/*
 * Picks the folder that holds the program's settings and data, fills it with shipped files it
 * lacks, and keeps the result together with the command line in one file-wide record.
 * InitProgramEnvironment gathers the inputs from the running process and passes them to
 * ResolveProgramFolder, which chooses, creates and seeds the folder without reading the
 * environment itself. The getters only read the record, so the folder is an empty string until
 * InitProgramEnvironment has succeeded or SetProgramFolder was called.
 */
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
    // back() is undefined on an empty string, so emptiness is tested first.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool IsWritableFolder(const fs::path& p)
{
    // With an error code is_directory returns false instead of throwing, so a missing path simply
    // counts as not writable.
    std::error_code ec;
    return fs::is_directory(p, ec) && access(p.c_str(), W_OK) == 0;
}

// Copies the shipped data folders and data files (theme, sounds) that the
// target lacks, at any depth; programs that lie among them stay where they
// are. A file the target has is never copied over, and one entry that
// cannot be copied does not keep the others back.
void SeedFrom(const fs::path& shipped, const fs::path& target)
{
    // ec belongs to the walk and ends it; entryEc is fresh for each entry, so a failed copy leaves
    // the loop running.
    std::error_code ec;
    fs::recursive_directory_iterator it(
        shipped, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        // With shipped /usr/share/viron and target /home/u/v, the entry /usr/share/viron/a/b.wav
        // goes to /home/u/v/a/b.wav.
        const fs::path to = target / it->path().lexically_relative(shipped);
        // create_directories also returns false for a folder that is already there, so
        // is_directory has the last word on whether the walk goes in.
        if (it->is_directory(entryEc)) {
            // The target itself, where it lies among the shipped data, is not
            // copied into itself; where the target has a file of a shipped
            // folder's name, the file stays and nothing goes into it.
            if (fs::equivalent(it->path(), target, entryEc) ||
                (!fs::create_directories(to, entryEc) && !fs::is_directory(to, entryEc)))
                it.disable_recursion_pending();
            continue;
        }
        // Depth 0 is the top of the shipped folder, where the executable itself lies when its own
        // folder serves as the shipped data. Files with the owner's execute bit are skipped only
        // there; deeper ones are copied.
        const bool program = (it->status(entryEc).permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (!it->is_regular_file(entryEc) || (program && it.depth() == 0)) continue;
        fs::copy_file(it->path(), to, fs::copy_options::skip_existing, entryEc);
    }
}

// The last choice. An empty result with error set tells ResolveProgramFolder that nothing was
// found.
std::string UserFolder(const TFolderChoice& choice, std::string& error)
{
    if (choice.UserHome.empty()) {
        error = "Cannot find a writable program folder: set VIRON_HOME or use --home DIR";
        return {};
    }
    return (fs::path(choice.UserHome) / ".local/share/viron").string();
}

std::string ChosenFolder(const TFolderChoice& choice, std::string& error)
{
    if (!choice.HomeSwitch.empty()) return choice.HomeSwitch;
    if (!choice.EnvHome.empty()) return choice.EnvHome;
    // A build tree is passed over even when it is writable, so a program run from there uses the
    // user's folder.
    if (choice.ExeFolderWritable && !choice.ExeInBuildTree) return choice.ExeFolder;
    return UserFolder(choice, error);
}

bool SameFolder(const std::string& a, const std::string& b)
{
    // equivalent compares the folders on disk, not their spelling, so a link to a folder equals
    // the folder itself. An error counts as different.
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

std::string Variable(const char* name)
{
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // thus both fall through to the next choice.
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

std::string ResolveProgramFolder(const TFolderChoice& choice, std::string& error)
{
    const std::string folder = ChosenFolder(choice, error);
    if (folder.empty()) return {};
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        error = "Program folder " + folder + " is not a folder";
        return {};
    }
    fs::create_directories(folder, ec);
    // The error code is tested, not the return value, because create_directories returns false for
    // a folder that already exists.
    if (ec) {
        error = "Cannot create the program folder " + folder + ": " + ec.message();
        return {};
    }
    // Seeding comes after the folder is made, since SameFolder can only recognise folders that
    // exist.
    if (!choice.ShippedData.empty() && !SameFolder(folder, choice.ShippedData))
        SeedFrom(choice.ShippedData, folder);
    // A relative --home is resolved against the current directory here, so a later change of
    // directory does not move the folder: "x/../data" run in /home/u becomes "/home/u/data/".
    return WithSlash(fs::absolute(folder, ec).lexically_normal().string());
}

std::string ShippedDataFolder(const std::string& exeFolder)
{
    std::error_code ec;
    // "/usr/bin" leads to "/usr/share/viron". The folder must come without a trailing "/", or
    // parent_path would only strip the slash.
    const fs::path share = fs::path(exeFolder).parent_path() / "share/viron";
    return fs::is_directory(share, ec) ? share.string() : exeFolder;
}

bool IsBuildTreeFolder(const std::string& exeFolder)
{
    std::error_code ec;
    const fs::path exe(exeFolder);
    return fs::exists(exe / "CMakeCache.txt", ec) || fs::exists(exe.parent_path() / "CMakeCache.txt", ec);
}

bool InitProgramEnvironment(const std::string& homeOption, std::vector<std::string> params, std::string& error)
{
    std::error_code ec;
    // The kernel's link names the running executable however it was started. If it cannot be read,
    // the path is empty and GetProgramBaseName falls back to "viron".
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    Env.ProgramFile = exe.string();
    Env.Params = std::move(params);

    TFolderChoice choice;
    choice.HomeSwitch = homeOption;
    choice.EnvHome = Variable("VIRON_HOME");
    choice.ExeFolder = exe.parent_path().string();
    choice.ExeFolderWritable = IsWritableFolder(exe.parent_path());
    choice.ExeInBuildTree = IsBuildTreeFolder(choice.ExeFolder);
    choice.ShippedData = ShippedDataFolder(choice.ExeFolder);
    choice.UserHome = Variable("HOME");

    const std::string folder = ResolveProgramFolder(choice, error);
    // On failure the earlier ProgramFolder stays, though ProgramFile and Params have already been
    // replaced.
    if (folder.empty()) return false;
    Env.ProgramFolder = folder;
    return true;
}

// Takes the folder as given: it is neither created, seeded nor made absolute.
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
