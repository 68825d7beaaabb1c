#pragma once
// What the tests of the outside-program tools share: files read back, the
// message boxes among the recorded calls, outside programs and a private
// runtime folder whose names hold blanks, quotes and an apostrophe.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScriptedUiServices.h"

inline std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> MessageBoxes()
{
    std::vector<std::string> boxes;
    for (const std::string& call : TestUi().Calls)
        if (call.rfind("MessageBox ", 0) == 0) boxes.push_back(call);
    return boxes;
}

// An executable file (an empty shell script) at File, with its folders.
inline std::string MakeExecutable(const std::string& file)
{
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << "#!/bin/sh\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file;
}

// Makes "run "quoted" it's" in Folder the runtime folder (the test main
// puts its own back after the test) and returns the exchange folder below it.
inline std::string UseQuotedRuntimeFolder(const std::string& folder)
{
    const std::string runtime = folder + "run \"quoted\" it's";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    return runtime + "/viron-" + std::to_string(geteuid()) + "/";
}
