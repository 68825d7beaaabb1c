/*
 * Checks how the settings in Cfg travel to and from the text of the configuration file. Most tests
 * write a small file or change Cfg, make one load or save call, and then compare Cfg with the key
 * table or the file with the exact text expected. The checks over all settings run through
 * SettingKeys(), so a key added to that table is covered without further work. Each key has two
 * standard values: the default applies when there is no file, the fallback when the file exists
 * but lacks the key or holds a value that does not convert. Loading also sets the surface range
 * and back focus outside Cfg.
 */
#include "config/ConfigFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "config/SettingAccess.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "support/ScriptedUiServices.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at the end of
// the statement, so the file can be read at once.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Gives the bytes unchanged, line ends included. A file that cannot be opened reads as an empty
// text.
std::string ReadText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Throws with the name instead of returning null, so a misspelt key ends the test with a clear
// message.
const TSettingKey& Key(const char* name)
{
    const TSettingKey* key = FindSettingKey(name);
    if (!key) throw std::runtime_error(std::string("no key ") + name);
    return *key;
}

// The value of a setting as text, which lets one comparison serve settings of every type.
std::string Text(const char* name) { return SettingText(Cfg, Key(name)); }

// A value for every setting that differs from its default and fallback,
// with the awkward cases of each type among them.
void SetEverySettingToAnOddValue()
{
    int i = 0;
    for (const auto& key : SettingKeys()) {
        ++i;
        // A key refers to its setting as one of several pointer-to-member types; visit builds the
        // lambda for each of them, and the type of the member picks the branch.
        std::visit(
            [&](auto member) {
                auto& v = Cfg.*member;
                using T = std::remove_cvref_t<decltype(v)>;
                // A bool becomes the opposite of its default. A byte moves 1 to 200 steps on,
                // which cannot lead back to its default even when it wraps at 256. Integers and
                // floats alternate in sign, and floats switch between very small and very large:
                // number 3 gives -1.21 * 1e5. Every third colour has its high byte set. Strings
                // carry outer blanks, "=", ";" and brackets, which a careless reader of the file
                // would trip over.
                if constexpr (std::is_same_v<T, bool>)
                    v = key.Default.Number == 0;
                else if constexpr (std::is_same_v<T, uint8_t>)
                    v = static_cast<uint8_t>(static_cast<int>(key.Default.Number) + 1 + i % 200);
                else if constexpr (std::is_same_v<T, int32_t>)
                    v = (i % 2 ? -1 : 1) * (i * 1000 + 7);
                else if constexpr (std::is_same_v<T, float>)
                    v = (i % 2 ? -1.0f : 1.0f) * (0.1f + 0.37f * i) * (i % 3 ? 1e-5f : 1e5f);
                else if constexpr (std::is_same_v<T, uint32_t>)
                    v = i % 3 == 0 ? 0xFF000000u + i % 31 : 0x00123400u + i;
                else
                    v = " v" + std::to_string(i) + "=x; [y] ";
            },
            key.Member);
    }
}

// Loading and resetting change global state, so each test gets it saved before and put back
// afterwards.
class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Cfg;
        savedGlobals_ = Globals;
        savedCount_ = ArraySys.SurfaceCount;
        savedBfl_ = ArraySys.GlobalBFL;
    }
    void TearDown() override
    {
        Cfg = saved_;
        Globals = savedGlobals_;
        ArraySys.SurfaceCount = savedCount_;
        ArraySys.GlobalBFL = savedBfl_;
        // One test switches logging on; this returns the log to its initial state for those that
        // follow.
        DebugLogState = {};
    }
    TConfig saved_;
    TCoreGlobals savedGlobals_;
    int32_t savedCount_ = 0;
    float savedBfl_ = 0;
};

TEST_F(ConfigFile, NoFileGivesTheDefaultsAndCreatesNone)
{
    // With odd values in place beforehand, a setting that loading forgets to reset stands out.
    SetEverySettingToAnOddValue();
    Cfg.Language = 4;
    LoadConfig(ConfigFileName());
    EXPECT_FALSE(fs::exists(ConfigFileName()));
    for (const auto& key : SettingKeys()) {
        // Settings with this flag keep their value when there is no file, as Language does below.
        if (key.Flags & sfNotReset) continue;
        TConfig expected;
        // The default goes through a fresh TConfig, so the expected value has undergone the same
        // conversion to the setting's type.
        StoreSettingValue(expected, key, key.Default);
        EXPECT_EQ(SettingText(Cfg, key), SettingText(expected, key)) << key.Key;
    }
    EXPECT_EQ(Cfg.Language, 4);
    EXPECT_EQ(Cfg.ConfigPath, GetProgramFolder() + "Config/");
    EXPECT_EQ(Cfg.ZEMAXPath, "");
    // WL4Color shows the two standard values apart: maroon without a file, yellow when the file
    // merely lacks the key.
    EXPECT_EQ(Cfg.WL4Color, 0x000080u);  // maroon
    EXPECT_EQ(Cfg.CWBkColor, 0x000000u);
    EXPECT_EQ(Cfg.RonchiSrc, 0);
}

