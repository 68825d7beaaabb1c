#pragma once
// The shared state of optimization, autofocus and tolerancing: the variable
// list of the array-based system, the values of the last trial (which the
// optimization and tolerancing windows read for their read-outs) and what
// survives from one run to the next. Reached only through `OptTools`.
#include <cstdint>
#include <string>
#include <vector>

// Variable kinds; a kind picks the trial step (or tolerance) setting.
inline constexpr uint8_t varSemiDiameter = 0;  // never built by the variable list
inline constexpr uint8_t varRadius = 1;
inline constexpr uint8_t varConic = 2;
inline constexpr uint8_t varThickness = 3;
inline constexpr uint8_t varIndex = 4;  // never built by the variable list
inline constexpr int VarKindCount = 5;

struct TOptToolsState {
    // Variable list, 1-based like the report rows (entry 0 unused).
    int32_t OptVarCount = 0;
    std::vector<double> OptVarValues{0.0};
    std::vector<std::string> OptVarNames{""};
    std::vector<uint8_t> OptVarKind{0};

    // The last trial.
    double VarStep = 0;
    double MeritNominal = 0, MeritPlus = 0, MeritMinus = 0;
    double MeritSlope = 0, MeritCurvature = 0;
    double OptCorrection = 0;
    double OptEps = 0;
    int32_t OptIteration = 0;

    // Kept from run to run.
    bool ArrayBFLUpdate = false;  // ApplyVariables refreshes the paraxial back focus
    double PrevMerit = 1.0;

    // Tolerancing.
    std::vector<double> TolSensitivity{0.0};  // per variable, 1-based
    double TolNegDeviation = 0, TolPosDeviation = 0;
    // Merit limits of the fabrication run, written by the tolerancing window:
    // for the spot kinds (mm) and the wavefront kinds (waves).
    float SpotSizeLimit = 0.025f;
    float WFErrorLimit = 0.25f;
};

extern TOptToolsState OptTools;

// The trial step (optimization) or tolerance (tolerancing) of a variable
// kind: the settings dh, dc, de, dd, dn; `previous` for any other kind.
double StepOfKind(uint8_t kind, double previous);

// MeritSlope and MeritCurvature, the first and second difference quotients
// of MeritMinus, MeritNominal and MeritPlus for the step `step`; both 0 for
// a step of 0 and when a side's merit is not finite (its rays failed).
void SetTrialQuotients(double step);

// The vertex of the trial's parabola: the change of the variable that
// reaches it and the merit change it predicts there. False, with both 0,
// when the second difference is 0 (the trial says nothing about a minimum).
// A side whose merit is not finite counts as worse than any: the change is
// then the step to the other side when that side is better than the
// nominal merit (and 0 otherwise).
bool TrialVertex(double& correction, double& predicted);
