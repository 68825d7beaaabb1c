#pragma once
// Fixtures and helpers of the tests of other programs' design files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/ProgramFolder.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/FormatsTestHelpers.h"

// Tests that read designs with glasses: the shipped glass catalogs are the
// glass-catalog folder.
class ShippedGlassesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Cfg.GlassCatPath;
        Cfg.GlassCatPath = ShippedDataDir() + "GlassCat/";
    }
    void TearDown() override { Cfg.GlassCatPath = saved_; }

private:
    std::string saved_;
};

inline void WriteBytes(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A file of the test's own program folder (removed after the test).
inline std::string TestFile(const std::string& name, const std::string& bytes)
{
    const std::string file = GetProgramFolder() + name;
    WriteBytes(file, bytes);
    return file;
}

// Lines joined by CR LF, without a line end behind the last one.
inline std::string Crlf(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

// The text split at CR LF.
inline std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A log line that holds the fragment.
inline bool LogHas(const TDsgDataObj& d, const std::string& fragment)
{
    return std::any_of(d.ReadLog.begin(), d.ReadLog.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// Lines that start with the text.
inline int CountLines(const std::vector<std::string>& lines, const std::string& start)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}
