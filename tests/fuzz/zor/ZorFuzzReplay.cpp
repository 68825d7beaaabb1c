// Replays the seed corpus, and inputs made here that a corpus file would
// make too large (a 10 MB macro, deep nesting), through the fuzz entry point.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ZorFuzzTarget.h"

namespace {
// The name is printed and flushed before the compile: an abort or crash does not flush stdout, and
// the last line shown then names the input that caused it.
void Feed(const std::string& name, const std::string& text)
{
    std::printf("%s (%zu bytes)\n", name.c_str(), text.size());
    std::fflush(stdout);
    ZorFuzzOne(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string Repeat(const std::string& s, size_t n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(argv[1]))
        if (e.is_regular_file()) files.push_back(e.path());
    // A directory is listed in no defined order; sorting makes runs comparable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        // An empty file sets the fail bit of s, but str() still returns an empty text, which is
        // fed like the others.
        s << in.rdbuf();
        Feed(f.filename().string(), s.str());
    }
    const size_t tenMB = 10u << 20;
    std::string big = "program Big; var x: Integer; begin\n";
    // The repeated line has 34 bytes, so 10485760 / 35 = 299593 copies make 10186162 bytes, just
    // under the 10 MB.
    big += Repeat("x := x + 1; if x > 3 then x := 0;\n", tenMB / 35);
    Feed("10 MB of statements", big + "end.");
    // The fixed seed gives the same bytes on every run, so a finding can be repeated.
    std::mt19937 random(1234);
    std::string binary(tenMB, '\0');
    for (char& c : binary) c = static_cast<char>(random());
    Feed("10 MB of random bytes", binary);
    Feed("10 MB unterminated comment", "begin {" + std::string(tenMB, 'x'));
    Feed("10 MB unterminated string", "begin x := '" + std::string(tenMB, 'x'));
    Feed("one long line of operators", "begin x := 1" + Repeat("+1", 1000000) + " end.");
    Feed("nested parentheses", "begin x := " + std::string(1000000, '(') + "1" + std::string(1000000, ')') + " end.");
    // No block is closed: the text ends a million levels deep.
    Feed("nested blocks", Repeat("begin ", 1000000));
    Feed("nested ifs", "begin " + Repeat("if a then ", 1000000) + "x end.");
    Feed("nested types", "type T = " + Repeat("array of ", 1000000) + "Integer; begin end.");
    Feed("nested records", "type T = " + Repeat("record a: ", 100000) + "Integer" + Repeat("; end", 100000) + "; begin end.");
    Feed("nested directives", Repeat("{$IFDEF X}", 1000000));
    // The last 1 has no comma after it, so the list is well formed with 1000001 elements.
    Feed("many set elements", "begin x := [" + Repeat("1,", 1000000) + "1] end.");
    Feed("many arguments", "begin WriteLn(" + Repeat("1,", 1000000) + "1) end.");
    std::printf("done\n");
    return 0;
}
