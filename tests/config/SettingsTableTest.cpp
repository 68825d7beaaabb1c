/*
 * Checks the table of setting keys against expectations written out here, without the
 * configuration reference. Rows are looked up by name or walked in full, and their defaults and
 * fallbacks are compared in the text form of the configuration file. To get that text, a value is
 * stored in a local TConfig and read back, so the conversions between value and text are exercised
 * as well. The folder test has to set the program folder before it reads any value.
 */
#include "config/SettingsTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/IniValues.h"
#include "base/ProgramFolder.h"
#include "config/SettingAccess.h"
#include "core/Def.h"

namespace {

class SettingsTable : public ::testing::Test {
protected:
    // The global configuration is copied before each test and put back afterwards, so a test that
    // changes it cannot affect the next one.
    void SetUp() override { saved_ = Cfg; }
    void TearDown() override { Cfg = saved_; }

    // The text form of a default or fallback, as the file would hold it.
    static std::string ValueText(const TSettingKey& key, const TSettingValue& value)
    {
        // A fresh object keeps Cfg untouched. The round trip also gives the value the setting's
        // precision: 0.1 held as a Single reads back as 1.00000001490116E-0001 after a leading
        // blank.
        TConfig cfg;
        StoreSettingValue(cfg, key, value);
        return SettingText(cfg, key);
    }

    static const TSettingKey& Key(const char* name)
    {
        const TSettingKey* key = FindSettingKey(name);
        // A reference cannot express "not found", so a misspelt name throws, which GoogleTest
        // reports as a failure of the running test.
        if (!key) throw std::runtime_error(std::string("no key ") + name);
        return *key;
    }

