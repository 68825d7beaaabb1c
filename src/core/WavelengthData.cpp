#include "core/WavelengthData.h"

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
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Primary != 0) return GetItem(i)->Value;
    return 0;
}
