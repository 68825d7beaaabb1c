// Replays the seed corpora through the harnesses' entry points, where the
// fuzzer itself is not built (a g++ build): every seed of corpus/<target>/
// once. A finding aborts; otherwise the counts are printed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [target]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    int seeds = 0;
    for (const TFuzzTarget& t : FuzzTargets()) {
        if (argc > 2 && t.Name != std::string(argv[2])) continue;
        const fs::path folder = root / t.Name;
        if (!fs::is_directory(folder)) {
            std::fprintf(stderr, "no seed corpus %s\n", folder.string().c_str());
            return 1;
        }
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            t.Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
        std::printf("%s: %d seeds\n", t.Name, count);
        seeds += count;
    }
    return seeds > 0 ? 0 : 1;
}
