/*
 * Round-trips the colour and display settings through template files: SaveConfigTemplate writes a
 * work record and Cfg as text, and LoadConfigTemplate reads both back. The fixture supplies the
 * configuration folder, and Errors() filters the scripted message boxes for those that report an
 * error. Around these two calls the tests cover fallbacks for absent keys, the stop at an
 * unreadable value, the listing and lookup of names, and the checks that keep a name or path
 * inside the folder. Tests share the global Cfg and the TestUi() call list, so SetUp sets the
 * defaults before each one.
 */
#include "config/ConfigTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Exceptions.h"
#include "config/ConfigFile.h"
#include "config/ConfigGraphic.h"
#include "config/SettingAccess.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;

// Flattens a record in the order of WorkRecordFields(), so two records can be compared with a
// single EXPECT_EQ on the vectors.
std::vector<uint32_t> RecordValues(const TConfigDlgRec& rec)
{
    std::vector<uint32_t> values;
    for (const TWorkField& f : WorkRecordFields()) values.push_back(WorkValue(rec, f));
    return values;
}

// The result of FindSettingKey is dereferenced unchecked, so key must be one it knows.
std::string Setting(const TConfig& cfg, const char* key) { return SettingText(cfg, *FindSettingKey(key)); }

class ConfigTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetConfigDefaults();
        // A copy, because the first test replaces Cfg as a whole and still needs the folder
        // afterwards.
        folder_ = Cfg.ConfigPath;
        fs::create_directories(folder_);
    }
    // The texts of the error boxes shown, each followed by "|".
    static std::string Errors()
    {
        std::string errors;
        // A box counts if its recorded call starts with "MessageBox Error"; its text is what
        // follows the first "] ".
        for (const auto& call : TestUi().Calls)
            if (call.rfind("MessageBox Error", 0) == 0) errors += call.substr(call.find("] ") + 2) + "|";
        return errors;
    }
    std::string folder_;
};

TEST_F(ConfigTemplates, SavedAndLoadedAgainGivesTheSameRecordAndSettings)
{
    TConfigDlgRec rec;
    uint32_t v = 0x00102030;
    // v moves on in both branches, so no two plain fields get the same value and a swap of fields
    // would show. Flags take only v % 2: 0x00102030 is even, so a flag in first place would get 0
    // and one right after it 1.
    for (const TWorkField& f : WorkRecordFields()) SetWorkValue(rec, f, f.Flag ? v++ % 2 : v++);
    Cfg.FLD10Color = 0x00ABCDEF;
    Cfg.WL12Color = 0xFF00000F;  // a system colour
    Cfg.MTDFrColor = 0x00010203;
    // Kept for the comparison below, since Cfg is emptied before the load.
    const TConfig saved = Cfg;
    SaveConfigTemplate(folder_ + "look.tpl", rec, Cfg);

    const std::string text = ReadFileText(folder_ + "look.tpl");
    EXPECT_EQ(text.rfind("[Template]\r\nBlackBkgr=", 0), 0u);
    EXPECT_NE(text.find("\r\nWL12Color=clBtnFace\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nFLD10Color=$00ABCDEF\r\n"), std::string::npos);
    EXPECT_EQ(text.find("TWBkColor="), text.rfind("TWBkColor="));  // once, although the set is written twice

    TConfigDlgRec loaded;
    // With both targets empty, every value compared below has to come out of the file.
    Cfg = TConfig{};
    LoadConfigTemplate(folder_ + "look.tpl", loaded, Cfg);
    EXPECT_EQ(RecordValues(loaded), RecordValues(rec));
    // Keys without a Setting have no entry in Cfg to compare. The others are compared in their
    // text form, the one SettingText gives.
    for (const TTemplateKey& key : TemplateKeys())
        if (key.Setting) {
            EXPECT_EQ(Setting(Cfg, key.Key), Setting(saved, key.Key)) << key.Key;
        }
}

