#pragma once
// The user merit function of a design: operands with a four-letter code,
// target, weight and six parameters, plus a description. Kept in memory
// only: no design file stores it and no computation evaluates it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/DataClass.h"

class TOperandObj : public TDataClass {
public:
    TOperandObj();

    uint8_t Code = 0;  // 0..15, names in TMeritFuncObj's code table
    std::string Comment;
    double Target = 0;
    double Weight = 0;
    double Value = 0;  // no operation computes it
    int32_t ID = 0;
    double Prm1 = 0, Prm2 = 0, Prm3 = 0, Prm4 = 0, Prm5 = 0, Prm6 = 0;
    uint32_t Color = 0;  // row colour, 0x00BBGGRR; white for a new operand

    void Clear();
    void Assign(const TOperandObj& source);
};

class TMeritFuncObj : public TDataList<TOperandObj> {
public:
    TMeritFuncObj();

    // Code names with their numbers, sorted by name (the operand dialog lists them so).
    std::vector<std::pair<std::string, uint8_t>> OperandCodes;
    std::vector<std::string> Description;

    // Frees the operands and empties the description; the code table stays.
    void Clear();
    void Assign(const TMeritFuncObj& source);

    // Code 0..15 to its name, name (any case) to its code; anything else
    // raises the list index error.
    std::string GetOperandName(int code) const;
    uint8_t GetOperandCode(const std::string& name) const;
};
