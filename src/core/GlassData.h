#pragma once
// Catalog glasses: one glass with its dispersion formula (codes 1..10) and
// catalog data, and the glass set of a design or of the glass manager.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DataClass.h"
#include "core/OneBasedArray.h"

// Dispersion formula codes (FormulaCode).
inline constexpr int32_t dfSchott = 1;
inline constexpr int32_t dfSellmeier1 = 2;
inline constexpr int32_t dfHerzberger = 3;
inline constexpr int32_t dfSellmeier2 = 4;
inline constexpr int32_t dfConrady = 5;
inline constexpr int32_t dfSellmeier3 = 6;
inline constexpr int32_t dfHandbook1 = 7;
inline constexpr int32_t dfHandbook2 = 8;
inline constexpr int32_t dfSellmeier4 = 9;
inline constexpr int32_t dfCornu = 10;

// The d, F and C lines in micrometres.
inline constexpr double LineD = 0.58756;
inline constexpr double LineF = 0.48613;
inline constexpr double LineC = 0.65627;

class TGLSDataObj : public TDataClass {
public:
    TGLSDataObj();

    TOneBasedArray<double, 8> Coeff;
    std::string Catalog;  // catalog file (no folder) the glass was read from
    std::string Name;     // compared without regard to case
    int32_t FormulaCode = 0;
    double Nd = 0, NF = 0, NC = 0;
    double Vd = 0;
    double dPgF = 0;              // deviation of the relative partial dispersion Pg,F
    double WLmin = 0, WLmax = 0;  // valid range of the formula, micrometres
    double P = 0;                 // density
    double D0 = 0, D1 = 0, D2 = 0, E0 = 0, E1 = 0, LTK = 0;  // thermal dispersion
    double TCE = 0;   // thermal expansion
    double Temp = 0;  // reference temperature
    std::vector<std::string> Transmission;  // internal transmission lines
    uint8_t Found = 0;  // set on a record handed out by a name lookup when the glass exists
    int32_t ID = 0;

    // Zeroes the numbers and names; ID and Transmission are kept.
    void Clear();
    void Assign(const TGLSDataObj& source);

    double GetCoeff(int i) const;
    void SetCoeff(int i, double x);

    // Refractive index at L micrometres by FormulaCode. An unknown code is
    // reported and gives 1.0; the formulas' own domain errors raise.
    double IndexAt(double L) const;
    // Nd, NF and NC from the formula, then Vd (kept when it cannot be formed).
    void CalcNdVd();
    // Six digits from Nd and Vd (517642 for 1.5168 and 64.17); "na" unless
    // both are set and 1 <= Nd <= 2.
    std::string GetGlassCode() const;
    std::string GetFormulaName() const;
};

class TGlassObj : public TDataList<TGLSDataObj> {
public:
    TGlassObj() : TDataList("TGlassObj", " - GetItem") {}

    std::vector<std::string> Catalogs;  // names of the catalogs loaded into the set

    void Clear();
    // Appends copies of Source's glasses, after clearing when ClearFirst is
    // set. Catalogs are not copied.
    void Assign(const TGlassObj& source, bool clearFirst);
    // Always a new record for the caller: a copy of the first glass of that
    // name with Found 1, or an empty record with Found 0.
    std::unique_ptr<TGLSDataObj> FindByName(const std::string& name) const;
};
