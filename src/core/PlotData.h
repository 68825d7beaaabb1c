#pragma once
// Plot data of the windows that plot a value against focus, field or
// wavelength: a plot owns curves, a curve owns points.
#include <cstdint>
#include <memory>

#include "core/DataClass.h"

class TPointObj : public TDataClass {
public:
    TPointObj();
    ~TPointObj() override = default;
    void Clear();

    double X = 0;
    double Y = 0;
};

class TCurveObj : protected TDataList<TPointObj, nullptr> {
public:
    TCurveObj();
    using TDataClass::ClassName;
    using TDataList::Count;
    using TDataList::GetItem;

    // Both take over the point and overwrite Color and Tag with their last
    // two arguments.
    int AddPoint(std::unique_ptr<TPointObj> point, uint32_t color, int32_t tag);
    void InsertPoint(int index, std::unique_ptr<TPointObj> point, uint32_t color, int32_t tag);

    uint32_t Color = 0;
    int32_t Tag = 0;
};

class TPlotObj : protected TDataList<TCurveObj, nullptr> {
public:
    TPlotObj();
    using TDataClass::ClassName;
    using TDataList::Clear;
    using TDataList::Count;
    using TDataList::GetItem;

    int AddCurve(std::unique_ptr<TCurveObj> curve) { return Add(std::move(curve)); }
};
