#pragma once
// Wavelengths of a design: one record per wavelength (value in micrometres,
// weight, colour, the selection flags and the primary mark) and their list.
#include <cstdint>
#include <string>

#include "core/DataClass.h"

// Defaults (set by Clear, which the constructor runs): Active and Used 1,
// Primary 0, Weight 1, Color DefaultWLColor, Value 0.555 micrometres.
class TWLDataObj : public TDataClass {
public:
    TWLDataObj();

    uint8_t Active = 0;   // chosen for the current analysis
    uint8_t Used = 0;     // the editor's "Use" column; stored in the design files
    uint8_t Primary = 0;  // primary mark of the wavelength editor and the telescope designers
    int32_t ID = 0;
    double Weight = 0;
    uint32_t Color = 0;   // 0x00BBGGRR
    double Value = 0; // micrometres; editors show nanometres

    void Clear();
    void Assign(const TWLDataObj& source);

    double GetValueNm() const { return Value * 1000; }
    double GetValueMm() const { return Value / 1000; }
    std::string GetValueText() const;    // micrometres, 4 decimals
    std::string GetValueNmText() const;  // nanometres, 2 decimals
};

class TWLObj : public TDataList<TWLDataObj> {
public:
    TWLObj() : TDataList("TWLObj") {}

    void Assign(const TWLObj& source);

    // Value of the first record marked primary; 0 when none is.
    double GetPrimaryWavelength() const;

    void InterpolateColors(uint32_t fromColor, uint32_t toColor);
    void SetRainbowColors();
    void SetTrueColors();  // each record the colour of its own wavelength
    void SetUserColors();
};
