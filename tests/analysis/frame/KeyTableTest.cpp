// The key tables of Key Preview and the size of its dialog.
#include <gtest/gtest.h>

#include "analysis/frame/KeyTable.h"
#include "analysis/frame/WindowDescriptor.h"

namespace {

TEST(KeyTable, TheDetailSpotDiagramsTableLineByLine)
{
    const std::string text = BuildKeyTable(WindowDescriptorOf("TFrmDetailSD").Keys);
    const std::string rule(43, '_');
    // Pads a line with blanks to the 43 columns of the rule. The subtraction is unsigned, so a
    // text longer than 43 would wrap to a huge count; this helper is for short lines only.
    const auto line = [](std::string s) { return s + std::string(43 - s.size(), ' ') + "\r\n"; };
    EXPECT_EQ(text, rule + "\r\n" + line("Escape    ->  Close window") + line("Home      ->  Restore default") +
                        line("Up        ->  Scale up") + line("Down      ->  Scale down") +
                        line("Right     ->  Increase BFL") + line("Left      ->  Decrease BFL") +
                        line("Ins       ->  Vignetting On") + line("Del       ->  Vignetting Off") +
                        line("Back      ->  Change Scale Unit mc/mm/AD") +
                        line("Space Bar ->  Change Ray Distribution") + rule + "\r\n");
}

TEST(KeyTable, ALongActionIsNotCut)
{
    const TKeyLine keys[] = {{"End", "An action far longer than the forty-three columns"}};
    // The line end follows the text directly, so a line that is too long gets neither padding nor
    // a cut.
    EXPECT_NE(BuildKeyTable(keys).find("End       ->  An action far longer than the forty-three columns\r\n"),
              std::string::npos);
}

TEST(KeyTable, ThePreviewDialogSizesItselfToTheText)
{
    const std::string text = BuildKeyTable(WindowDescriptorOf("TFrmDetailSD").Keys);
    const TKeyPreviewLayout layout = KeyPreviewLayout(text);
    EXPECT_EQ(layout.Width, 344);
    // Ten key lines and two rules make 12 lines of 18 pixels, plus a fixed 35: 251 in all.
    EXPECT_EQ(layout.Height, 12 * 18 + 35);
    EXPECT_EQ(layout.OkLeft, (344 - 75) / 2);
    // With no keys the two rules remain, which gives 71 pixels.
    EXPECT_EQ(KeyPreviewLayout(BuildKeyTable({})).Height, 2 * 18 + 35);
}

}  // namespace