TEST_F(ConfigFile, AnEmptySectionGivesTheFallbacks)
{
    SetEverySettingToAnOddValue();
    WriteText(ConfigFileName(), "[Configuration]\r\n");
    // A missing key is no failure, so the list of values that could not be read stays empty.
    EXPECT_TRUE(LoadConfig(ConfigFileName()).empty());
    // No key is left out here: with a file present even Language takes its fallback.
    for (const auto& key : SettingKeys()) {
        TConfig expected;
        StoreSettingValue(expected, key, key.Fallback);
        EXPECT_EQ(SettingText(Cfg, key), SettingText(expected, key)) << key.Key;
    }
    EXPECT_EQ(Cfg.WL4Color, 0x00FFFFu);  // yellow
    EXPECT_EQ(Cfg.WL12Color, 0x000080u);  // maroon
    EXPECT_EQ(Cfg.CWBkColor, 0xFFFFFFu);
    EXPECT_EQ(Cfg.CWFrColor, 0x000000u);
    EXPECT_EQ(Cfg.Language, 0);
    EXPECT_EQ(Cfg.PlotLabelX, "");
    EXPECT_EQ(Cfg.MSPSFScale, 5);
    EXPECT_EQ(Cfg.MSPSFDisplayGridSize, 64);
    EXPECT_EQ(Cfg.MLGASrcType, 1);
    EXPECT_EQ(Cfg.FoucaultSrc, 1);
    EXPECT_EQ(Cfg.SolveCommonColor, 0x000080u);
    EXPECT_EQ(Cfg.MacrosPath, GetProgramFolder() + "Macros/");
}

TEST_F(ConfigFile, SaveThenLoadGivesBackEveryValue)
{
    // Beside the section to be saved, the file has sections before and after it, an unknown key,
    // and a known key in other letter case. All of these must outlast the save.
    WriteText(ConfigFileName(),
              "[Toolbar]\r\nMainToolbar.Dock=Top\r\nMainToolbar.Row=1\r\n\r\n"
              "[Configuration]\r\nNotAKey=kept\r\nshowdlg=0\r\n\r\n"
              "[History Files]\r\nFile1=/home/u/a.dsg\r\n\r\n"
              "[History Macros]\r\nMacro1=/home/u/m.zor\r\n");
    SetEverySettingToAnOddValue();
    const TConfig written = Cfg;
    SaveConfig(ConfigFileName());

    // Wiped between saving and loading, so each value compared below can only have come from the
    // file.
    Cfg = TConfig{};
    EXPECT_TRUE(LoadConfig(ConfigFileName()).empty());
    for (const auto& key : SettingKeys())
        EXPECT_EQ(SettingText(Cfg, key), SettingText(written, key)) << key.Key;
    EXPECT_EQ(Cfg.StampDateTime, written.StampDateTime);
    EXPECT_EQ(Cfg.MLGASrcType, written.MLGASrcType);

    const std::string text = ReadText(ConfigFileName());
    // ShowDlg is updated where it stands and in the file's own spelling, with true written as -1.
    // The unknown line before it stays.
    EXPECT_EQ(text.rfind("[Toolbar]\r\nMainToolbar.Dock=Top\r\nMainToolbar.Row=1\r\n\r\n[Configuration]\r\n"
                         "NotAKey=kept\r\nshowdlg=-1\r\n", 0),
              0u);
    // The keys that were missing go in before the blank line, so the gap to the next section is
    // kept.
    EXPECT_NE(text.find("\r\n\r\n[History Files]\r\nFile1=/home/u/a.dsg\r\n\r\n"
                        "[History Macros]\r\nMacro1=/home/u/m.zor\r\n"),
              std::string::npos);
    // The last section must still end the file, with nothing added after it.
    EXPECT_EQ(text.size() - text.rfind("[History Macros]"), std::string("[History Macros]\r\nMacro1=/home/u/m.zor\r\n").size());
}

