#pragma once
// Field points of a design: one record per field (value, weight, colour and
// the two selection flags) and their owning list.
#include <cstdint>
#include <string>

#include "core/DataClass.h"

// Defaults (set by Clear, which the constructor runs): Active and Used 1,
// Digits 2, Width 10, Weight 1, Color DefaultFLDColor, values 0.
class TFLDDataObj : public TDataClass {
public:
    TFLDDataObj();

    uint8_t Active = 0;  // chosen for the current analysis
    uint8_t Used = 0;    // the editor's "Use" column; stored in the design files
    int32_t Digits = 0;  // decimals of the value texts
    int32_t Width = 0;  // field width of the value texts
    int32_t ID = 0;
    double Weight = 0;
    uint32_t Color = 0;  // 0x00BBGGRR
    // Angles in degrees or heights in the lens unit, by the design's field type.
    double XField = 0;
    double YField = 0;

    void Clear();
    void Assign(const TFLDDataObj& source);

    // Value texts in Width and Digits, trimmed; the label adds " deg" for
    // every field type.
    std::string GetXFieldText() const;
    std::string GetYFieldText() const;
    std::string GetFieldText() const;
};

class TFLDObj : public TDataList<TFLDDataObj> {
public:
    TFLDObj() : TDataList("TFLDObj") {}

    void Assign(const TFLDObj& source);

    // Largest X (Y) field over all records; never below 0.
    double GetMaxXField() const;
    double GetMaxYField() const;

    void InterpolateColors(uint32_t fromColor, uint32_t toColor);
    void SetRainbowColors();
    void SetUserColors();
};
