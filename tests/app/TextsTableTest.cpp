// The shipped language table and the tool that builds it from its text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Texts.h"
#include "core/Settings.h"
#include "support/StringTables.h"
#include "support/TestData.h"

namespace {

// A file that cannot be opened gives "" instead of an error, so callers must rule out an empty
// result themselves.
std::string ReadBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::string ToolFile = SourceTreeDir() + "tools/gen_texts.py";
const std::string TextsDir = SourceTreeDir() + "src/app/texts/";

// Runs the tool with these arguments; its exit code, with what it printed.
int RunTool(const std::string& args, std::string& output)
{
    // The single quotes keep a path with blanks as one argument of the shell, and 2>&1 puts the
    // tool's error messages into the same pipe, where the tests look for them.
    const std::string command = "python3 '" + ToolFile + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    output.clear();
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    // pclose returns a wait status, not the exit code. A tool ended by a signal has no exit code
    // and gives -1, as a pipe that could not be opened does.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds a table of the source text in a temporary folder; its bytes, or ""
// with the tool's message in Output.
std::string BuildFromSource(const std::string& source, std::string& output)
{
    const std::string folder = MakeTempFolder();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(folder + "STRINGS.txt", std::ios::binary) << source;
    const int rc = RunTool("--source '" + folder + "STRINGS.txt' --out '" + folder + "STRINGS.bin'", output);
    // Must be read before the folder is removed. Any exit code but 0 gives "", which the tests
    // take as a refused source.
    std::string table = rc == 0 ? ReadBytes(folder + "STRINGS.bin") : "";
    std::filesystem::remove_all(folder);
    return table;
}

TEST(TextsTableTest, TheToolRebuildsTheShippedTableByteForByte)
{
    const std::string folder = MakeTempFolder();
    std::string output;
    ASSERT_EQ(RunTool("--out '" + folder + "STRINGS.bin'", output), 0) << output;
    const std::string rebuilt = ReadBytes(folder + "STRINGS.bin");
    const std::string shipped = ReadBytes(TextsDir + "STRINGS.bin");
    std::filesystem::remove_all(folder);
    // Without this check two unreadable files would both read as "" and compare equal.
    ASSERT_GT(shipped.size(), TextRecordsStart);
    // Compared as a bool, so a mismatch prints the hint and not two binary tables.
    EXPECT_TRUE(rebuilt == shipped) << "run python3 tools/gen_texts.py after changing src/app/texts/STRINGS.txt";
}

TEST(TextsTableTest, TheProgramFindsTheShippedTexts)
{
    // The program's own resource, as the test services read it.
    TShortCut shortCut = 0;
    // No table scope is set up here, so the lookups load the real resource and the test notices
    // when these ids lose their texts.
    bool found = false;
    EXPECT_EQ(ParseTextRef("@419:Programs", shortCut, found), "Programs");
    EXPECT_TRUE(found);
    EXPECT_EQ(ParseTextRef("@401:File Manager", shortCut, found), "File Manager");
    EXPECT_EQ(ParseTextRef("@509:Mirror Test", shortCut, found), "Mirror Test");
}

TEST(TextsTableTest, TheToolsTableReadsBackThroughTheLookups)
{
    const std::string source =
        "# comment\n"
        "[English]\n"
        "1 \"&Open@Ctrl+O\"\n"
        "2 \"#emptystring#\"\n"
        "3 \"Nº\"\n"
        "4 \"  blanks and \"quotes\" kept  \"\n"
        "419 \"Programs\"\n"
        "\n"
        "[German]\n"
        "1 \"Ö&ffnen@Ctrl+O\"\n"
        "419 \"Programme\"\n"
        "[French]\n"
        "419 \"Programs\"\n";
    std::string output;
    const std::string table = BuildFromSource(source, output);
    ASSERT_FALSE(table.empty()) << output;
    // The table starts with a 4-byte offset for each id, at id * 4. French ids lie 20000 above the
    // English ones, so 419 and 20419 holding the same offset means that the French copy has no
    // record of its own.
    EXPECT_EQ(table.substr(419 * 4, 4), table.substr(20419 * 4, 4)) << "equal texts share a record";
    // Each record is a 2-byte length and one byte per character. The sum takes ids 1 to 4 with 12,
    // 13, 2 and 28 bytes, English 419 with 8, then German 1 with 14 and German 419 with 9. The
    // French "Programs" adds nothing.
    EXPECT_EQ(table.size(), TextRecordsStart + 7 * 2 + 12 + 13 + 2 + 28 + 8 + 14 + 9) << "seven records";

    TStringTableScope scope(table);
    // Language 3 has no section in the source, so its 419 comes from English. The quotes inside
    // text 4 stay, since the outer pair alone delimits it, and the UTF-8 source letters come back
    // as single bytes.
    const struct {
        int Language;
        const char* Ref;
        const char* Text;
        TShortCut ShortCut;
    } cases[] = {
        {0, "@1", "&Open", scCtrl | 'O'},
        {1, "@1", "\xD6&ffnen", scCtrl | 'O'},
        {0, "@2", "", 0},
        {0, "@3", "N\xBA", 0},
        {0, "@4", "  blanks and \"quotes\" kept  ", 0},
        {1, "@419", "Programme", 0},
        {2, "@419", "Programs", 0},
        {3, "@419", "Programs", 0},
    };
    for (const auto& c : cases) {
        Cfg.Language = static_cast<uint8_t>(c.Language);
        TShortCut shortCut = 0;
        bool found = false;
        EXPECT_EQ(ParseTextRef(c.Ref, shortCut, found), c.Text) << c.Language << " " << c.Ref;
        EXPECT_TRUE(found) << c.Ref;
        EXPECT_EQ(shortCut, c.ShortCut) << c.Ref;
    }
}

TEST(TextsTableTest, TheToolRefusesAFaultySourceNamingItsLine)
{
    const struct {
        const char* Source;
        const char* Message;
    } cases[] = {
        {"[English]\n1 \"One\"\n1 \"Uno\"\n", "STRINGS.txt:3: the id 1 comes twice"},
        {"[English]\n0 \"Zero\"\n", "STRINGS.txt:2: the id 0 is not between 1 and 9999"},
        {"[English]\n10001 \"Big\"\n", "the id 10001 is not between 1 and 9999"},
        {"[English]\n1 \"One\"\n[German]\n2 \"Zwei\"\n", "STRINGS.txt:4: the id 2 has no English text"},
        {"[English]\n1 \"\"\n", "an empty text is written \"#emptystring#\""},
        {"[English]\n1 \"\xE2\x82\xAC ok\"\n2 \"\xE2\x88\x9A no\"\n", "STRINGS.txt:3: the text has a character"},
        {"1 \"One\"\n", "STRINGS.txt:1: the text comes before the first [Language] section"},
        {"[Klingon]\n", "unknown language [Klingon]"},
        {"[English]\n[English]\n", "the section [English] comes twice"},
        {"[English]\n1 One\n", "STRINGS.txt:2: a line is <id> \"<text>\""},
    };
    for (const auto& c : cases) {
        std::string output;
        EXPECT_EQ(BuildFromSource(c.Source, output), "") << c.Source;
        // Just a part of the output is compared, so the tool may print more around the message,
        // such as the folder's changing path.
        EXPECT_NE(output.find(c.Message), std::string::npos) << c.Source << "\n" << output;
    }
}

}  // namespace
