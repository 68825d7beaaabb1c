// The libFuzzer entry of one harness; VIRON_FUZZ_TARGET names it.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TFuzzTarget* target = FindFuzzTarget(VIRON_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target %s\n", VIRON_FUZZ_TARGET);
        std::abort();
    }
    return target->Run(data, size);
}