TEST_F(ConfigFile, SaveAsToANewFileHoldsOnlyTheSection)
{
    const std::string name = GetProgramFolder() + "mine.ini";
    SaveConfig(name);
    const std::string text = ReadText(name);
    EXPECT_EQ(text.rfind("[Configuration]\r\nBkgrPath=\r\nShowBkgr=0\r\n", 0), 0u);
    // A single opening bracket in the whole text means a single section heading.
    EXPECT_EQ(std::count(text.begin(), text.end(), '['), 1);
    // Colours with a name are saved by name, floats with a leading blank and a four-digit
    // exponent, and false as 0.
    EXPECT_NE(text.find("\r\nWL4Color=clMaroon\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nD1= 2.00000000000000E+0002\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nPickDate=0\r\n"), std::string::npos);
}

TEST_F(ConfigFile, ValuesAsTheFileMayHoldThem)
{
    WriteText(ConfigFileName(),
              "[Configuration]\r\nSHOWDLG=True\r\nRayPattern=300\r\nWL1Color=CLBLUE\r\nWL2Color=16711680\r\n"
              "WL3Color=$00FF0000\r\nNr=$10\r\nD1=1E3\r\nDF=\r\n ShowWizard=0\r\nPlotCaption= spaced \r\n"
              "ExamplesPath=/data/examples\r\n");
    LoadConfig(ConfigFileName());
    EXPECT_TRUE(Cfg.ShowDlg);
    EXPECT_EQ(Cfg.RayPattern, 44);  // the low 8 bits of 300
    // The same blue given as a name in capitals, as a decimal number and as hexadecimal after "$".
    EXPECT_EQ(Cfg.WL1Color, 0xFF0000u);
    EXPECT_EQ(Cfg.WL2Color, 0xFF0000u);
    EXPECT_EQ(Cfg.WL3Color, 0xFF0000u);
    EXPECT_EQ(Cfg.Nr, 16);
    EXPECT_EQ(Cfg.D1, 1000.0f);
    // An empty number reads as 0 without a complaint, unlike an empty boolean, which counts as a
    // failed value.
    EXPECT_EQ(Cfg.dF, 0.0f);
    EXPECT_TRUE(Cfg.ShowWizard);  // a blank before the key hides the line
    EXPECT_EQ(Cfg.PlotCaption, " spaced ");
    EXPECT_EQ(Cfg.ExamplesPath, "/data/examples");  // stored as it stands, no "/" added
}

// One bad value used to stop the whole start; now it takes its fallback
// and is named in the result and the log, and the keys after it are read.
TEST_F(ConfigFile, UnconvertibleValuesTakeTheirFallback)
{
    // Switches the log on, because the lines it receives are counted below.
    DebugLogState.DebugFlags = dfDebugger;
    WriteText(ConfigFileName(),
              "[Configuration]\r\nShowDlg=yes\r\nRayPattern=x\r\nWL4Color=clNoSuch\r\nD1=abc\r\nNr=9\r\nShowWizard=\r\n");
    const auto failed = LoadConfig(ConfigFileName());
    // The failures come in the order of the key table, not of the file: ShowWizard stands last in
    // the file and first here. The messages hold the umlaut as the single byte FC, not as UTF-8.
    EXPECT_EQ(failed, (std::vector<std::string>{
                          "ShowWizard: '' ist kein g\xFCltiger boolescher Wert",
                          "ShowDlg: 'yes' ist kein g\xFCltiger boolescher Wert",
                          "RayPattern: 'x' ist kein g\xFCltiger Integerwert",
                          "WL4Color: 'clNoSuch' ist kein g\xFCltiger Integerwert",
                          "D1: 'abc' ist kein g\xFCltiger Gleitkommawert",
                      }));
    EXPECT_FALSE(Cfg.ShowDlg);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_TRUE(Cfg.ShowWizard);
    EXPECT_EQ(Cfg.WL4Color, 0x00FFFFu);  // the fallback, not the default
    EXPECT_EQ(Cfg.D1, 200.0f);
    // Nr comes after four bad values and is still read.
    EXPECT_EQ(Cfg.Nr, 9);
    const auto& log = TestUi().DebugLines;
    // One line with the count, then one for each of the five values.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_NE(log[0].find("5 value(s) of " + ConfigFileName() + " could not be read"), std::string::npos);
    EXPECT_NE(log[2].find("ShowDlg: 'yes'"), std::string::npos);
}

