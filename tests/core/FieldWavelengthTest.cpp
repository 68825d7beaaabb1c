/*
 * Checks field and wavelength records and the lists that hold them: start values, units, texts,
 * copying, maxima and colour presets. Both kinds of list offer the same colour methods, so the
 * colour tests run them side by side. User colours come from the global Cfg, which the fixture
 * overwrites and restores around its tests. The other presets work from end colours, from a
 * record's position in the list or from its wavelength.
 */
#include <gtest/gtest.h>

#include "base/SpectrumLib.h"
#include "core/FieldData.h"
#include "core/Settings.h"
#include "core/WavelengthData.h"

TEST(FieldData, NewRecordDefaults)
{
    TFLDDataObj f;
    EXPECT_EQ(f.Active, 1);
    EXPECT_EQ(f.Used, 1);
    EXPECT_EQ(f.Digits, 2);
    EXPECT_EQ(f.Width, 10);
    EXPECT_EQ(f.Weight, 1.0);
    // Colours keep red in the lowest byte, so this default is full blue with half green and no
    // red.
    EXPECT_EQ(f.Color, 0xFF8000u);
    EXPECT_EQ(f.XField, 0);
    EXPECT_EQ(f.YField, 0);
}

TEST(WavelengthData, NewRecordDefaultsAndUnits)
{
    TWLDataObj w;
    EXPECT_EQ(w.Active, 1);
    EXPECT_EQ(w.Used, 1);
    EXPECT_EQ(w.Primary, 0);
    EXPECT_EQ(w.Color, 0xFF8000u);
    EXPECT_EQ(w.Value, 0.555);
    // The stored unit is the micrometre: 0.555 is 555 nm and 0.000555 mm.
    EXPECT_DOUBLE_EQ(w.GetValueNm(), 555);
    EXPECT_DOUBLE_EQ(w.GetValueMm(), 0.000555);
}

namespace {
void AddField(TFLDObj& list, double x, double y, int32_t id)
{
    auto f = std::make_unique<TFLDDataObj>();
    f->XField = x;
    f->YField = y;
    f->ID = id;
    // Differs from the default of 1, so the maxima are seen to count inactive fields too, and a
    // copy that leaves the flag out is noticed.
    f->Active = 0;
    list.Add(std::move(f));
}

void AddWavelength(TWLObj& list, double value, uint8_t primary)
{
    auto w = std::make_unique<TWLDataObj>();
    w->Value = value;
    w->Primary = primary;
    list.Add(std::move(w));
}
}  // namespace

TEST(FieldList, MaximaStartAtZeroAndIgnoreTheFlags)
{
    TFLDObj fields;
    EXPECT_EQ(fields.GetMaxXField(), 0);
    AddField(fields, -3, -1, 1);
    AddField(fields, -0.5, -2, 2);
    // Both x values are negative, but the search starts at 0, so the result is 0 and not -0.5.
    // Unlike GetMaxActiveFieldX of the design, this maximum takes no account of Active.
    EXPECT_EQ(fields.GetMaxXField(), 0);
    EXPECT_EQ(fields.GetMaxYField(), 0);
    AddField(fields, 1.5, 14, 3);
    EXPECT_EQ(fields.GetMaxXField(), 1.5);
    EXPECT_EQ(fields.GetMaxYField(), 14);
}

TEST(FieldList, AssignCopiesEveryField)
{
    TFLDObj a, b;
    AddField(a, 1, 2, 5);
    // These values differ from those of a new record, so a member missing from the copy would show
    // its default.
    a.GetItem(0)->Weight = 0.5;
    a.GetItem(0)->Color = 0x0000FF;
    a.GetItem(0)->Digits = 4;
    b.Assign(a);
    const TFLDDataObj& copy = *b.GetItem(0);
    EXPECT_NE(&copy, a.GetItem(0));
    EXPECT_EQ(copy.XField, 1);
    EXPECT_EQ(copy.YField, 2);
    EXPECT_EQ(copy.ID, 5);
    EXPECT_EQ(copy.Active, 0);
    EXPECT_EQ(copy.Weight, 0.5);
    EXPECT_EQ(copy.Color, 0x0000FFu);
    EXPECT_EQ(copy.Digits, 4);
}

