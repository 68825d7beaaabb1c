/*
 * Checks the scanner that cuts the lines of a lens file into tokens, and the text helpers around
 * it. A test hands the lines to Start and then reads token by token, or a whole statement, name or
 * free text, until BeforeLastLine turns false. The scanner keeps its place between the calls, so
 * their order matters: the keyword is read before the text behind it. Bad input does not stop the
 * reading; it is reported as an error text with row and column. The remaining tests cover quoting,
 * unit words, and splitting, loading and saving text.
 */
#include "core/formats/CodeScanner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "core/formats/FormatsTestHelpers.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

// Every token of the text in one mode.
std::vector<std::string> Tokens(const std::string& text, TScanMode mode = smWord)
{
    TCodeScanner sc;
    sc.Start(SplitTextLines(text));
    std::vector<std::string> out;
    while (sc.BeforeLastLine()) out.push_back(sc.ReadToken(mode));
    return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(CodeScanner, SplitsTokensAtSeparators)
{
    struct Case {
        const char* text;
        Strings tokens;
    };
    // Bare words come back in capitals, quoted ones as written. A doubled bar inside quotes stands
    // for one bar, and #13 between two quoted parts puts in the character with that code, so the
    // parts join as "abc", a carriage return and "def".
    const Case cases[] = {
        {"a,,b", {"A", "B"}},                        // the second comma is a separator
        {"a=,b", {"A", "", "B"}},                    // after "=" a "," opens an empty value
        {"a = = b", {"A", "", "B"}},
        {"|abc|=5", {"abc", "", "5"}},               // a quoted token leaves the "=" in place
        {"abc=5", {"ABC", "5"}},
        {"x ; comment\ny", {"X", "Y"}},
        {"#12 z", {"#12", "Z"}},                     // "#" only counts inside a quoted token
        {"TITL Lens: f/4", {"TITL", "LENS:", "F/4"}},  // ":" belongs to a word
        {"|x||y|", {"x|y"}},
        {"|abc|#13|def|", {"abc\rdef"}},
        {"  \tword\t", {"WORD"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
    EXPECT_TRUE(ErrorTexts().empty());
}

TEST(CodeScanner, StatementsEndAtLineEndsAndColons)
{
    TCodeScanner sc;
    sc.Start(SplitTextLines("A 1,\n2\nB 3 : C\nD"));
    struct Step {
        const char* token;
        bool more;
    };
    // The comma behind 1 carries the statement over the line end, so more tokens follow. The line
    // end behind 2 and the free-standing colon behind 3 each close a statement.
    const Step steps[] = {{"A", true}, {"1", true}, {"2", false}, {"B", true}, {"3", false},
                          {"C", false}, {"D", false}};
    for (const Step& s : steps) {
        EXPECT_EQ(sc.ReadToken(smWord), s.token);
        EXPECT_EQ(sc.HasMoreTokens(), s.more) << s.token;
    }
    EXPECT_FALSE(sc.BeforeLastLine());
}

TEST(CodeScanner, StatementTexts)
{
    struct Case {
        const char* text;
        bool unknownForm;
        const char* expected;
        const char* nextKeyword;
    };
    // The text is put together again from its tokens: a comma gets a blank behind it, and each
    // repeat of the keyword DSCR is dropped. The known form leaves a blank at the end, the unknown
    // form puts one in front. A colon between blanks ends the text, so F/4 is then the next token.
    const Case cases[] = {
        {"TITL Lens: f/4\nX", false, "Lens: f/4 ", "X"},
        {"TITL Lens : f/4", false, "Lens ", "F/4"},
        {"DSCR DSCR keep DSCR this\nX", false, "keep this ", "X"},
        {"NOTE 1 a,b\nX", false, "1 a, b ", "X"},
        {"FOO 1 2,3\nX", true, " 1 2, 3", "X"},
        {"FOO\nX", true, "", "X"},
    };
    for (const Case& c : cases) {
        TCodeScanner sc;
        sc.Start(SplitTextLines(c.text));
        // Both readers start behind the keyword, so it has to be read first.
        sc.ReadToken(smWord);
        EXPECT_EQ(c.unknownForm ? sc.ReadUnknownStatementText() : sc.ReadStatementText(), c.expected)
            << c.text;
        // Shows that the reader stopped at the end of its statement and took nothing from the next
        // one.
        EXPECT_EQ(sc.ReadToken(smWord), c.nextKeyword) << c.text;
    }
}

TEST(CodeScanner, ReportsBadInputWithRowAndColumn)
{
    struct Case {
        const char* text;
        TScanMode mode;
        int code;
        const char* message;
    };
    // Rows count from 0 and columns from 1. In the second case the 8 is the column of the last
    // digit of #300. The last three cases are well-formed tokens of the wrong kind: they are
    // reported, yet the return code stays scanOk.
    const Case cases[] = {
        {"|abc", smText, scanOpenString, "String exceed Row ! , Row: 0 Column: 1"},
        {"x\n |a|#300", smText, scanValueTooLarge,
         "Value to large by Code Input (max. 255) ! , Row: 1 Column: 8"},
        {"|a|#x", smText, scanMissingNumber, "Missing Number by Code Input ! , Row: 0 Column: 5"},
        {"word|x|", smWord, scanUnexpectedChar, "Unexpected Char : <|> ! , Row: 0 Column: 5"},
        {"|a|b", smText, scanUnexpectedChar, "Unexpected Char : <b> ! , Row: 0 Column: 4"},
        {"a=,b", smNumber, scanOk, "Text not expected :  , Row: 0 Column: 3"},
        {"|t|", smNumber, scanOk, "Text not expected : t , Row: 0 Column: 1"},
        {"word", smText, scanOk, "Expected Text : WORD , Row: 0 Column: 1"},
    };
    for (const Case& c : cases) {
        TestUi().Reset();
        TCodeScanner sc;
        sc.Start(SplitTextLines(c.text));
        // The word on the first line of this case is read in word mode, or smText would report it
        // before the error under test.
        if (std::string(c.text).rfind("x\n", 0) == 0) sc.ReadToken(smWord);
        std::string token;
        int code = scanOk;
        while (sc.BeforeLastLine()) {
            const int r = sc.ReadToken(token, c.mode);
            if (r != scanOk) code = r;
        }
        EXPECT_EQ(code, c.code) << c.text;
        const Strings errors = ErrorTexts();  // reading goes on, so later tokens may add more
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors.front(), c.message) << c.text;
    }
}

TEST(CodeScanner, OverlongCodeKeepsItsLowByte)
{
    TCodeScanner sc;
    sc.Start({"|a|#300"});
    std::string token;
    sc.ReadToken(token, smText);
    // 300 & 0xFF is 44, the code of a comma, so the token reads "a,".
    EXPECT_EQ(token, std::string("a") + static_cast<char>(300 & 0xFF));
}

TEST(CodeScanner, MapsUmlautBytesInWordsOnly)
{
    const std::string word = std::string("a") + static_cast<char>(148) + static_cast<char>(129) +
                             static_cast<char>(132);
    const std::string mapped = std::string("a") + static_cast<char>(153) + static_cast<char>(154) +
                               static_cast<char>(142);
    // The bytes 148, 129 and 132 become 153, 154 and 142 even where the case of letters is kept;
    // inside bars they stay as they are.
    EXPECT_EQ(Tokens(word, smKeepCase), Strings{mapped});
    EXPECT_EQ(Tokens("|" + word + "|", smKeepCase), Strings{word});
}

TEST(CodeScanner, CutsLinesAndTokensAt255Characters)
{
    const std::string line(300, 'x');
    EXPECT_EQ(Tokens(line, smKeepCase), Strings{std::string(255, 'x')});
    // A long quoted token loses its tail but the rest of the line is read on.
    const std::string quoted = "|" + std::string(253, 'q') + "|";
    const Strings tokens = Tokens(quoted + " next");
    ASSERT_EQ(tokens.size(), 1u);  // the line itself was cut before " next"
    EXPECT_EQ(tokens[0], std::string(253, 'q'));
}

// The cut stays, but a cut line the scanner leaves is listed; one taken
// whole is not, nor are lines that fit.
TEST(CodeScanner, CutLinesAreListed)
{
    TCodeScanner sc;
    sc.Start({"short", std::string(300, 'x'), "NAME " + std::string(260, 'n'), "last"});
    while (sc.BeforeLastLine()) {
        if (sc.ReadToken(smWord) == "NAME") {
            // The line is 265 characters long, yet the whole name comes back, including what lies
            // beyond the cut.
            EXPECT_EQ(sc.TakeRestOfLine(), std::string(260, 'n'));
        }
    }
    EXPECT_EQ(sc.CutLines, (std::vector<int32_t>{1}));
    sc.Start({"a"});
    EXPECT_TRUE(sc.CutLines.empty());
}

// A quoted name continued over lines behind "," is one name; a name on the
// same line behind a blank is the next one.
TEST(CodeScanner, NamesQuotedOverSeveralLines)
{
    TCodeScanner sc;
    // The comma at the line end joins "first " and "part" into one name. Only a blank stands
    // between "part" and "second", so the latter is a name of its own.
    sc.Start({"GCAT |first |,", "|part| |second| 7"});
    EXPECT_EQ(sc.ReadToken(smWord), "GCAT");
    EXPECT_EQ(sc.ReadName(smKeepCase), "first part");
    EXPECT_EQ(sc.ReadName(smKeepCase), "second");
    EXPECT_EQ(sc.ReadName(smKeepCase), "7");
    const std::string long_(300, 'L');
    // 300 characters do not fit into 240, so QuoteText breaks the name over two lines. The two
    // substr calls take the parts before and after that break, since Start expects separate lines.
    sc.Start({"GLAS " + QuoteText(long_, 240).substr(0, QuoteText(long_, 240).find('\r')),
              QuoteText(long_, 240).substr(QuoteText(long_, 240).find('\n') + 1) + " 2 1"});
    EXPECT_EQ(sc.ReadToken(smWord), "GLAS");
    EXPECT_EQ(sc.ReadName(smWord), long_);
    EXPECT_EQ(sc.ReadToken(smNumber), "2");
}

TEST(CodeScanner, UnitWords)
{
    struct Case {
        const char* word;
        int code;
    };
    for (const Case c : {Case{"inch", 2}, Case{"in", 3}, Case{"IN", 3}, Case{"Meter", 0},
                         Case{"cm", 1}, Case{"mm", 2}, Case{"", 2}})
        EXPECT_EQ(UnitFromName(c.word), c.code) << c.word;
    std::string s = "keep";
    // A code without a name leaves the string as it was, so a caller can put a default there.
    UnitName(7, s);
    EXPECT_EQ(s, "keep");
    UnitName(0, s);
    EXPECT_EQ(s, "METER");
    UnitName(3, s);
    EXPECT_EQ(s, "IN");
}

TEST(CodeScanner, QuotedFreeTextsReadBackExactly)
{
    // The last text has 901 characters and has to be spread over several lines; the empty one must
    // still leave a token to read.
    const std::string texts[] = {
        "Lens : f/4; with | bars,",  // every character the bare form loses
        "",
        "|",
        "\tTab at start and a trailing tab\t",
        std::string(600, 'w') + "|" + std::string(300, ';'),
    };
    for (const std::string& text : texts) {
        const std::string prefix = "  COMM ";
        // The room for the quoted text is reduced by the length of the prefix, which shares the
        // first line with it. Otherwise that line could pass 255 characters and be cut on reading.
        const std::string written = prefix + QuoteText(text, MaxTokenLength - prefix.size());
        for (const std::string& line : SplitTextLines(written)) EXPECT_LE(line.size(), 255u);
        TCodeScanner sc;
        sc.Start(SplitTextLines(written + "\r\nNEXT"));
        EXPECT_EQ(sc.ReadToken(smWord), "COMM");
        EXPECT_EQ(sc.ReadFreeText(), text);
        // The word behind the text proves that a text of several lines ends where it should.
        EXPECT_EQ(sc.ReadToken(smWord), "NEXT");
    }
    EXPECT_TRUE(ErrorTexts().empty());
}

TEST(CodeScanner, BareFreeTextsReadAsStatementText)
{
    TCodeScanner sc;
    sc.Start({"TITL A bare title", "X"});
    sc.ReadToken(smWord);
    // A text without bars is read like any statement, so it keeps the blank behind its last word.
    EXPECT_EQ(sc.ReadFreeText(), "A bare title ");
    EXPECT_EQ(sc.ReadToken(smWord), "X");
}

TEST(CodeScanner, EmptyInputIsAtEndAtOnce)
{
    TCodeScanner sc;
    sc.Start({});
    EXPECT_FALSE(sc.BeforeLastLine());
    std::string token = "x";
    // At the end of the input the token is emptied, not left at its old value.
    EXPECT_EQ(sc.ScanToken(token, MaxTokenLength, false), scanEndOfText);
    EXPECT_EQ(token, "");
    EXPECT_EQ(sc.ScanDelim, EndOfStatement);
}

TEST(TextFiles, LinesSplitLikeAStringList)
{
    // CR LF, a lone CR and a lone LF each end one line. A break at the very end adds no empty
    // line, and an empty text has no lines at all.
    EXPECT_EQ(SplitTextLines("a\r\nb\rc\nd"), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitTextLines("a\r\n"), Strings{"a"});
    EXPECT_EQ(SplitTextLines("a\r\n\r\nb"), (Strings{"a", "", "b"}));
    EXPECT_EQ(SplitTextLines(""), Strings{});
}

TEST(TextFiles, SaveWritesCrLfLinesAndRaisesWhenItCannot)
{
    const std::string dir = MakeTempFolder();
    const std::string file = dir + "out.txt";
    SaveTextToFile(file, "one\ntwo\r\nthree");
    // Opened as binary, so that the stream does not turn CR LF into LF on Windows and hide what
    // was written.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "one\r\ntwo\r\nthree\r\n");
    Strings lines;
    ASSERT_TRUE(LoadTextLines(file, lines));
    EXPECT_EQ(lines, (Strings{"one", "two", "three"}));
    // A file that cannot be read is told by the return value, one that cannot be written by an
    // exception.
    EXPECT_FALSE(LoadTextLines(dir + "missing.txt", lines));
    EXPECT_THROW(SaveTextToFile(dir + "no/such/folder/x.txt", "x"), EInOutError);
    std::filesystem::remove_all(dir);
}