TEST_F(ConfigFile, UnreadableFileRaisesAndIsNotOverwritten)
{
    // A folder with the file's name exists but cannot be read as a file. Unlike missing
    // permissions, this also works when the tests run as root.
    fs::create_directory(ConfigFileName());
    EXPECT_THROW(LoadConfig(ConfigFileName()), EInOutError);
    EXPECT_THROW(SaveConfig(ConfigFileName()), EInOutError);
    EXPECT_TRUE(fs::is_directory(ConfigFileName()));
}

TEST_F(ConfigFile, LineBreakInAValueStopsTheSaveBeforeAnythingIsWritten)
{
    WriteText(ConfigFileName(), "[Configuration]\r\nZEMAXPath=/opt/zemax\r\n");
    // Written as it is, the part after the line break would become a line of its own and read as
    // the key VIRONPath. The save has to notice this before it opens the file, or the old content
    // would be lost.
    Cfg.ZEMAXPath = "/x\nVIRONPath=/evil";
    EXPECT_THROW(SaveConfig(ConfigFileName()), EConvertError);
    EXPECT_EQ(ReadText(ConfigFileName()), "[Configuration]\r\nZEMAXPath=/opt/zemax\r\n");
}

TEST_F(ConfigFile, WriteConfigValueReplacesTheKeyInAnyLetterCase)
{
    WriteText(ConfigFileName(), "[Toolbar]\r\nA=1\r\n[Configuration]\r\nShowToolbar=-1\r\nZEMAXPath=\r\n");
    // Each call changes one value and keeps the spelling the file has: "ShowToolBar" updates the
    // line "ShowToolbar". Language is not in the file yet, so it goes to the end of the section.
    WriteConfigValue("ShowToolBar", "0");
    WriteConfigValue("ZEMAXpath", "/opt/zemax/zemax.exe");
    WriteConfigValue("Language", "2");
    EXPECT_EQ(ReadText(ConfigFileName()),
              "[Toolbar]\r\nA=1\r\n[Configuration]\r\nShowToolbar=0\r\nZEMAXPath=/opt/zemax/zemax.exe\r\nLanguage=2\r\n");
}

TEST_F(ConfigFile, WriteConfigValueCreatesTheFile)
{
    // Without a file, both the file and the section heading are created.
    WriteConfigValue("ShowDlg", "-1");
    EXPECT_EQ(ReadText(ConfigFileName()), "[Configuration]\r\nShowDlg=-1\r\n");
}

TEST_F(ConfigFile, DefaultsAlsoSetTheDesignAndTestValues)
{
    ArraySys.SurfaceCount = 3;
    // Surfaces count from 1, so with three of them entry 3 is the last. Its thickness becomes the
    // back focus, rounded from double to float.
    ArraySys.SurfThickness[3] = 97.123456789;
    Globals.DesignTitle = "old";
    Globals.LightSourceMode = 0;
    Globals.FoucaultAnimVary = 1;
    Globals.PrincipalRayAngle = 7;
    Cfg.RayTraceType = 0;
    SetConfigDefaults();
    EXPECT_EQ(Globals.DesignTitle, "Design has no Title");
    EXPECT_EQ(Globals.LightSourceMode, 1);
    EXPECT_EQ(Globals.FoucaultAnimVary, 0);
    EXPECT_EQ(Globals.PrincipalRayAngle, 0.45f);
    EXPECT_EQ(Cfg.RayTraceType, DefRayTraceType);
    EXPECT_EQ(Globals.FirstSurface, 1);
    EXPECT_EQ(Globals.LastSurface, 3);
    EXPECT_EQ(ArraySys.GlobalBFL, 97.123456789f);
}

TEST_F(ConfigFile, LoadingSetsTheSurfaceRangeAndBackFocus)
{
    ArraySys.SurfaceCount = 5;
    ArraySys.SurfThickness[5] = 0.1;
    // A first surface left over from earlier work must go back to 1 even when the section is
    // empty.
    Globals.FirstSurface = 4;
    WriteText(ConfigFileName(), "[Configuration]\r\n");
    LoadConfig(ConfigFileName());
    EXPECT_EQ(Globals.FirstSurface, 1);
    EXPECT_EQ(Globals.LastSurface, 5);
    EXPECT_EQ(ArraySys.GlobalBFL, 0.1f);
}

