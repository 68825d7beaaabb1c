/*
 * Checks the message-box helpers against the scripted services behind TestUi(), which give back
 * queued answers and log each box as one line of text. Every test opens its boxes and then
 * compares the whole log, so an extra or a missing box fails just as a wrong kind, caption or text
 * does.
 */
#include "base/Messages.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "support/ScriptedUiServices.h"

TEST(Messages, BoxKindsCaptionsAndResults)
{
    const struct {
        int (*Ask)(const std::string&);
        int Answer;
        const char* Call;
    } cases[] = {
        {AskYesNo, mrYes, "MessageBox YesNo [ Confirmation] q"},
        {AskYesNo, mrNo, "MessageBox YesNo [ Confirmation] q"},
        {AskYesNoCancel, mrCancel, "MessageBox YesNoCancel [ Confirmation] q"},
        {AskYesNoCancel, mrNo, "MessageBox YesNoCancel [ Confirmation] q"},
        {AskSearchOrCancel, 1, "MessageBox SearchOrCancel [ Confirmation] q"},
        {AskSearchOrCancel, 2, "MessageBox SearchOrCancel [ Confirmation] q"},
    };
    for (const auto& c : cases) {
        // The log is compared as a whole, so the box of the case before must be gone first.
        TestUi().Reset();
        TestUi().MessageResults = {c.Answer};
        EXPECT_EQ(c.Ask("q"), c.Answer) << c.Call;
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{c.Call});
    }
}

TEST(Messages, InformationAndErrorGoOn)
{
    ShowInfo("done");
    ShowError("bad");
    EXPECT_EQ(TestUi().Calls,
              (std::vector<std::string>{"MessageBox Info [ Information] done", "MessageBox Error [ Error] bad"}));
}

TEST(Messages, ErrorAndAbortShowsTheBoxThenRaisesSilently)
{
    try {
        ShowErrorAndAbort("Cannot read file");
        FAIL() << "no EAbort";
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message, "Cannot read file");
    }
    // A single entry: raising EAbort adds no second box.
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Error [ Error] Cannot read file"});
}
