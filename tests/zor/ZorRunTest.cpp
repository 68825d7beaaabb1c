/*
 * Runs two tiny macros from source text to output lines, as a first check that compiling, running
 * and writing work together.
 */
#include <gtest/gtest.h>

#include "ZorRunSupport.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ZorRun, TheTemplateCompilesAndRuns)
{
    TZorTestConsole console;
    EXPECT_EQ(console.Run("Program Test;\nBegin\nEnd."), (Lines{"Succesfully compiled", "Successfully executed"}));
}

TEST(ZorRun, Smoke)
{
    TZorTestConsole console;
    // Both bounds of the loop count: 1 + 2 + ... + 10 = 55.
    EXPECT_EQ(console.Written("var i, s: Integer; begin s := 0; for i := 1 to 10 do s := s + i; WriteLn(IntToStr(s)) end."),
              (Lines{"55"}));
}

}  // namespace
