// The refresh messages as routing data: which classes a number reaches,
// what the Optical Explorer posts, and the descriptors' numbers.
#include <gtest/gtest.h>

#include <set>

#include "analysis/frame/RefreshRouting.h"
#include "analysis/frame/WindowDescriptor.h"

namespace {

TEST(RefreshRouting, ANumberReachesOnlyItsClasses)
{
    // The comparison is of vectors, so the order of the classes is checked as well as their names.
    EXPECT_EQ(ClassesAnswering(WmUser + 0x08),
              (std::vector<std::string>{"TFrmDetailSD", "TFrmMultiSD", "TFrmMatrixSD", "TFrmFullFieldSD", "TFrmTangRA",
                                        "TFrmSagRA", "TFrmFansRA", "TFrmTangWF", "TFrmSagWF", "TFrmFansWF"}));
    // The plain numbers are offsets from WmUser too. With WM_USER at 1024, 1054 is offset 0x1E and
    // 1037 is 0x0D.
    EXPECT_EQ(ClassesAnswering(1054), (std::vector<std::string>{"TFrmGeomSurfPSF", "TFrmGeomMTF"}));
    EXPECT_EQ(ClassesAnswering(1037), (std::vector<std::string>{"TFrmCombPlot"}));
    EXPECT_TRUE(ClassesAnswering(WmUser + 0x07).empty());
    EXPECT_TRUE(ClassesAnswering(WmUser + 0x3F).empty());  // the wizard's message is no refresh
    struct TCase {
        const char* Class;
        int Message;
    };
    // A class that answers no refresh message gives 0.
    const TCase cases[] = {{"TFrmSphAberr", 1025}, {"TFrmSSvsFocus", 1039}, {"TFrmSSvsWL", 1041},
                           {"TFrmSurfaceWF", 1042}, {"TFrmDetailPSF", 1058}, {"TFrmOpt3DLayout", 1064},
                           {"TFrmMLGraphApproach", 1086}, {"TFrmRayDistr", 0}, {"TFrmMain", 0}};
    for (const TCase& c : cases) EXPECT_EQ(RefreshMessageOf(c.Class), c.Message) << c.Class;
}

TEST(RefreshRouting, EveryClassAnswersOneNumberInTheRefreshRange)
{
    std::set<std::string> classes;
    for (const TRefreshRoute& r : RefreshRoutes()) {
        // insert reports false for a name already in the set, so a class listed twice fails here.
        // Numbers may repeat, since several classes can share one.
        EXPECT_TRUE(classes.insert(r.ClassName).second) << r.ClassName;
        EXPECT_GE(r.Message, WmUser + 0x01);
        // The upper bound leaves out 0x3F, the wizard's message; 1086 is 0x3E and just fits.
        EXPECT_LE(r.Message, WmUser + 0x3E);
    }
}

TEST(RefreshRouting, TheExplorerPostsTheNumbersOfTheVisibleClasses)
{
    EXPECT_EQ(ExplorerMessagesFor({}), std::vector<int>{});
    EXPECT_EQ(ExplorerMessagesFor({"TFrmDetailSD"}), std::vector<int>{WmUser + 0x08});
    // Four classes give three numbers: TFrmDetailSD and TFrmTangRA both answer 0x08, which appears
    // once. The result follows neither the order of the argument nor the size of the numbers.
    EXPECT_EQ(ExplorerMessagesFor({"TFrmSphChrAberr", "TFrmDetailSD", "TFrmCombPlot", "TFrmTangRA"}),
              (std::vector<int>{WmUser + 0x08, WmUser + 0x0D, WmUser + 0x06}));
    // The Explorer's pairs must agree with the routes, or a posted number would miss the class it
    // was meant for.
    for (const TRefreshRoute& p : ExplorerRefreshPairs()) EXPECT_EQ(RefreshMessageOf(p.ClassName), p.Message);
}

TEST(RefreshRouting, TheDescriptorsAnswerTheNumbersOfTheTable)
{
    for (const TWindowDescriptor& d : AnalysisWindowDescriptors())
        EXPECT_EQ(d.RefreshMessage, RefreshMessageOf(d.ClassName)) << d.ClassName;
}

}  // namespace
