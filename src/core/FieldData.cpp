#include "core/FieldData.h"

#include <algorithm>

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

void TFLDObj::Assign(const TFLDObj& source)
{
    AssignItems(source);
    LogAssigned();
}

double TFLDObj::GetMaxXField() const
{
    double result = 0;
    for (int i = 0; i < Count(); ++i) result = std::max(result, GetItem(i)->XField);
    return result;
}

double TFLDObj::GetMaxYField() const
{
    double result = 0;
    for (int i = 0; i < Count(); ++i) result = std::max(result, GetItem(i)->YField);
    return result;
}
