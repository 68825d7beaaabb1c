/*
 * Locates test data from paths fixed at compile time, makes temporary folders and reads or writes
 * whole files as raw bytes. Folder paths are returned with a closing "/", so callers append a file
 * name directly. Each temporary folder is recorded in one process-wide list, whose destructor
 * deletes them at normal exit.
 */
#include "support/TestData.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders MakeTempFolder made, removed when the test program ends (by
// the process that made them, not by a child that was forked off).
class TTempFolders {
public:
    void Add(const std::string& folder)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        folders_.push_back(folder);
    }
    ~TTempFolders()
    {
        if (getpid() != owner_) return;
        std::error_code ec;
        // A test's folder may be gone already, which is no error here; ec keeps filesystem
        // failures from throwing out of the destructor.
        for (const std::string& f : folders_) fs::remove_all(f, ec);
    }

private:
    std::mutex mutex_;
    std::vector<std::string> folders_;
    const pid_t owner_ = getpid();
};

TTempFolders& TempFolders()
{
    // Built at the first call, so owner_ is the process that first asked for a folder.
    static TTempFolders folders;
    return folders;
}

}  // namespace

std::string TestDataDir() { return std::string(VIRON_TEST_DATA_DIR) + "/"; }

std::string SourceTreeDir() { return std::string(VIRON_SOURCE_DIR) + "/"; }

std::string SharedDir()
{
    std::error_code ec;
    // Resolves a path that need not exist; the folder counts as present only if it holds "data" or
    // "testdata".
    const fs::path p = fs::weakly_canonical(VIRON_SHARED_DIR, ec);
    if (ec || !(fs::is_directory(p / "data", ec) || fs::is_directory(p / "testdata", ec))) return {};
    return p.string() + "/";
}

std::string SharedReferenceWith(const std::string& marker)
{
    const std::string root = SharedDir();
    if (root.empty()) return {};
    std::error_code ec;
    // A failed step sets ec and ends the search, giving "". Directory order is unspecified, so
    // marker should occur in one file only.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".md") continue;
        std::ifstream f(it->path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        if (text.find(marker) != std::string::npos) return it->path().string();
    }
    return {};
}

std::string MakeTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "viron-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the real name, without the
    // closing "/".
    if (!mkdtemp(pattern.data())) std::abort();
    TempFolders().Add(pattern);
    return pattern + "/";
}

std::string ReadFileText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces existing content; the temporary stream closes at the end of the statement, so the file
// can be read back at once.
void WriteFileText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
