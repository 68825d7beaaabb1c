#pragma once
// What the windows of each aberrator share: the Seidel aberrator's values
// (the last window to change them wins) and the wave aberrator's phase
// screen, turbulence drift and palette (all its windows drift together).
// Reached only through `Aberrators`.
#include "mirrortest/SeidelAberrator.h"
#include "mirrortest/WaveAberrator.h"

struct TAberratorState {
    TSeidelValues Seidel;
    TWaveAberratorShared Wave;
};

extern TAberratorState Aberrators;
