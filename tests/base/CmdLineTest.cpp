/*
 * Checks how the design file is found among the parameters, first with lists passed in directly,
 * then through the overload that reads the program's own command line. The result says whether one
 * was found; the name comes back by reference.
 */
#include "base/CmdLine.h"

#include <gtest/gtest.h>

#include "base/ProgramFolder.h"

TEST(GetCmdLineDesignFile, DesignSwitchOrSingleDesignFile)
{
    using P = std::vector<std::string>;
    const struct {
        P Params;
        bool Found;
        const char* Name;
    } cases[] = {
        {{"C:\\Optics\\Newton.DSG"}, true, "C:\\Optics\\Newton.DSG"},
        {{"-x", "Design=C:\\A.DSG"}, true, "C:\\A.DSG"},       // name kept as typed
        {{"DESIGN= /tmp/My Lens.dsg "}, true, "/tmp/My Lens.dsg"},
        {{"a", "design=/x.zmx", "design=/y.zmx"}, true, "/x.zmx"},  // the first one
        {{"xdesign=f.len"}, true, "xf.len"},                   // text in front stays
        {{"a.dsg", "b.dsg"}, false, ""},
        // One file without a switch, as "Open with" passes it: the design.
        {{"/home/me/Linse-Größe.zmx"}, true, "/home/me/Linse-Größe.zmx"},
        {{"readme.txt"}, true, "readme.txt"},
        {{"-x"}, false, ""},
        {{"-dsg"}, true, "-dsg"},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        // The old text shows that a failed search empties the name as well: for {"a.dsg", "b.dsg"}
        // the result is false and name is "".
        std::string name = "stale";
        EXPECT_EQ(GetCmdLineDesignFile(c.Params, name), c.Found) << c.Name;
        EXPECT_EQ(name, c.Name);
    }
}

TEST(GetCmdLineDesignFile, ReadsTheProgramCommandLine)
{
    // The command line is shared by the whole test program, so the old one is put back at the end.
    const std::vector<std::string> saved = CommandLineParams();
    SetCommandLineParams({"design=/d/x.dsg"});
    std::string name;
    EXPECT_TRUE(GetCmdLineDesignFile(name));
    EXPECT_EQ(name, "/d/x.dsg");
    SetCommandLineParams(saved);
}
