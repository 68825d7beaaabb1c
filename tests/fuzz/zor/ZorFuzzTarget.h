#pragma once
// The one entry point of the macro fuzzing: any bytes are compiled as a
// macro. It must end in messages, never in a crash, a hang or an exhausted
// stack.
#include <cstddef>
#include <cstdint>

int ZorFuzzOne(const uint8_t* data, size_t size);
