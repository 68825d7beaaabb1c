#pragma once
// The fuzz harnesses of the design readers: each entry point takes one input
// as the bytes of a design file, opens it as the program opens a file and
// returns 0. The readers' own failures (a conversion error, a list index
// error of a statement with too many values, a file that holds no text) are
// exceptions of the program and end the input; anything else (a crash, a
// hang, a memory fault, another exception) is a finding.
//
// The round-trip harness reads its input (the first byte picks the format),
// then saves the design in every format that is read back, opens it again
// and saves it once more: both files must hold the same statements, and no
// file a value that is not finite.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TFuzzTarget {
    const char* Name;  // also the folder of its seed corpus
    int (*Run)(const uint8_t* data, size_t size);
};

const std::vector<TFuzzTarget>& FuzzTargets();

// The target of the name; null when there is none.
const TFuzzTarget* FindFuzzTarget(const std::string& name);
