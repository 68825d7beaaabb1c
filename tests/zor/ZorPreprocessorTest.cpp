/*
 * Checks the preprocessor on texts held in memory and on include files written to temporary
 * folders. Pre packs a text, its file name, the macro folder and the defines into one request and
 * returns success, output and messages together. The tests then compare the output text, the first
 * message, or the places that the output's map gives for offsets in it. Cases without includes
 * need no files, so they leave the names empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestData.h"
#include "zor/ZorPreprocessor.h"

namespace {

void WriteFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps the line ends as given. The stream is a temporary, so the file is written
    // and closed at the end of this statement, before an include can read it.
    std::ofstream(path, std::ios::binary) << text;
}

struct TRun {
    bool Ok;
    TZorPreprocessed Out;
    TZorMessages Messages;
};

TRun Pre(const std::string& text, const std::string& mainFile = {}, const std::string& macroFolder = {},
         std::vector<std::string> defines = {})
{
    TRun r;
    TZorSourceRequest req;
    req.MainFileName = mainFile;
    req.MainText = text;
    req.MacroFolder = macroFolder;
    req.Defines = std::move(defines);
    r.Ok = ZorPreprocess(req, r.Out, r.Messages);
    return r;
}

// Drops spaces but keeps line breaks, so a comparison does not depend on how many blanks stand
// where directives and skipped parts were.
std::string Compact(std::string s)
{
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

TEST(ZorPreprocessor, DefinesAndConditions)
{
    // Names match in any case. A {$DEFINE} inside a skipped part has no effect, and a directive
    // inside a string or another comment stays plain text. In the nested case neither A nor B is
    // defined, so only the dash of the outer {$ELSE} is left.
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"a{$IFDEF X}b{$ELSE}c{$ENDIF}d", "acd"},
        {"{$DEFINE X}a{$IFDEF X}b{$ELSE}c{$ENDIF}d", "abd"},
        {"{$define x}{$ifdef X}yes{$endif}", "yes"},
        {"{$DEFINE X}{$UNDEF X}{$IFDEF X}no{$ENDIF}", ""},
        {"{$IFNDEF X}n{$ENDIF}", "n"},
        {"{$IFDEF A}{$IFDEF B}ab{$ELSE}a{$ENDIF}{$ELSE}{$IFDEF B}b{$ENDIF}-{$ENDIF}", "-"},
        {"{$IFDEF X}{$DEFINE Y}{$ENDIF}{$IFDEF Y}y{$ENDIF}", ""},
        {"'{$IFDEF X}' // {$I nothing}\n(* {$I none} *)", "'{$IFDEF X}' // {$I nothing}\n(* {$I none} *)"},
    };
    for (const auto& c : cases) {
        const TRun r = Pre(c.Text);
        ASSERT_TRUE(r.Ok) << c.Text;
        EXPECT_EQ(Compact(r.Out.Text), Compact(c.Expected)) << c.Text;
    }
    const TRun pre = Pre("{$IFDEF VIRON}v{$ENDIF}", {}, {}, {"VIRON"});
    EXPECT_EQ(Compact(pre.Out.Text), "v");
}

TEST(ZorPreprocessor, ErrorsNameTheDirective)
{
    // Places are line and column, both from 1. In the third case {$IFDEF X} takes 10 characters
    // and the first {$ELSE} 7, so the second one stands at column 18. A missing {$ENDIF} is
    // reported at the {$IFDEF} that lacks it.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"a\n  {$IFDEF X}b", "[Error] (2:3): Missing {$ENDIF}"},
        {"{$ENDIF}", "[Error] (1:1): Misplaced {$ENDIF}"},
        {"{$IFDEF X}{$ELSE}{$ELSE}{$ENDIF}", "[Error] (1:18): Misplaced {$ELSE}"},
        {"x {$DEFINE", "[Error] (1:3): Unterminated directive"},
        {"{$IFDEF}{$ENDIF}", "[Error] (1:1): Identifier expected in {$IFDEF}"},
        {"{$I}", "[Error] (1:1): File name expected in {$I}"},
    };
    for (const auto& c : cases) {
        const TRun r = Pre(c.Text);
        EXPECT_FALSE(r.Ok) << c.Text;
        ASSERT_FALSE(r.Messages.empty()) << c.Text;
        EXPECT_EQ(r.Messages[0].ToString(), c.Message) << c.Text;
    }
    // An unknown directive only warns: the run still succeeds.
    const TRun unknown = Pre("{$R+}x");
    EXPECT_TRUE(unknown.Ok);
    ASSERT_EQ(unknown.Messages.size(), 1u);
    EXPECT_EQ(unknown.Messages[0].ToString(), "[Warning] (1:1): Unknown directive {$R} ignored");
}

TEST(ZorPreprocessor, IncludesFromTheMacroFoldersWithMappedPlaces)
{
    const std::string root = MakeTempFolder();
    const std::string macros = root + "Macros/";
    const std::string work = root + "work/";
    // Three ways to find a file: inc.zor by a path from the main file's folder, deeper.zor beside
    // the file that includes it, and common.zor in the macro folder, as it does not exist under
    // work.
    WriteFile(work + "lib/inc.zor", "procedure A;\nbegin\nend;\n{$I deeper.zor}");
    WriteFile(work + "lib/deeper.zor", "var Z: Integer;");
    WriteFile(macros + "common.zor", "const C = 1;");
    const std::string main = "Program T;\n{$I lib/inc.zor}\n{$INCLUDE 'common.zor'}\nbegin end.";
    const TRun r = Pre(main, work + "main.zor", macros);
    ASSERT_TRUE(r.Ok) << (r.Messages.empty() ? "" : r.Messages[0].ToString());
    const std::string& text = r.Out.Text;
    const size_t a = text.find("procedure A");
    const size_t z = text.find("var Z");
    const size_t c = text.find("const C");
    const size_t b = text.find("begin end.");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(z, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    const TZorPlace pa = r.Out.Map.Place(static_cast<int>(a));
    EXPECT_EQ(std::filesystem::path(pa.File).filename(), "inc.zor");
    EXPECT_EQ(pa.Line, 1);
    EXPECT_EQ(pa.Col, 1);
    EXPECT_FALSE(pa.InMainFile);
    // Four characters on, past "var ", so column 5: places inside an include count along its own
    // lines.
    const TZorPlace pz = r.Out.Map.Place(static_cast<int>(z + 4));
    EXPECT_EQ(std::filesystem::path(pz.File).filename(), "deeper.zor");
    EXPECT_EQ(pz.Col, 5);
    EXPECT_EQ(std::filesystem::path(r.Out.Map.Place(static_cast<int>(c)).File).filename(), "common.zor");
    const TZorPlace pb = r.Out.Map.Place(static_cast<int>(b + 6));
    EXPECT_TRUE(pb.InMainFile);
    EXPECT_EQ(pb.Line, 4);
    EXPECT_EQ(pb.Col, 7);
    EXPECT_EQ(pb.Offset, static_cast<int>(main.find("end.")));
}

TEST(ZorPreprocessor, IncludesThatLeaveTheFoldersAreRefused)
{
    const std::string root = MakeTempFolder();
    const std::string macros = root + "Macros/";
    WriteFile(root + "secret.txt", "x");
    WriteFile(macros + "ok.zor", "");
    // The link's own path is inside the macro folder but its target is not, so the refusal has to
    // rest on the resolved path.
    std::filesystem::create_symlink(root + "secret.txt", macros + "link.zor");
    const struct {
        std::string Name;
        const char* Message;
    } cases[] = {
        {"../secret.txt", "lies outside the macro folders"},
        {root + "secret.txt", "lies outside the macro folders"},
        {"link.zor", "lies outside the macro folders"},
        {"missing.zor", "not found"},
    };
    for (const auto& c : cases) {
        const TRun r = Pre("{$I " + c.Name + "}", macros + "main.zor", macros);
        EXPECT_FALSE(r.Ok) << c.Name;
        ASSERT_FALSE(r.Messages.empty());
        EXPECT_NE(r.Messages[0].Text.find(c.Message), std::string::npos) << r.Messages[0].Text;
    }
    EXPECT_TRUE(Pre("{$I ok.zor}", macros + "main.zor", macros).Ok);
    // An unsaved macro finds includes in the macros folder only.
    EXPECT_TRUE(Pre("{$I ok.zor}", "", macros).Ok);
}

TEST(ZorPreprocessor, RecursiveIncludeEndsInAMessage)
{
    const std::string macros = MakeTempFolder();
    // The file includes itself without a condition, so only a limit on depth can end the run. The
    // message is placed in an included file, not in the main text.
    WriteFile(macros + "self.zor", "x{$I self.zor}");
    const TRun r = Pre("{$I self.zor}", macros + "main.zor", macros);
    EXPECT_FALSE(r.Ok);
    ASSERT_FALSE(r.Messages.empty());
    EXPECT_EQ(r.Messages[0].Text, "Too many nested include files");
    EXPECT_FALSE(r.Messages[0].Place.InMainFile);
}

}  // namespace