// File > New puts back how designs are analysed and keeps the user's
// folders, programs, colours and window options.
TEST_F(ConfigFile, NewDesignResetsOnlyDesignSettings)
{
    SetEverySettingToAnOddValue();
    // The settings that are to be kept are compared with this copy.
    const TConfig before = Cfg;
    SetDesignConfigDefaults();
    // The expected texts are in the file's format. ddmax is 0.1 held as a float, so its nearest
    // value shows as 1.00000001490116E-0001.
    const std::pair<const char*, const char*> reset[] = {
        {"Nr", "5"},        {"RayPattern", "1"},   {"Vignetting", "0"},   {"ddmax", " 1.00000001490116E-0001"},
        {"CO", "0"},        {"MeritFunction", "0"}, {"WLp", "1"},         {"RayTraceType", "2"},
        {"MSDScale", " 0.00000000000000E+0000"},   {"SphScaleUnit", "1"}, {"MPSFScale", "5"},
    };
    for (const auto& [key, text] : reset) EXPECT_EQ(Text(key), text) << key;
    for (const char* kept : {"ConfigPath", "ExamplesPath", "ZEMAXPath", "ATMOSPath", "WL1Color", "FLD12Color",
                             "MWBkColor", "ShowToolbar", "ShowDlg", "ShowHints", "MSDShowFrame", "MWFPalette",
                             "Language", "BlackBkgr", "D1", "MLGAScale", "OptLayout3D", "PlotTheta"})
        EXPECT_EQ(Text(kept), SettingText(before, Key(kept))) << kept;
    EXPECT_EQ(Globals.DesignTitle, "Design has no Title");
    EXPECT_EQ(Globals.PrincipalRayAngle, 0.45f);
}

// The configuration window's OK: the keys whose value the file holds keep
// their lines as they are; a changed value, a key the file lacks and a
// value that does not read are written, in one write.
TEST_F(ConfigFile, SaveChangedConfigWritesOnlyWhatTheFileDoesNotHold)
{
    // Starts from a complete file and then spoils chosen lines, so the test knows exactly which
    // ones may be rewritten.
    SaveConfig(ConfigFileName());
    std::string text = ReadText(ConfigFileName());
    // A failed ASSERT here leaves only the lambda and not the test, but it names the text that was
    // not found.
    const auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("\r\nShowHints=-1\r\n", "\r\nshowhints=True\r\n");  // the same value in other words
    replace("\r\nWL1Color=clBlue\r\n", "\r\nWL1Color=16711680\r\n");
    replace("\r\nNr=5\r\n", "\r\nNr=five\r\n");                 // does not read
    replace("\r\nD1= 2.00000000000000E+0002\r\n", "\r\n");          // missing
    // Adds foreign sections on both sides and an unknown line at the end of the section itself,
    // which shows where a missing key is inserted.
    text = "[Toolbar]\r\nMain=773,0,0,-1\r\n" + text + "Unknown=line\r\n[History Files]\r\n1=/a.dsg\r\n";
    WriteText(ConfigFileName(), text);

    // The one setting that is changed in memory and not in the file.
    Cfg.ShowDlg = true;
    SaveChangedConfig(ConfigFileName());
    std::string expected = text;
    const auto change = [&](const std::string& from, const std::string& to) {
        expected.replace(expected.find(from), from.size(), to);
    };
    // Three changes are expected: the new ShowDlg, the repaired Nr, and D1 added behind the last
    // line of the section. "showhints=True" and the numeric WL1Color stay as they are, since they
    // mean the same values.
    change("\r\nShowDlg=0\r\n", "\r\nShowDlg=-1\r\n");
    change("\r\nNr=five\r\n", "\r\nNr=5\r\n");
    change("Unknown=line\r\n", "Unknown=line\r\nD1= 2.00000000000000E+0002\r\n");
    EXPECT_EQ(ReadText(ConfigFileName()), expected);

    // Nothing left to write: the file is not touched.
    const auto old = fs::last_write_time(ConfigFileName()) - std::chrono::hours(24);
    fs::last_write_time(ConfigFileName(), old);
    SaveChangedConfig(ConfigFileName());
    EXPECT_EQ(fs::last_write_time(ConfigFileName()), old);
    EXPECT_EQ(ReadText(ConfigFileName()), expected);

    // A file that does not exist yet gets every key.
    const std::string fresh = GetProgramFolder() + "fresh.ini";
    SaveChangedConfig(fresh);
    // A whole save of the same settings serves as the pattern for the fresh file.
    SaveConfig(GetProgramFolder() + "whole.ini");
    EXPECT_EQ(ReadText(fresh), ReadText(GetProgramFolder() + "whole.ini"));
}

}  // namespace
