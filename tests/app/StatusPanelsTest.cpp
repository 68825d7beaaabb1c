/*
 * Checks the widths and the texts of the status bar's panels against the options in the global Cfg
 * and the values of a design. The fixture copies Cfg before a test and puts it back afterwards, so
 * the options set here do not reach later tests. A switched-off panel keeps its place with width
 * 0.
 */
#include "app/StatusPanels.h"

#include <gtest/gtest.h>

#include "core/DsgDataObj.h"
#include "core/Settings.h"

namespace {

class StatusPanels : public ::testing::Test {
protected:
    void TearDown() override { Cfg = saved_; }
    TConfig saved_ = Cfg;
};

TEST_F(StatusPanels, WidthsFollowTheOptions)
{
    Cfg.ShowHints = false;
    Cfg.ShowSysEPD = true;
    Cfg.ShowSysEFL = false;
    Cfg.ShowSysFN = true;
    Cfg.ShowSysBFL = false;
    Cfg.ShowSysLength = true;
    Cfg.ShowSysTitle = true;
    EXPECT_EQ(StatusPanelWidths(), (std::array<int, StatusPanelCount>{0, 75, 0, 75, 0, 75, 250}));
}

TEST_F(StatusPanels, LabelsAndValuesWithoutBlank)
{
    TDsgDataObj design;
    design.EPD = 25;
    design.EFL = 100.004;
    design.FNumber = 4;
    design.Title = "Cooke triplet";
    const auto texts = StatusPanelTexts("Status bar", design);
    EXPECT_EQ(texts[0], "Status bar");
    EXPECT_EQ(texts[1], "EPD:25.00");
    EXPECT_EQ(texts[2], "EFL:100.00");
    EXPECT_EQ(texts[3], "F/#:4.00");
    // The design sets no BFL or system length, so just the label is compared; rfind from position
    // 0 can match at the start alone.
    EXPECT_EQ(texts[4].rfind("BFL:", 0), 0u);
    EXPECT_EQ(texts[5].rfind("SYSL:", 0), 0u);
    EXPECT_EQ(texts[6], "TITL:Cooke triplet");
}

}  // namespace
