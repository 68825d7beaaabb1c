#include "support/TestData.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string TestDataDir() { return std::string(VIRON_TEST_DATA_DIR) + "/"; }

std::string SharedDir()
{
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(VIRON_SHARED_DIR, ec);
    if (ec || !(fs::is_directory(p / "data", ec) || fs::is_directory(p / "testdata", ec))) return {};
    return p.string() + "/";
}

std::string MakeTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "viron-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
}
