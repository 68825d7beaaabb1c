/*
 * Fills, copies and colours wavelength records and turns their values into text. Values stay in
 * micrometres throughout; the nanometre text and the colour calculation convert on the way out.
 * SetTrueColors works from the records alone, while the other colour methods pass the whole list
 * to shared helpers.
 */
#include "core/WavelengthData.h"

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/ColorPresets.h"
#include "core/Def.h"

TWLDataObj::TWLDataObj() : TDataClass("TWLDataObj") { Clear(); }

void TWLDataObj::Clear()
{
    Active = 1;
    Used = 1;
    Primary = 0;
    ID = 0;
    Weight = 1.0;
    Color = DefaultWLColor;
    Value = 0.555;
}

void TWLDataObj::Assign(const TWLDataObj& source)
{
    // Copied field by field: a field added to the record must be added here and in Clear too.
    Active = source.Active;
    Used = source.Used;
    Primary = source.Primary;
    ID = source.ID;
    Weight = source.Weight;
    Color = source.Color;
    Value = source.Value;
    LogAssigned();
}

void TWLObj::Assign(const TWLObj& source)
{
    AssignItems(source);
    LogAssigned();
}

double TWLObj::GetPrimaryWavelength() const
{
    // With several marks the first in list order wins. A caller must test for 0 before dividing by
    // the result.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Primary != 0) return GetItem(i)->Value;
    return 0;
}

std::string TWLDataObj::GetValueText() const { return Trim(FormatReal(8, 4, Value)); }

std::string TWLDataObj::GetValueNmText() const { return Trim(FormatReal(8, 2, GetValueNm())); }

namespace {
constexpr TUserColorKeys WavelengthUserColors = {
    &TConfig::WL1Color, &TConfig::WL2Color, &TConfig::WL3Color,  &TConfig::WL4Color,
    &TConfig::WL5Color, &TConfig::WL6Color, &TConfig::WL7Color,  &TConfig::WL8Color,
    &TConfig::WL9Color, &TConfig::WL10Color, &TConfig::WL11Color, &TConfig::WL12Color,
};
}  // namespace

void TWLObj::InterpolateColors(uint32_t fromColor, uint32_t toColor) { InterpolateListColors(*this, fromColor, toColor); }

void TWLObj::SetRainbowColors() { SetListRainbowColors(*this); }

void TWLObj::SetTrueColors()
{
    // The conversion takes nanometres, so a Value of 0.555 is passed as 555.
    for (int i = 0; i < Count(); ++i) GetItem(i)->Color = WavelengthToColor(GetItem(i)->GetValueNm());
}

void TWLObj::SetUserColors() { SetListUserColors(*this, WavelengthUserColors, DefaultWLColor); }
