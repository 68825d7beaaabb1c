#pragma once
// What a command line writes on its standard output; the test fails when
// the command does not end with exit code 0.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        EXPECT_EQ(pclose(p), 0) << command;
    }
    return out;
}
