/*
 * Checks that a sound is played only if sounds are enabled and its file lies in the program
 * folder.
 */
#include "app/Sounds.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

class Sounds : public ::testing::Test {
protected:
    void TearDown() override { Cfg = saved_; }
    TConfig saved_ = Cfg;
};

TEST_F(Sounds, PlayedOnlyWhenEnabledAndPresent)
{
    Cfg.EnableSound = true;
    PlayDialogSound();
    EXPECT_TRUE(TestUi().Calls.empty()) << "missing file is silent";

    // The contents do not matter, since the scripted services just log the path.
    for (const char* f : {"dialog.wav", "whoosh.wav", "message.wav"}) std::ofstream(GetProgramFolder() + f) << "RIFF";
    PlayDialogSound();
    PlayWhooshSound();
    PlayMessageSound();
    const std::string folder = GetProgramFolder();
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"PlaySoundFile " + folder + "dialog.wav",
                                                        "PlaySoundFile " + folder + "whoosh.wav",
                                                        "PlaySoundFile " + folder + "message.wav"}));

    TestUi().Calls.clear();
    // The files still exist, so the silence that follows comes from the setting alone.
    Cfg.EnableSound = false;
    PlayDialogSound();
    EXPECT_TRUE(TestUi().Calls.empty());
}

}  // namespace
