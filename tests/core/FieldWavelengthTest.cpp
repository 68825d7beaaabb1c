#include <gtest/gtest.h>

#include "core/FieldData.h"
#include "core/WavelengthData.h"

TEST(FieldData, NewRecordDefaults)
{
    TFLDDataObj f;
    EXPECT_EQ(f.Active, 1);
    EXPECT_EQ(f.Used, 1);
    EXPECT_EQ(f.Digits, 2);
    EXPECT_EQ(f.Width, 10);
    EXPECT_EQ(f.Weight, 1.0);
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
    AddWavelength(list, 0.5876, 1);
    AddWavelength(list, 0.6563, 1);
    EXPECT_EQ(list.GetPrimaryWavelength(), 0.5876);
    TWLObj copy;
    copy.Assign(list);
    EXPECT_EQ(copy.GetPrimaryWavelength(), 0.5876);
    EXPECT_EQ(copy.GetMaxID(), 0);
}