TEST(WavelengthList, PrimaryWavelengthIsTheFirstMarkedOne)
{
    TWLObj list;
    EXPECT_EQ(list.GetPrimaryWavelength(), 0);
    AddWavelength(list, 0.4861, 0);
    EXPECT_EQ(list.GetPrimaryWavelength(), 0);
    // Two records are marked and the earlier one in the list wins; with no mark the result is 0
    // instead of an exception. This lookup goes by the Primary flag, separate from the PrimaryWL
    // number of a design.
    AddWavelength(list, 0.5876, 1);
    AddWavelength(list, 0.6563, 1);
    EXPECT_EQ(list.GetPrimaryWavelength(), 0.5876);
    TWLObj copy;
    copy.Assign(list);
    EXPECT_EQ(copy.GetPrimaryWavelength(), 0.5876);
    EXPECT_EQ(copy.GetMaxID(), 0);
}

TEST(FieldData, ValueTexts)
{
    TFLDDataObj f;
    EXPECT_EQ(f.GetXFieldText(), "0.00");
    EXPECT_EQ(f.GetYFieldText(), "0.00");
    EXPECT_EQ(f.GetFieldText(), "0.00,0.00 deg");
    f.XField = -1.5;
    f.YField = 14.125;  // ties go away from zero
    f.Digits = 1;
    EXPECT_EQ(f.GetFieldText(), "-1.5,14.1 deg");
    // 14.125 is exact in binary, so this is a true tie, and rounding to even would print 14.12.
    // With one digit, above, there is no tie.
    f.Digits = 2;
    EXPECT_EQ(f.GetYFieldText(), "14.13");
}

TEST(WavelengthData, ValueTexts)
{
    TWLDataObj w;
    EXPECT_EQ(w.GetValueText(), "0.5550");
    EXPECT_EQ(w.GetValueNmText(), "555.00");
    // Both texts round from the stored value: 656.2725 nm prints as 656.27, not as 656.30 from the
    // shorter 0.6563.
    w.Value = 0.6562725;
    EXPECT_EQ(w.GetValueText(), "0.6563");
    EXPECT_EQ(w.GetValueNmText(), "656.27");
}

namespace {
// Gives the twelve user colours of both kinds distinct values for one test.
class UserColors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cfg is global, so it is saved whole; without the restore in TearDown the test colours
        // would leak into later tests.
        saved_ = Cfg;
        // Pointers to members let one loop fill settings that have separate names. Their order
        // here is the record order expected from SetUserColors. The ranges from 0x100 and 0x200 do
        // not overlap, so mixing up the two kinds cannot pass.
        uint32_t TConfig::*const fields[] = {&TConfig::FLD1Color, &TConfig::FLD2Color, &TConfig::FLD3Color,
                                             &TConfig::FLD4Color, &TConfig::FLD5Color, &TConfig::FLD6Color,
                                             &TConfig::FLD7Color, &TConfig::FLD8Color, &TConfig::FLD9Color,
                                             &TConfig::FLD10Color, &TConfig::FLD11Color, &TConfig::FLD12Color};
        uint32_t TConfig::*const wavelengths[] = {&TConfig::WL1Color, &TConfig::WL2Color, &TConfig::WL3Color,
                                                  &TConfig::WL4Color, &TConfig::WL5Color, &TConfig::WL6Color,
                                                  &TConfig::WL7Color, &TConfig::WL8Color, &TConfig::WL9Color,
                                                  &TConfig::WL10Color, &TConfig::WL11Color, &TConfig::WL12Color};
        for (uint32_t k = 0; k < 12; ++k) {
            Cfg.*fields[k] = 0x100 + k;
            Cfg.*wavelengths[k] = 0x200 + k;
        }
    }
    void TearDown() override { Cfg = saved_; }
    TConfig saved_;
};

// The auto parameter makes this a template, so one helper reads both list types.
std::vector<uint32_t> Colors(const auto& list)
{
    std::vector<uint32_t> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetItem(i)->Color);
    return out;
}
}  // namespace

