/*
 * Checks the tables behind the program's message boxes: which buttons each kind shows and where,
 * its caption and icon, and what the keys return. Most tests run through KindCases, one row per
 * kind that the program draws itself.
 */
#include "app/MsgBoxLayout.h"

#include <gtest/gtest.h>

namespace {

// One row of expected values, written out separately so that a change in the layout table shows up
// here.
struct TKindCase {
    TMsgBoxKind Kind;
    const char* Caption;
    TMsgIcon Icon;
    int OkLeft, YesLeft, NoLeft, CancelLeft;  // -1: hidden
    int EscResult;
    TMsgButton FirstFocus;
};

// Captions, icons, positions and key results as the boxes show them.
const TKindCase KindCases[] = {
    {TMsgBoxKind::Info, " Information", TMsgIcon::Information, 110, -1, -1, -1, mrCancel, BtOk},
    {TMsgBoxKind::Error, " Error", TMsgIcon::Error, 110, -1, -1, -1, mrCancel, BtOk},
    {TMsgBoxKind::YesNo, " Confirmation", TMsgIcon::Question, -1, 70, 150, -1, mrNo, BtYes},
    {TMsgBoxKind::YesNoCancel, " Confirmation", TMsgIcon::Question, -1, 30, 110, 190, mrNo, BtYes},
    {TMsgBoxKind::SearchOrCancel, " Confirmation", TMsgIcon::Error, 70, -1, -1, 150, mrCancel, BtOk},
};

TEST(MsgBoxLayout, EveryKindShowsItsButtonsCaptionAndIcon)
{
    for (const auto& c : KindCases) {
        SCOPED_TRACE(c.Caption);
        const TMsgBoxLayout& layout = MsgBoxLayout(c.Kind);
        EXPECT_STREQ(layout.DefaultCaption, c.Caption);
        EXPECT_EQ(layout.Icon, c.Icon);
        // The order must follow the numbering of TMsgButton, since b indexes both this array and
        // ButtonLeft.
        const int lefts[] = {c.OkLeft, c.YesLeft, c.NoLeft, c.CancelLeft};
        for (int b = 0; b < MsgButtonCount; ++b)
            EXPECT_EQ(layout.ButtonLeft[b].value_or(-1), lefts[b]) << MsgButtonDef(TMsgButton(b)).Name;
    }
}

// F10 gives mrCancel even for YesNo, which shows no Cancel button. Esc depends on the kind:
// YesNoCancel returns mrNo, although it has a Cancel button too.
TEST(MsgBoxLayout, F10CancelsEscPressesTheFirstCancelButton)
{
    for (const auto& c : KindCases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(MsgBoxKeyResult(c.Kind, TMsgKey::F10), mrCancel);
        EXPECT_EQ(MsgBoxKeyResult(c.Kind, TMsgKey::Esc), c.EscResult);
        EXPECT_EQ(MsgBoxFirstFocus(c.Kind), c.FirstFocus);
    }
}

TEST(MsgBoxLayout, SearchBoxRelabelsOk)
{
    EXPECT_STREQ(MsgBoxLayout(TMsgBoxKind::SearchOrCancel).OkCaption, "Search");
    // Only the label changes; the Search button still returns mrOk, which callers test for.
    EXPECT_EQ(MsgButtonDef(BtOk).ModalResult, mrOk);
    // A null pointer means that the button keeps its usual label.
    EXPECT_EQ(MsgBoxLayout(TMsgBoxKind::YesNo).OkCaption, nullptr);
}

TEST(MsgBoxLayout, GivenCaptionReplacesTheDefault)
{
    // An empty caption selects the default, which starts with a blank.
    EXPECT_EQ(MsgBoxCaption({TMsgBoxKind::Error, "", "x"}), " Error");
    EXPECT_EQ(MsgBoxCaption({TMsgBoxKind::Error, "VIRON", "x"}), "VIRON");
}

TEST(MsgBoxLayout, LoggerBoxAndPlainBoxAreTheSystemBox)
{
    EXPECT_FALSE(IsProgramMessageBox(TMsgBoxKind::OkCancel));
    EXPECT_FALSE(IsProgramMessageBox(TMsgBoxKind::Plain));
    EXPECT_TRUE(IsProgramMessageBox(TMsgBoxKind::YesNo));
}

}  // namespace
