/*
 * Checks how further windows of one kind get distinct component names.
 */
#include "app/InstanceNames.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The whole text after the first underscore must be a number: Frm_x_2 leaves x_2, so the result is
// 1.
TEST(NextInstanceNumber, NumberAfterTheFirstUnderscorePlusOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FrmDetailSD", "1"},  {"FrmDetailSD_1", "2"}, {"FrmDetailSD_9", "10"}, {"Frm_x_2", "1"},
        {"FrmDetailSD_", "1"}, {"Frm_12a", "1"},        {"", "1"},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(NextInstanceNumber(name), number) << name;
}

TEST(UniqueComponentName, FirstFreeSuffix)
{
    std::set<std::string> used;
    // Captures used by reference, so each new assignment below changes what counts as taken.
    const auto inUse = [&](const std::string& n) { return used.count(n) > 0; };
    EXPECT_EQ(UniqueComponentName("FrmDetailSD", inUse), "FrmDetailSD");
    used = {"FrmDetailSD", "FrmDetailSD_1"};
    EXPECT_EQ(UniqueComponentName("FrmDetailSD", inUse), "FrmDetailSD_2");
    used = {"FrmDetailSD", "FrmDetailSD_2"};  // window 1 was closed meanwhile
    EXPECT_EQ(UniqueComponentName("FrmDetailSD", inUse), "FrmDetailSD_1");
}

}  // namespace
