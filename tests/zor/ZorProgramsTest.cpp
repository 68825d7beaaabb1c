// The macros in tests/data/zor with the output memo they must give (the
// .out file beside each .zor): statements, exceptions, strings, arrays,
// records, sets, recursion, var parameters, the run-time library, run-time
// and compile errors (an event handler of the wrong parameter list among them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ZorRunSupport.h"
#include "support/TestData.h"
#include "zor/ZorForms.h"

namespace {

std::string ReadText(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(ZorPrograms, EachFixtureGivesItsOutput)
{
    const std::filesystem::path folder = TestDataDir() + "zor";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".zor") continue;
        ++count;
        const std::filesystem::path expected = std::filesystem::path(entry.path()).replace_extension(".out");
        TZorTestConsole console;
        // The class libraries as the console has them (without its widgets).
        ZorRegisterClassLibraries(console.Engine.Registry());
        const std::vector<std::string> actual = console.Run(ReadText(entry.path()));
        // ZOR_WRITE_FIXTURES=1 writes the missing .out files (to be read before they are committed).
        if (!std::filesystem::exists(expected) && std::getenv("ZOR_WRITE_FIXTURES")) std::ofstream(expected) << Join(actual);
        ASSERT_TRUE(std::filesystem::exists(expected)) << expected << " missing; the output is:\n" << Join(actual);
        EXPECT_EQ(Join(actual), ReadText(expected)) << entry.path().filename();
    }
    EXPECT_GT(count, 10);
}

}  // namespace
