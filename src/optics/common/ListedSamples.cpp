#include "optics/common/ListedSamples.h"

#include "core/CoreGlobals.h"

namespace {

bool IsEndSample(int32_t i)
{
    return i == 1 || i == Globals.NumPlotPoints + 1;
}

// A step below 1 lists every sample instead of dividing by zero.
int32_t Step(int32_t step)
{
    return step < 1 ? 1 : step;
}

}  // namespace

bool IsListedSample(int32_t i, int32_t step)
{
    return IsEndSample(i) || i % Step(step) == 0;
}

int32_t ListedSampleIndex(int32_t i, int32_t step)
{
    return step == 1 || IsEndSample(i) ? i : i + 1;
}

int32_t ListedRowNumber(int32_t i, int32_t step)
{
    return i / Step(step) + (step >= 2 ? 1 : 0);
}