    TConfig saved_;
};

std::string Lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(SettingsTable, KeysAreUniqueWithoutRegardToCase)
{
    std::set<std::string> seen;
    for (const auto& key : SettingKeys()) {
        ASSERT_NE(std::string(key.Key), "");
        // insert reports false when the lower-case form is already there, so two keys that differ
        // only in case fail here.
        EXPECT_TRUE(seen.insert(Lower(key.Key)).second) << key.Key;
    }
    // A lower bound, so that an empty or cut table cannot pass the loop unnoticed; the exact count
    // is checked in the reference test.
    EXPECT_GT(seen.size(), 580u);
}

TEST_F(SettingsTable, FindsKeysInAnyLetterCase)
{
    // Compares addresses, so both spellings must lead to the same row. Key throws for a missing
    // name, so two null results cannot pass as equal.
    EXPECT_EQ(FindSettingKey("SHOWDLG"), &Key("ShowDlg"));
    EXPECT_EQ(FindSettingKey("ShowToolBar"), &Key("ShowToolbar"));
    EXPECT_EQ(FindSettingKey("ZEMAXpath"), &Key("ZEMAXPath"));
    EXPECT_EQ(FindSettingKey("NoSuchKey"), nullptr);
}

// The values at program load are the defaults; the few settings that the
// defaults routine keeps start with their fallback, and the data folders
// are known only once the program folder is.
TEST_F(SettingsTable, InitialValuesAreTheDefaults)
{
    // A new object is used instead of Cfg, whose values may have changed since program load.
    const TConfig initial;
    for (const auto& key : SettingKeys()) {
        if (key.Flags & sfProgramFolder) {
            EXPECT_EQ(SettingText(initial, key), "") << key.Key;
            continue;
        }
        const TSettingValue& expected = (key.Flags & sfNotReset) ? key.Fallback : key.Default;
        EXPECT_EQ(SettingText(initial, key), ValueText(key, expected)) << key.Key;
    }
}

TEST_F(SettingsTable, EightSettingsKeepTheirValueOnReset)
{
    std::set<std::string> notReset;
    for (const auto& key : SettingKeys())
        if (key.Flags & sfNotReset) notReset.insert(key.Key);
    // The set must match exactly, so giving another key the sfNotReset flag means adding it here.
    // The outer parentheses keep the macro from taking the commas in the braces as separators of
    // its arguments.
    EXPECT_EQ(notReset, (std::set<std::string>{"Language", "ShowElements", "SolveNoneColor", "SolveAutoColor",
                                                "SolveVarColor", "SolvePickupColor", "SolveCommonColor",
                                                "FoucaultSrcPalette"}));
}

// Rows where the value after a reset differs from the value of a file
// that lacks the key, and a few plain ones, in the file's text forms.
struct TKeyCase {
    const char* Key;
    TSettingType Type;
    const char* Default;
    const char* Fallback;
};

TEST_F(SettingsTable, DefaultsAndFallbacksOfSelectedKeys)
{
    // The texts must match to the character. Booleans are 0 or -1, and Singles have a leading
    // blank, a four-digit exponent and the digits of the stored float, so 0.45 appears as
    // 4.49999988079071E-0001. Colours appear by name or as a dollar sign with eight hexadecimal
    // digits. MSPSFScale shows why both columns exist: a reset gives 10, a file without the key 5.
    const TKeyCase cases[] = {
        {"ShowDlg", TSettingType::Boolean, "0", "0"},
        {"ShowWizard", TSettingType::Boolean, "-1", "-1"},
        {"Language", TSettingType::Byte, "0", "0"},
        {"RayPattern", TSettingType::Byte, "1", "1"},
        {"RayTraceType", TSettingType::Byte, "2", "2"},
        {"PlotLabelX", TSettingType::String, "X", ""},
        {"PlotLabelY", TSettingType::String, "Y", ""},
        {"PlotLabelZ", TSettingType::String, "Val", ""},
        {"GlassCatStr", TSettingType::String, "SCHOTTRTN", ""},
        {"CtlgFileName", TSettingType::String, "SCHOTTRTN.DAT", ""},
        {"PlotZoomX", TSettingType::Single, " 2.00000002980232E-0001", " 2.00000002980232E-0001"},
        {"MSPSFScale", TSettingType::Integer, "10", "5"},
        {"MSPSFDisplayGridSize", TSettingType::Integer, "32", "64"},
        {"MWFddmax", TSettingType::Single, " 1.00000001490116E-0001", " 1.00000000000000E+0000"},
        {"CSDScaleBarPos", TSettingType::Byte, "1", "0"},
        {"GeomTFMTFScaleUnit", TSettingType::Byte, "0", "1"},
        {"MTFFocusDensity", TSettingType::Byte, "1", "0"},
        {"VignDensity", TSettingType::Byte, "1", "0"},
        {"MLGASrcType", TSettingType::Byte, "0", "1"},
        {"TMRPSrcType", TSettingType::Byte, "0", "1"},
        {"DPSFScale", TSettingType::Integer, "15", "15"},
        {"SRFWFScale", TSettingType::Single, " 5.00000000000000E+0000", " 5.00000000000000E+0000"},
        {"SWFGridSize", TSettingType::Integer, "64", "64"},
        {"WL4Color", TSettingType::Colour, "clMaroon", "clYellow"},
        {"WL12Color", TSettingType::Colour, "clYellow", "clMaroon"},
        {"FLD4Color", TSettingType::Colour, "clOlive", "clOlive"},
        {"DesignerFontColor", TSettingType::Colour, "clBlue", "clBlack"},
        {"DefColor", TSettingType::Colour, "clBlue", "$00FF8000"},
        {"CWBkColor", TSettingType::Colour, "clBlack", "clWhite"},
        {"CWFrColor", TSettingType::Colour, "clWhite", "clBlack"},
        {"MTDFrColor", TSettingType::Colour, "clBlack", "clBtnFace"},
        {"RowLensColor", TSettingType::Colour, "$00FFC8C8", "$00FFC8C8"},
        {"SolvePickupColor", TSettingType::Colour, "clBlue", "clBlue"},
        {"RonchiSrc", TSettingType::Byte, "0", "1"},
        {"FoucaultSrc", TSettingType::Byte, "0", "1"},
        {"FoucaultSrcPalette", TSettingType::Byte, "3", "3"},
        {"We", TSettingType::Single, " 4.49999988079071E-0001", " 4.49999988079071E-0001"},
        {"D1", TSettingType::Single, " 2.00000000000000E+0002", " 2.00000000000000E+0002"},
        {"dXi", TSettingType::Single, " 2.49999994412065E-0003", " 2.49999994412065E-0003"},
        {"RAnimSeqName", TSettingType::String, "Ronchi", "Ronchi"},
        {"ZEMAXPath", TSettingType::String, "", ""},
        {"PickDate", TSettingType::Boolean, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        // An unknown name throws here and ends the test, so the cases after it are not checked.
        const TSettingKey& key = Key(c.Key);
        EXPECT_EQ(SettingType(key), c.Type);
        EXPECT_EQ(ValueText(key, key.Default), c.Default);
        EXPECT_EQ(ValueText(key, key.Fallback), c.Fallback);
    }
}

TEST_F(SettingsTable, DataFoldersLieInTheProgramFolder)
{
    // The expected paths are this folder with the name joined on directly, so it needs its closing
    // slash: "/opt/viron/" and "Temp/" give "/opt/viron/Temp/".
    SetProgramFolder("/opt/viron/");
    const std::pair<const char*, const char*> folders[] = {
        {"MirrTestPath", "MirrTest/"}, {"ExamplesPath", "Examples/"}, {"GlassCatPath", "GlassCat/"},
        {"LensCatPath", "LensCat/"},   {"LensCalcPath", "LensCalc/"}, {"ConfigPath", "Config/"},
        {"ReportPath", "Report/"},     {"ImportPath", "Import/"},     {"ExportPath", "Export/"},
        {"LayoutPath", "Layout/"},     {"ImagesPath", "Images/"},     {"DataPath", "Data/"},
        {"TempPath", "Temp/"},         {"MacrosPath", "Macros/"},
    };
    for (const auto& [name, folder] : folders) {
        const TSettingKey& key = Key(name);
        // The same flag makes InitialValuesAreTheDefaults expect an empty text, so a folder key
        // without it would fail there too.
        EXPECT_TRUE(key.Flags & sfProgramFolder) << name;
        EXPECT_EQ(ValueText(key, key.Default), std::string("/opt/viron/") + folder);
        EXPECT_EQ(ValueText(key, key.Fallback), std::string("/opt/viron/") + folder);
    }
}

// The date stamp of the reports is stored under the key "PickDate".
TEST_F(SettingsTable, StampDateTimeIsStoredUnderPickDate)
{
    TConfig cfg;
    // -1 is the file's text for true. The key resembles the name of another field, PickData, so
    // the test also makes sure that this one stays false.
    StoreSettingText(cfg, Key("PickDate"), "-1");
    EXPECT_TRUE(cfg.StampDateTime);
    EXPECT_FALSE(cfg.PickData);
}

}  // namespace