TEST_F(ConfigTemplates, SavingIntoAFileKeepsItsOtherLines)
{
    WriteFileText(folder_ + "look.tpl", "; my colours\r\n[Template]\r\nShowIcon=0\r\nNote=kept\r\n[Other]\r\nA=1\r\n");
    TConfigDlgRec rec;
    rec.ShowIcon = 1;
    SaveConfigTemplate(folder_ + "look.tpl", rec, Cfg);
    const std::string text = ReadFileText(folder_ + "look.tpl");
    // ShowIcon is replaced where it stood, and the flag 1 of the record is written as -1.
    // BlackBkgr was not in the file, so it goes behind Note, the last line of the section, and not
    // to the end of the file.
    EXPECT_EQ(text.rfind("; my colours\r\n[Template]\r\nShowIcon=-1\r\nNote=kept\r\nBlackBkgr=0\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n[Other]\r\nA=1\r\n"), std::string::npos);
}

TEST_F(ConfigTemplates, AKeyTheFileLacksTakesItsFallback)
{
    WriteFileText(folder_ + "only.tpl", "[Template]\r\nShowWinTitle=0\r\n");
    TConfigDlgRec rec;
    // The record starts from the current settings; the load then overwrites it with the file's one
    // key and the fallbacks of the others.
    SettingsToWorkRecord(Cfg, rec);
    LoadConfigTemplate(folder_ + "only.tpl", rec, Cfg);
    EXPECT_EQ(rec.ShowWinTitle, 0);
    EXPECT_EQ(rec.ShowIcon, 1);
    EXPECT_EQ(rec.BlackBkgr, 0);
    // Colours hold blue in the third byte and red in the lowest, so 0xFF0000 is blue and 0x00FFFF
    // yellow. A top byte of 0xFF marks a system colour, as with clBtnFace in the first test.
    EXPECT_EQ(rec.PWBkColor, 0xFF00000Fu);  // button face
    EXPECT_EQ(rec.RulerColor, 0xFF0000u);   // blue
    EXPECT_EQ(rec.ScaleColor, 0x00FFFFu);   // yellow
    EXPECT_EQ(rec.MonoColor, 0xFF8000u);
    EXPECT_EQ(rec.WLColor[3], 0x000080u);
    EXPECT_EQ(Cfg.WL12Color, 0x00FFFFu);
    EXPECT_EQ(Cfg.MTDFrColor, 0xFF00000Fu);
    EXPECT_EQ(Cfg.LWBkColor, 0xFF00000Fu);
}

TEST_F(ConfigTemplates, AValueThatDoesNotReadStopsTheLoadAtItsKey)
{
    WriteFileText(folder_ + "bad.tpl", "[Template]\r\nShowWinTitle=0\r\nRulerColor=clNoSuch\r\n");
    TConfigDlgRec rec;
    SettingsToWorkRecord(Cfg, rec);
    // A marker: ScaleColor is not in the file, so a load that went on past RulerColor would
    // replace it with its fallback 0x00FFFF.
    rec.ScaleColor = 0x123456;
    EXPECT_THROW(LoadConfigTemplate(folder_ + "bad.tpl", rec, Cfg), EConvertError);
    EXPECT_EQ(rec.ShowWinTitle, 0);  // read before the bad key
    EXPECT_EQ(rec.ScaleColor, 0x123456u);
}

TEST_F(ConfigTemplates, TheListShowsNamesBeforeTheFirstDotInUpperCase)
{
    EXPECT_TRUE(TemplateNames(folder_).empty());
    // The first two differ only in case and share one list entry, which needs a file system that
    // tells them apart. a.b.tpl is cut at its first dot to A, notes.txt has another ending, and
    // .hidden.tpl has nothing before its dot.
    for (const char* file : {"look.tpl", "LOOK.TPL", "a.b.tpl", "print.Tpl", "notes.txt", ".hidden.tpl"})
        WriteFileText(folder_ + file, "[Template]\r\n");
    // A folder is left out of the list even when its name ends in .tpl.
    fs::create_directory(folder_ + "folder.tpl");
    EXPECT_EQ(TemplateNames(folder_), (std::vector<std::string>{"A", "LOOK", "PRINT"}));
    // No file is called PRINT.TPL, so the lookup falls back to a match that ignores case and
    // returns the name as it is on disk.
    EXPECT_EQ(FindTemplateFile(folder_, "PRINT", ".TPL"), folder_ + "print.Tpl");
    EXPECT_EQ(FindTemplateFile(folder_, "LOOK", ".TPL"), folder_ + "LOOK.TPL");  // the very name first
    EXPECT_EQ(FindTemplateFile(folder_, "LOOK", ".tpl"), folder_ + "LOOK.TPL");
    EXPECT_EQ(FindTemplateFile(folder_, "A", ".TPL"), std::nullopt);  // a.b.tpl is no A.TPL
}