TEST_F(UserColors, OneRecordGetsTheDefaultColour)
{
    TFLDObj fields;
    AddField(fields, 0, 0, 0);
    // 1 is neither the default nor a user colour, so a skipped write would show. A list with one
    // record gets the default colour and not the first user colour, 0x100.
    fields.GetItem(0)->Color = 1;
    fields.SetUserColors();
    EXPECT_EQ(Colors(fields), std::vector<uint32_t>{0xFF8000});
    TWLObj wavelengths;
    AddWavelength(wavelengths, 0.55, 0);
    wavelengths.GetItem(0)->Color = 1;
    wavelengths.SetUserColors();
    EXPECT_EQ(Colors(wavelengths), std::vector<uint32_t>{0xFF8000});
}

TEST_F(UserColors, RecordsBeyondTwelveGetTheDefaultColour)
{
    TFLDObj fields;
    TWLObj wavelengths;
    // Two records more than there are user colours: 0 to 11 take the configured ones, 12 and 13
    // the default.
    for (int i = 0; i < 14; ++i) {
        AddField(fields, 0, 0, i);
        AddWavelength(wavelengths, 0.55, 0);
    }
    fields.SetUserColors();
    wavelengths.SetUserColors();
    std::vector<uint32_t> fieldColors, wavelengthColors;
    for (uint32_t k = 0; k < 12; ++k) {
        fieldColors.push_back(0x100 + k);
        wavelengthColors.push_back(0x200 + k);
    }
    for (int k = 0; k < 2; ++k) {
        fieldColors.push_back(0xFF8000);
        wavelengthColors.push_back(0xFF8000);
    }
    EXPECT_EQ(Colors(fields), fieldColors);
    EXPECT_EQ(Colors(wavelengths), wavelengthColors);
}

TEST(ColorPresets, InterpolateStopsShortOfTheEndColour)
{
    TFLDObj fields;
    AddField(fields, 0, 0, 0);
    AddField(fields, 0, 0, 1);
    // The step is the difference divided by the count, not by count - 1. Two records give 0 and
    // 127 (0x7F); four records towards 200 (0xC8) step by 50 and give 0, 0x32, 0x64 and 0x96 in
    // red and green alike.
    fields.InterpolateColors(0x000000, 0x0000FE);
    EXPECT_EQ(Colors(fields), (std::vector<uint32_t>{0x000000, 0x00007F}));  // red 254 / 2
    TWLObj wavelengths;
    for (int i = 0; i < 4; ++i) AddWavelength(wavelengths, 0.55, 0);
    wavelengths.InterpolateColors(0x000000, 0x00C8C8);
    EXPECT_EQ(Colors(wavelengths), (std::vector<uint32_t>{0x000000, 0x003232, 0x006464, 0x009696}));
}

TEST(ColorPresets, RainbowAndTrueColours)
{
    TWLObj wavelengths;
    for (double w : {0.45, 0.55, 0.60, 0.70}) AddWavelength(wavelengths, w, 0);
    // Rainbow colours follow the position in the list, not the stored value: the first record gets
    // the colour of 380 nm although it holds 0.45 micrometres.
    wavelengths.SetRainbowColors();
    // Record i of 4 sits at i / 4 of the spectrum from 380 to 780 nm.
    EXPECT_EQ(Colors(wavelengths), (std::vector<uint32_t>{WavelengthToColor(380), WavelengthToColor(480),
                                                         WavelengthToColor(580), WavelengthToColor(680)}));
    // True colours follow the stored wavelength, converted to nanometres, so 0.45 gives the colour
    // of 450.
    wavelengths.SetTrueColors();
    EXPECT_EQ(Colors(wavelengths), (std::vector<uint32_t>{WavelengthToColor(450), WavelengthToColor(550),
                                                         WavelengthToColor(600), WavelengthToColor(700)}));
    TFLDObj fields;
    AddField(fields, 0, 0, 0);
    AddField(fields, 0, 0, 1);
    // Two records halve the 400 nm range: 380 and 380 + 200 = 580.
    fields.SetRainbowColors();
    EXPECT_EQ(Colors(fields), (std::vector<uint32_t>{WavelengthToColor(380), WavelengthToColor(580)}));
}
