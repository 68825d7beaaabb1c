#pragma once
// The code-input scanner of every keyword-text reader (design files, design
// catalogs, glass catalogs). It splits a list of lines into statements and
// tokens: statements end at a line end and at ":" after a blank, ";" starts
// a comment, "," and "=" separate values and let a statement go on to the
// next line, and |...| with #nn character codes is a quoted text. Bad input
// is reported in an error box with row and column, and reading goes on.
//
// Each reader owns one scanner for the length of its read, so readers never
// share scanner state.
#include <cstdint>
#include <string>
#include <vector>

// ScanDelim after the last token of a statement.
inline constexpr char EndOfStatement = '\r';

// Longest token and longest line the scanner keeps.
inline constexpr int MaxTokenLength = 255;

// Result codes of ScanToken and ReadToken.
enum : int {
    scanOk = 0,
    scanEndOfText = 100,
    scanMissingNumber = 1000,  // "#" without digits in a quoted token
    scanValueTooLarge = 1001,  // "#nnn" above 255
    scanOpenString = 1002,     // quoted text not closed on its line
    scanUnexpectedChar = 1003,
};

// How a scanner's error box names the bad character and the place of an
// error: "Unexpected Char : <" + the character + UnexpectedCharEnd, then
// " , Row: " + the row (ScanErrRow + RowBase) + ColumnLabel + the column.
struct TScanErrorStyle {
    int32_t RowBase;
    const char* ColumnLabel;
    const char* UnexpectedCharEnd;
};
// The design and catalog readers': 0-based rows.
inline constexpr TScanErrorStyle DesignScanErrors{0, " Column: ", "> !"};

// What ReadToken expects.
enum TScanMode : int {
    smText = 0,      // a quoted text
    smNumber = 1,    // a plain word holding a number
    smWord = 2,      // any token, words upper-cased
    smKeepCase = 3,  // any token, letter case kept
};

class TCodeScanner {
public:
    std::vector<std::string> ScanLines;  // the whole input, one entry per line
    int32_t ScanLineIndex = -1;
    std::string ScanLine;  // the current line, at most MaxTokenLength characters
    uint16_t ScanPos = 1;  // 1-based column of the next character
    char ScanDelim = ' ';  // what follows the last token (see HasMoreTokens)
    uint8_t ScanIsString = 0;
    int32_t ScanErrRow = 0;  // 0-based line of the last token (or error)
    int32_t ScanErrCol = 0;  // 1-based column of the last token (or error)
    TScanErrorStyle ErrorStyle = DesignScanErrors;

    // Back to the state before the first line.
    void Reset();

    // Reset, take the lines plus one empty line (readers loop while
    // BeforeLastLine, so the extra line lets them read every input line),
    // and move to the first token.
    void Start(std::vector<std::string> lines);

    bool AtEndOfText() const;
    bool BeforeLastLine() const { return ScanLineIndex < static_cast<int32_t>(ScanLines.size()) - 1; }

    // Moves to the next line; a line longer than MaxTokenLength is cut, and
    // when the scanner leaves it for the next, it is listed in CutLines
    // (unless TakeRestOfLine took it whole).
    int ReadNextLine();
    int SkipSeparators();
    int ScanToken(std::string& dest, int limit, bool keepCase);

    // Reads one token in the given mode, reports errors and returns the code.
    int ReadToken(std::string& dest, TScanMode mode);
    std::string ReadToken(TScanMode mode);

    // True while the statement goes on after the last token (a blank or ",").
    bool HasMoreTokens() const { return ScanDelim == ' ' || ScanDelim == ','; }

    // Drops the rest of the statement.
    void SkipStatement();
    void IgnoreStatement() { SkipStatement(); }

    // The rest of the statement, each token followed by one blank ("DSCR"
    // tokens dropped, a "," behind a token kept).
    std::string ReadStatementText();

    // The rest of the statement for a reader's log: a blank, then the tokens
    // separated by single blanks; empty when nothing follows.
    std::string ReadUnknownStatementText();

    // A free text: the quoted texts of the statement joined without
    // separators when the statement goes on with a quoted text, otherwise
    // the bare form of ReadStatementText.
    std::string ReadFreeText();

    // True when the statement goes on and its next token is a quoted text.
    bool NextIsQuotedText() const;

    // A name: one token; a quoted one goes on with the quoted parts that
    // begin the lines after it behind a "," (QuoteText's form of a long
    // text). The statement may go on behind it.
    std::string ReadName(TScanMode mode);

    // The rest of the last token's line behind it as written (without the
    // blanks in front), also beyond the cut; the scanner moves on to the
    // line after it.
    std::string TakeRestOfLine();

    // The current line is longer than ScanLine holds.
    bool LineIsCut() const { return lineCut_; }

    // 0-based indices of the lines cut at MaxTokenLength that the scanner
    // has left without reading them whole.
    std::vector<int32_t> CutLines;

    void ShowScanError(const std::string& msg) const;

private:
    char CharAt(int pos) const { return ScanLine[static_cast<size_t>(pos - 1)]; }
    bool PastLineEnd() const { return ScanPos > ScanLine.size(); }
    int ScanQuoted(std::string& dest, int limit);
    int ScanWord(std::string& dest, int limit, bool keepCase);

    bool lineCut_ = false;  // the current line is longer than ScanLine
    // Where the last token ended (line, 1-based column), before the separators behind it.
    int32_t tokenEndLine_ = -1;
    uint16_t tokenEndPos_ = 1;
};

// A free text as one quoted token (or several joined by ",", one per line,
// when it is too long for one line): bars doubled, control characters as
// #nn codes.
std::string QuoteText(const std::string& text, size_t firstLineRoom);

// Lens-unit words: 0 "METER", 1 "CM", 2 "MM", 3 "IN".
int UnitFromName(const std::string& s);
void UnitName(int code, std::string& s);

// The lines of a text as a string list splits them (CR LF, CR or LF; a line
// break at the very end opens no further line).
std::vector<std::string> SplitTextLines(const std::string& text);

// Reads the lines of a file; false when it cannot be read.
bool LoadTextLines(const std::string& fileName, std::vector<std::string>& lines);

// Writes the lines of the text, each ended by CR LF, as a whole file
// (base/WholeFile.h); raises EInOutError when the file cannot be written.
void SaveTextToFile(const std::string& fileName, const std::string& text);
