#pragma once
// The solves of a surface item: a solve type and up to three values (a
// pickup's source surface and scale, an F-number, a position, a model
// glass's Nd, Vd and dPgF). One class per item kind, as the surface owns them.
#include <cstdint>

#include "core/DataClass.h"

// Solve type codes shared by every item (the meaning of 1 and 3 depends on the item).
inline constexpr uint8_t solveNone = 0;
inline constexpr uint8_t solveVariable = 1;  // Auto for the semi-diameter, Model for the glass
inline constexpr uint8_t solvePickup = 2;
inline constexpr uint8_t solveSpecial = 3;   // F/# of the radius, Position of the thickness

class TSolveObj : public TDataClass {
public:
    uint8_t SolveType = 0;
    // The values hold a whole number (a pickup's surface) or a real; both read as numbers.
    double Prm1 = 0;
    double Prm2 = 0;
    double Prm3 = 0;

    void Clear();

protected:
    explicit TSolveObj(const char* className) : TDataClass(className) {}
    void AssignValues(const TSolveObj& source);
};

// Solves assign without a log line.
template <class Self>
class TSolveOf : public TSolveObj {
public:
    using TSolveObj::TSolveObj;
    void Assign(const Self& source) { AssignValues(source); }
};

class ThSolveObj : public TSolveOf<ThSolveObj> {  // semi-diameter
public:
    ThSolveObj() : TSolveOf("ThSolveObj") {}
};

class TrSolveObj : public TSolveOf<TrSolveObj> {  // radius
public:
    TrSolveObj() : TSolveOf("TrSolveObj") {}
};

class TcSolveObj : public TSolveOf<TcSolveObj> {  // conic
public:
    TcSolveObj() : TSolveOf("TcSolveObj") {}
};

class TdSolveObj : public TSolveOf<TdSolveObj> {  // thickness
public:
    TdSolveObj() : TSolveOf("TdSolveObj") {}
};

class TpSolveObj : public TSolveOf<TpSolveObj> {  // parameter, decenter or tilt
public:
    TpSolveObj() : TSolveOf("TpSolveObj") {}
};

class TnSolveObj : public TSolveObj {  // glass
public:
    TnSolveObj() : TSolveObj("TnSolveObj") {}

    // The optimizer may vary the model glass's Nd, Vd and dPgF.
    uint8_t VaryNd = 0;
    uint8_t VaryVd = 0;
    uint8_t VaryPgF = 0;

    void Clear();
    void Assign(const TnSolveObj& source);
};
