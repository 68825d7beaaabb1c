#pragma once
// The local optimizer: a coordinate search on the variables of the
// array-based system (OptVariables.h) with the built-in merit function
// (MeritFunctions.h). Each pass tries every variable with a central
// difference, fits a parabola through its three merit values, and applies
// the one change that promises the largest merit decrease. Runs on the
// current design (Globals.CurrentDesign): the arrays are filled from it at
// the start, and every write-back of the variables carries them into it, so
// the design holds the optimized system at the end.
#include <cstdint>
#include <vector>

#include "optics/OptRunView.h"

class TDsgDataObj;

enum class TRunStatus {
    Completed,      // the predicted improvement fell to 1 % of the merit or less
    Terminated,     // the pass limit or the Terminate button stopped the run
    NoImprovement,  // the merit is 0, or no variable changes it
    NoVariables,    // nothing was run
};

// One pass: the trial of every variable (3 merit computations each) into
// corrections[k] and predicted[k] (k = 1..OptVarCount; entry 0 stays 0).
// False when no
// variable changes the merit (every second difference 0).
bool TryVariables(TDsgDataObj& design, std::vector<double>& corrections, std::vector<double>& predicted);

// The smallest of Values[0..Count]; Index its place (the first on a tie).
double FindMinimumIndex(const std::vector<double>& Values, int32_t Count, int32_t& Index);

// The Optimize button's run. Pass limit by Cfg.Iteration (0: 1, 1: 5,
// 2: 10 passes after the first; any other value none); Globals.OptTerminate
// and the message loop are polled between passes. The report goes to
// Globals.OptReport. Values whose rays fail (a miss, a total reflection, an
// iteration without convergence) count as a worse merit: a trial side so
// counts in its parabola, and a chosen change that loses rays is taken back
// and tried again from the last good values at half its size (the run ends
// with no improvement after 20 halvings); the run ends with values whose
// rays pass. Only when the starting values fail, or on any other error, the
// variables go back to the last values whose merit was computed, are
// written back, and the error is raised.
TRunStatus RunOptimization(TOptRunView& view);

// The read-out of the variable chosen in the previous pass (nothing before
// the first pass is done).
void ShowOptimizationProgress(int32_t Index, TOptRunView& view);

// The closing lines of Globals.OptReport.
void AddOptimizationResult(TRunStatus status, const std::string& elapsed);
