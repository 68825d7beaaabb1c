#include "support/TestData.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string TestDataDir() { return std::string(VIRON_TEST_DATA_DIR) + "/"; }

std::string SourceTreeDir() { return std::string(VIRON_SOURCE_DIR) + "/"; }

std::string SharedDir()
{
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(VIRON_SHARED_DIR, ec);
    if (ec || !(fs::is_directory(p / "data", ec) || fs::is_directory(p / "testdata", ec))) return {};
    return p.string() + "/";
}

std::string SharedReferenceWith(const std::string& marker)
{
    const std::string root = SharedDir();
    if (root.empty()) return {};
    std::error_code ec;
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
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
}

std::string ReadFileText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteFileText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
