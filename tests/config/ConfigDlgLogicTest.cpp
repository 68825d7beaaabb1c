/*
 * Checks the logic behind the configuration dialogs without opening a window: ray totals, colour
 * ramps, the lookup of status items and settings, start folders, program files and the graphic
 * page's work record. Settings are looked up by key and by the type their control shows, and the
 * key found is then handed to a setter together with a TConfig. The work record is filled from the
 * settings, edited, and written back, after which the dependent colour sets are derived. The two
 * record tests work on the shared Cfg, so they set the defaults first.
 */
#include "config/ConfigDlgLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "base/SpectrumLib.h"
#include "config/ConfigFile.h"
#include "config/ConfigGraphic.h"
#include "config/SettingAccess.h"

namespace {

namespace fs = std::filesystem;

TEST(ConfigDlgLogic, TotalRaysOfEachPattern)
{
    // Pattern 0 is rings times arms, 10 * 36 = 360, whatever the density. Pattern 1 is a hexagon
    // of density n, 3n(n + 1) + 1: 127 for 6 and 751501 for 500. Pattern 2 is a square of side 2n
    // + 1: 13 * 13 = 169 for 6. Both ignore rings and arms. Another pattern, such as 3, gives 0.
    struct {
        int Pattern, Rings, Arms, Density;
        int64_t Total;
    } const cases[] = {{0, 10, 36, 6, 360}, {0, 1, 3, 9, 3}, {1, 5, 36, 6, 127}, {1, 5, 36, 3, 37},
                       {2, 5, 36, 6, 169},  {2, 5, 36, 3, 49}, {1, 0, 0, 500, 751501}, {3, 5, 36, 6, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TotalRays(c.Pattern, c.Rings, c.Arms, c.Density), c.Total) << c.Pattern << " " << c.Density;
    EXPECT_EQ(TotalRaysText(127), "Total 127 rays");
}

TEST(ConfigDlgLogic, InterpolatedColorsEndAtTheEndColorAndNeverShowTheStart)
{
    // The low byte is red and the next one green, so 0x00FFFF is yellow.
    const TColor red = 0x0000FF, yellow = 0x00FFFF;
    const auto colors = InterpolatedUserColors(red, yellow);
    // Colour i is blended at (i + 1) / 12: the first is one step away from red, index 5 lies
    // halfway, and index 11 reaches yellow exactly.
    EXPECT_EQ(colors[0], BlendColors(red, yellow, 1.0 / 12));
    EXPECT_EQ(colors[5], BlendColors(red, yellow, 0.5));
    EXPECT_EQ(colors[11], yellow);
    for (TColor c : colors) EXPECT_NE(c, red);
    const auto rainbow = RainbowUserColors();
    EXPECT_EQ(rainbow[0], SpectrumColor(1.0 / 12));
    EXPECT_EQ(rainbow[11], WavelengthToColor(780));
}

TEST(ConfigDlgLogic, StatusItemsAreFoundByTheirDigit)
{
    ASSERT_EQ(StatusItems().size(), 7u);
    // Only the leading digit decides; the text after it may be anything. A digit without an item
    // and an empty text give null.
    EXPECT_STREQ(StatusItemOf("4. anything")->Key, "ShowSysFN");
    EXPECT_STREQ(StatusItemOf("7. TITL  - Design Title")->Key, "ShowSysTitle");
    EXPECT_EQ(StatusItemOf("8. none"), nullptr);
    EXPECT_EQ(StatusItemOf(""), nullptr);
    // Each item must name an existing Boolean setting, since a misspelt key throws here.
    for (const TStatusItem& item : StatusItems())
        EXPECT_NO_THROW(BoundSettingKey(item.Key, TSettingType::Boolean)) << item.Key;
}

TEST(ConfigDlgLogic, DialogsStartInTheEditsFolderOrTheProgramFolder)
{
    EXPECT_EQ(BrowseStartFolder(""), GetProgramFolder());
    // A bare name has no folder to start in, so it is treated like an empty text.
    EXPECT_EQ(BrowseStartFolder("zemax"), GetProgramFolder());
    EXPECT_EQ(BrowseStartFolder("/opt/zemax/zemax.exe"), "/opt/zemax/");
    EXPECT_EQ(FolderOfFile("/data/examples/dummy.tmp"), "/data/examples/");
}

// An outside program is started directly: a path that is not an executable
// file is refused with a message; an empty one means no program.
TEST(ConfigDlgLogic, AProgramFileMustBeExecutable)
{
    const std::string text = GetProgramFolder() + "notes.txt";
    std::ofstream(text) << "x";
    const std::string tool = GetProgramFolder() + "tool";
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // permissions are set.
    std::ofstream(tool) << "#!/bin/sh\n";
    // A newly written file has no execute permission; this is what sets the tool apart from the
    // text file.
    fs::permissions(tool, fs::perms::owner_all);
    EXPECT_EQ(ProgramFileProblem("ZEMAX", ""), "");
    EXPECT_EQ(ProgramFileProblem("ZEMAX", tool), "");
    EXPECT_EQ(ProgramFileProblem("ZEMAX", text), "The program file of ZEMAX is not an executable file:\r" + text);
    EXPECT_NE(ProgramFileProblem("OSLO", GetProgramFolder()), "");                  // a folder
    EXPECT_NE(ProgramFileProblem("OSLO", "/no/such/program"), "");
    // The whole text is taken as one path, so a program followed by arguments is refused even
    // though /bin/sh exists.
    EXPECT_NE(ProgramFileProblem("OSLO", "/bin/sh -c 'rm -rf /'"), "");            // no shell text
}

TEST(ConfigDlgLogic, KeysAreReachedByTheTypeTheirControlsShow)
{
    // An unknown key and a known key asked for with the wrong type raise the same exception.
    EXPECT_THROW(BoundSettingKey("NoSuchKey", TSettingType::Boolean), EListError);
    EXPECT_THROW(BoundSettingKey("ShowDlg", TSettingType::Colour), EListError);
    EXPECT_NO_THROW(BoundSettingKey("RayPattern", TSettingType::Integer));  // a Byte in a list
    TConfig cfg;
    // Keys are found in any letter case. 258 is 256 + 2, so the byte ends up as 2.
    const TSettingKey& pattern = BoundSettingKey("rAyPaTtErN", TSettingType::Integer);
    SetIntSetting(cfg, pattern, 258);
    EXPECT_EQ(cfg.RayPattern, 2);  // a Byte keeps the low 8 bits
    SetIntSetting(cfg, BoundSettingKey("Nr", TSettingType::Integer), -7);
    EXPECT_EQ(cfg.Nr, -7);
    EXPECT_THROW(SetTextSetting(cfg, pattern, "x"), EListError);
    // All 32 bits of a colour are kept, including the high byte.
    SetColourSetting(cfg, BoundSettingKey("WL3Color", TSettingType::Colour), 0xFF000005);
    EXPECT_EQ(cfg.WL3Color, 0xFF000005u);
}

TEST(ConfigGraphic, TheRecordMirrorsTheSettingsOfItsKeys)
{
    SetConfigDefaults();
    Cfg.ShowDsgFile = false;
    Cfg.WL9Color = 0x00112233;
    Cfg.FLD1Color = 0x00445566;
    TConfigDlgRec rec;
    SettingsToWorkRecord(Cfg, rec);
    EXPECT_EQ(rec.ShowDsgFile, 0);
    EXPECT_EQ(rec.ShowWinTitle, 1);
    // Keys count from 1 and the arrays from 0, so WL9Color is entry 8 and FLD1Color entry 0.
    EXPECT_EQ(rec.WLColor[8], 0x00112233u);
    EXPECT_EQ(rec.FLDColor[0], 0x00445566u);
    EXPECT_EQ(rec.CWBkColor, Cfg.CWBkColor);
    EXPECT_EQ(WorkRecordFields().size(), 9u + 12u + 18u + 2u + 15u);
    // Each field refers to its colour as a pointer to a record member, so one table serves any
    // record.
    EXPECT_EQ(FindWorkField("pwbkcolor")->Colour, &TConfigDlgRec::PWBkColor);
    // The settings go on to WL12Color, but the record stops after nine wavelength colours.
    EXPECT_EQ(FindWorkField("WL10Color"), nullptr);
}

TEST(ConfigGraphic, OkTakesTheTextColoursOfTheRecordAndDerivesTheSets)
{
    SetConfigDefaults();
    TConfigDlgRec rec;
    SettingsToWorkRecord(Cfg, rec);
    rec.MWFtColor = 0x01;
    rec.PWFtColor = 0x02;
    rec.DesignerFontColor = 0x03;
    rec.MWBkColor = 0x04;  // backgrounds come from the combos, not the record
    WorkRecordToSettings(rec, Cfg);
    EXPECT_EQ(Cfg.MWFtColor, 0x01u);
    EXPECT_EQ(Cfg.PWFtColor, 0x02u);
    EXPECT_EQ(Cfg.DesignerFontColor, 0x03u);
    EXPECT_NE(Cfg.MWBkColor, 0x04u);
    // Each source gets a value of its own, so a copy taken from the wrong one shows. TWBkColor
    // starts with a stale value that has to be overwritten.
    Cfg.MWBkColor = 0x10;
    Cfg.PWBkColor = 0x20;
    Cfg.PWFrColor = 0x21;
    Cfg.TWBkColor = 0x99;
    DeriveColourSets(Cfg);
    // The MTD set follows the MW colours, while the TW, TDW and LW sets follow the PW colours. The
    // text colours 0x01 and 0x02 are those the record brought in above.
    EXPECT_EQ(Cfg.MTDBkColor, 0x10u);
    EXPECT_EQ(Cfg.MTDFtColor, 0x01u);
    for (uint32_t c : {Cfg.TWBkColor, Cfg.TDWBkColor, Cfg.LWBkColor}) EXPECT_EQ(c, 0x20u);
    for (uint32_t c : {Cfg.TWFrColor, Cfg.TDWFrColor, Cfg.LWFrColor}) EXPECT_EQ(c, 0x21u);
    for (uint32_t c : {Cfg.TWFtColor, Cfg.TDWFtColor, Cfg.LWFtColor}) EXPECT_EQ(c, 0x02u);
}

}  // namespace
