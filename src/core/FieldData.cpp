/*
 * Holds the field points of a design and prints, copies, measures and colours them. A record gets
 * its defaults from Clear when it is built, and its texts follow its own Width and Digits. The
 * list copies its records through AssignItems and hands colouring to helpers shared through
 * ColorPresets, giving them only the field settings and the default colour.
 */
#include "core/FieldData.h"

#include <algorithm>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/ColorPresets.h"
#include "core/Def.h"

TFLDDataObj::TFLDDataObj() : TDataClass("TFLDDataObj") { Clear(); }

void TFLDDataObj::Clear()
{
    Active = 1;
    Used = 1;
    Digits = 2;
    Width = 10;
    ID = 0;
    Weight = 1.0;
    Color = DefaultFLDColor;
    XField = 0;
    YField = 0;
}

// Copies member by member, so a new member must be added here and in Clear.
void TFLDDataObj::Assign(const TFLDDataObj& source)
{
    Active = source.Active;
    Used = source.Used;
    Digits = source.Digits;
    Width = source.Width;
    ID = source.ID;
    Weight = source.Weight;
    Color = source.Color;
    XField = source.XField;
    YField = source.YField;
    LogAssigned();
}

std::string TFLDDataObj::GetXFieldText() const { return Trim(FormatReal(Width, Digits, XField)); }

std::string TFLDDataObj::GetYFieldText() const { return Trim(FormatReal(Width, Digits, YField)); }

std::string TFLDDataObj::GetFieldText() const { return GetXFieldText() + "," + GetYFieldText() + " deg"; }

void TFLDObj::Assign(const TFLDObj& source)
{
    AssignItems(source);
    LogAssigned();
}

namespace {
// The member pointer lets one loop serve X and Y. It takes in records whatever their Active flag,
// while the maxima of TDsgDataObj skip inactive ones.
double MaxOf(const TFLDObj& list, double TFLDDataObj::*value)
{
    double result = 0;
    for (int i = 0; i < list.Count(); ++i) result = std::max(result, list.GetItem(i)->*value);
    return result;
}

// The same settings in the same order as FieldColor in FieldDefaults.cpp; keep the two in step.
constexpr TUserColorKeys FieldUserColors = {
    &TConfig::FLD1Color, &TConfig::FLD2Color, &TConfig::FLD3Color,  &TConfig::FLD4Color,
    &TConfig::FLD5Color, &TConfig::FLD6Color, &TConfig::FLD7Color,  &TConfig::FLD8Color,
    &TConfig::FLD9Color, &TConfig::FLD10Color, &TConfig::FLD11Color, &TConfig::FLD12Color,
};
}  // namespace

double TFLDObj::GetMaxXField() const { return MaxOf(*this, &TFLDDataObj::XField); }

double TFLDObj::GetMaxYField() const { return MaxOf(*this, &TFLDDataObj::YField); }

void TFLDObj::InterpolateColors(uint32_t fromColor, uint32_t toColor) { InterpolateListColors(*this, fromColor, toColor); }

void TFLDObj::SetRainbowColors() { SetListRainbowColors(*this); }

void TFLDObj::SetUserColors() { SetListUserColors(*this, FieldUserColors, DefaultFLDColor); }
