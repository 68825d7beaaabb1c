/*
 * Builds curves from points and gives the plot classes their names; each point added or inserted
 * also sets the colour and tag of its whole curve.
 */
#include "core/PlotData.h"

TPointObj::TPointObj() : TDataClass("TPointObj") { Clear(); }

void TPointObj::Clear()
{
    X = 0;
    Y = 0;
}

TCurveObj::TCurveObj() : TDataList("TCurveObj") {}

int TCurveObj::AddPoint(std::unique_ptr<TPointObj> point, uint32_t color, int32_t tag)
{
    const int index = Add(std::move(point));
    Color = color;
    Tag = tag;
    return index;
}

void TCurveObj::InsertPoint(int index, std::unique_ptr<TPointObj> point, uint32_t color, int32_t tag)
{
    Insert(index, std::move(point));
    Color = color;
    Tag = tag;
}

TPlotObj::TPlotObj() : TDataList("TPlotObj") {}