TEST_F(ConfigTemplates, TheButtonsTellWhatIsMissing)
{
    TConfigDlgRec rec;
    EXPECT_FALSE(LoadTemplateNamed(folder_, "", rec, Cfg));
    EXPECT_FALSE(DeleteTemplateNamed(folder_, ""));
    EXPECT_FALSE(LoadTemplateNamed(folder_, "GONE", rec, Cfg));
    // The boxes come in call order: one for each of the two empty names, then one for the name
    // without a file.
    EXPECT_EQ(Errors(), "Select template!|Select template!|Template not exists!|");
    WriteFileText(folder_ + "look.tpl", "[Template]\r\nShowCopyright=0\r\n");
    // Set to the opposite of the file's value, so the 0 below can only come from the load.
    rec.ShowCopyright = 1;
    EXPECT_TRUE(LoadTemplateNamed(folder_, "LOOK", rec, Cfg));
    EXPECT_EQ(rec.ShowCopyright, 0);
    // The upper-case list name has to find the lower-case file look.tpl.
    EXPECT_TRUE(DeleteTemplateNamed(folder_, "LOOK"));
    EXPECT_FALSE(fs::exists(folder_ + "look.tpl"));
}

// A template name reaches no file outside the configuration folder.
TEST_F(ConfigTemplates, AHostileNameIsRefusedWithAMessage)
{
    // folder_ ends in a slash: the first parent_path() only drops it and the second goes up one
    // level. "../victim" from the folder therefore names exactly this file.
    const std::string outside = fs::path(folder_).parent_path().parent_path().string() + "/victim.tpl";
    WriteFileText(outside, "[Template]\r\n");
    TConfigDlgRec rec;
    for (const char* name : {"../victim", "../../x", "..", ".", "sub/x", "a\\b", "x\ny"}) {
        // Emptied for each name, so a message left from the name before cannot satisfy the check.
        TestUi().Calls.clear();
        EXPECT_FALSE(IsTemplateName(name)) << name;
        EXPECT_FALSE(LoadTemplateNamed(folder_, name, rec, Cfg)) << name;
        EXPECT_FALSE(DeleteTemplateNamed(folder_, name)) << name;
        EXPECT_NE(Errors().find("is no template name"), std::string::npos) << name;
    }
    EXPECT_TRUE(fs::exists(outside));
    // SaveTemplateFile takes a whole path, so these cases test where it leads: sub/../../x.tpl
    // starts in the folder but resolves to one level above it, and .tpl lies inside but has no
    // name before the dot.
    for (const std::string& file :
         {outside, folder_ + "../elsewhere.tpl", folder_ + "sub/../../x.tpl", std::string("/tmp/x.tpl"),
          folder_ + ".tpl"}) {
        TestUi().Calls.clear();
        EXPECT_FALSE(SaveTemplateFile(folder_, file, rec, Cfg)) << file;
        EXPECT_NE(Errors().find("is no template name: a template is a file of the configuration folder"),
                  std::string::npos)
            << file;
    }
    // The refused save left the content as it was, not just the file in place.
    EXPECT_EQ(ReadFileText(outside), "[Template]\r\n");
    EXPECT_TRUE(SaveTemplateFile(folder_, folder_ + "Mine.tpl", rec, Cfg));
    EXPECT_TRUE(SaveTemplateFile(folder_, folder_ + "sub/../Other.tpl", rec, Cfg));  // the folder itself
    EXPECT_EQ(TemplateNames(folder_), (std::vector<std::string>{"MINE", "OTHER"}));
}

}  // namespace
