/*
 * Feeds argument lists to ParseCmdLineOptions and checks how they split into home folder, help
 * flag, remaining parameters and error text, then checks that the usage text mentions the options.
 */
#include "base/CmdLineOptions.h"

#include <gtest/gtest.h>

TEST(CmdLineOptions, HomeInBothFormsHelpAndTheOtherParameters)
{
    using P = std::vector<std::string>;
    // Arguments the parser does not know, such as "-x", stay in Params in their order. A missing
    // or empty folder is reported through Error and leaves Home empty.
    const struct {
        P Args;
        const char* Home;
        bool Help;
        P Params;
        const char* Error;
    } cases[] = {
        {{"--home", "/d/v", "lens.dsg"}, "/d/v", false, {"lens.dsg"}, ""},
        {{"lens.dsg", "--home=/d/v"}, "/d/v", false, {"lens.dsg"}, ""},
        {{"--home", "/a", "--home=/b"}, "/b", false, {}, ""},  // the last one
        {{"--help"}, "", true, {}, ""},
        {{"-x", "-h"}, "", true, {"-x"}, ""},
        {{"design=/d/a b.dsg", "-x"}, "", false, {"design=/d/a b.dsg", "-x"}, ""},
        {{"--home"}, "", false, {}, "--home needs a folder: --home DIR"},
        {{"--home="}, "", false, {}, "--home needs a folder: --home DIR"},
        {{}, "", false, {}, ""},
    };
    for (const auto& c : cases) {
        const TCmdLineOptions o = ParseCmdLineOptions(c.Args);
        // The first argument labels a failure. The empty list needs a label of its own, since
        // front() on an empty vector is undefined.
        const std::string at = c.Args.empty() ? "(none)" : c.Args.front();
        EXPECT_EQ(o.Home, c.Home) << at;
        EXPECT_EQ(o.Help, c.Help) << at;
        EXPECT_EQ(o.Params, c.Params) << at;
        EXPECT_EQ(o.Error, c.Error) << at;
    }
}

TEST(CmdLineOptions, UsageNamesEveryOption)
{
    const std::string usage = CmdLineUsage("viron");
    EXPECT_EQ(usage.rfind("Usage: viron [--home DIR] [DESIGN-FILE]\n", 0), 0u);
    for (const char* option : {"--home DIR, --home=DIR", "design=FILE", "--help", "VIRON_HOME", "~/.local/share/viron"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
