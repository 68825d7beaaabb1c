/*
 * Turns keyword text into tokens, and quotes, splits, loads and saves such text. Start puts the
 * scanner on the first token; from then on ScanToken reads a token and lets SkipSeparators run
 * ahead to the next one, possibly across lines. What was passed on the way is kept in ScanDelim,
 * and the statement readers loop on it until it holds EndOfStatement. ReadToken adds the error
 * boxes and the check of the expected kind. QuoteText writes the form that ScanQuoted and ReadName
 * read back.
 */
#include "core/formats/CodeScanner.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/WholeFile.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Words turn the code-page-437 umlauts into their capitals whatever the mode.
char MapWordByte(char c, bool keepCase)
{
    // The cast matters: where char is signed, bytes above 127 are negative and would match no
    // case.
    switch (static_cast<unsigned char>(c)) {
    case 129: return static_cast<char>(154);  // u umlaut
    case 132: return static_cast<char>(142);  // a umlaut
    case 148: return static_cast<char>(153);  // o umlaut
    default: break;
    }
    if (!keepCase && c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return c;
}

void AppendLimited(std::string& dest, char c, int limit)
{
    // Characters beyond the limit are dropped while the caller scans on, so the position still
    // ends up behind the whole token.
    if (static_cast<int>(dest.size()) < limit) dest.push_back(c);
}

std::string UpperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The index is the unit code, so the order must not change.
const std::array<const char*, 4> UnitWords = {"METER", "CM", "MM", "IN"};

}  // namespace

void TCodeScanner::Reset()
{
    ScanIsString = 0;
    ScanDelim = ' ';
    ScanErrRow = 0;
    ScanErrCol = 0;
    ScanLineIndex = -1;
    ScanPos = 1;
    ScanLine.clear();
    CutLines.clear();
    lineCut_ = false;
    tokenEndLine_ = -1;
}

void TCodeScanner::Start(std::vector<std::string> lines)
{
    Reset();
    ScanLines = std::move(lines);
    ScanLines.emplace_back();
    SkipSeparators();
}

bool TCodeScanner::AtEndOfText() const
{
    return ScanLineIndex >= static_cast<int32_t>(ScanLines.size()) - 1 && PastLineEnd();
}

int TCodeScanner::ReadNextLine()
{
    // Must run before the index moves, as the flag belongs to the line being left. There is no
    // bounds check: callers test AtEndOfText first.
    if (lineCut_) CutLines.push_back(ScanLineIndex);
    ++ScanLineIndex;
    const std::string& line = ScanLines[static_cast<size_t>(ScanLineIndex)];
    ScanLine = line.substr(0, MaxTokenLength);
    lineCut_ = line.size() > ScanLine.size();
    ScanPos = 1;
    return 0;
}

std::string TCodeScanner::TakeRestOfLine()
{
    // From the end of the last token on: the separators behind it ("," "="
    // ":" or a ";") belong to the text.
    if (tokenEndLine_ < 0 || tokenEndLine_ >= static_cast<int32_t>(ScanLines.size())) return "";
    const std::string& line = ScanLines[static_cast<size_t>(tokenEndLine_)];
    // The column is 1-based, hence the -1. Both min calls clamp to the line length, so a line with
    // nothing left gives an empty text.
    const size_t from = std::min(static_cast<size_t>(tokenEndPos_) - 1, line.size());
    const size_t start = std::min(line.find_first_not_of(" \t", from), line.size());
    std::string text = line.substr(start);
    // The scanner may have left the line already (its rest was a comment):
    // it goes on behind the line, which counts as read whole.
    if (!CutLines.empty() && CutLines.back() == tokenEndLine_) CutLines.pop_back();
    // Goes back to the token's line if the scanner had run ahead, then stands behind its end.
    // Clearing lineCut_ keeps ReadNextLine from listing the line as cut.
    ScanLineIndex = tokenEndLine_;
    ScanLine = line.substr(0, MaxTokenLength);
    lineCut_ = false;
    ScanPos = static_cast<uint16_t>(ScanLine.size() + 1);
    ScanDelim = ' ';
    tokenEndLine_ = -1;
    SkipSeparators();
    return text;
}

// A blank is the weakest delimiter: a line end, ":" or ";" turns it into EndOfStatement. A "," or
// "=" survives the line end, which is how "A," followed by a line "B" stays one statement.
int TCodeScanner::SkipSeparators()
{
    for (;;) {
        if (AtEndOfText()) {
            if (ScanDelim == ' ') ScanDelim = EndOfStatement;
            return 0;
        }
        if (PastLineEnd() || CharAt(ScanPos) == ';') {
            ReadNextLine();
            if (ScanDelim == ' ') ScanDelim = EndOfStatement;
            continue;
        }
        const char c = CharAt(ScanPos);
        if (IsBlank(c)) {
            ++ScanPos;
        } else if (c == ',' || c == '=') {
            // The separator is left for ScanToken, which returns an empty token for it: "X=,5"
            // gives X, empty, 5. Repeated commas collapse instead, so "A,,B" gives two tokens.
            if (ScanDelim == '=') return 0;  // "=" followed by a separator: an empty value
            ScanDelim = c;
            ++ScanPos;
        } else if (c == ':') {
            if (ScanDelim == ' ') ScanDelim = EndOfStatement;
            ++ScanPos;
        } else {
            return 0;
        }
    }
}

int TCodeScanner::ScanToken(std::string& dest, int limit, bool keepCase)
{
    dest.clear();
    ScanIsString = 0;
    // Taken before reading, so errors point at the token's start unless the scan below sets a
    // closer column. ReadName also relies on this row.
    ScanErrRow = ScanLineIndex;
    ScanErrCol = ScanPos;
    if (AtEndOfText()) {
        ScanDelim = EndOfStatement;
        SkipSeparators();
        return scanEndOfText;
    }
    int result = scanOk;
    const char c = CharAt(ScanPos);
    if (c == ',' || c == '=') {
        ScanDelim = c;
        ++ScanPos;
    } else if (c == '|') {
        // Only a bar opens a quoted token; a word that begins with "#" goes to ScanWord as plain
        // text.
        ScanIsString = 1;
        result = ScanQuoted(dest, limit);
    } else {
        result = ScanWord(dest, limit, keepCase);
    }
    // Must be stored before SkipSeparators, which may move to another line; TakeRestOfLine starts
    // from here.
    tokenEndLine_ = ScanLineIndex;
    tokenEndPos_ = ScanPos;
    const int skipped = SkipSeparators();
    return result != scanOk ? result : skipped;
}

// A quoted token: quoted texts and #nn codes without blanks between them.
int TCodeScanner::ScanQuoted(std::string& dest, int limit)
{
    // Example: |AB||C|#13|D| gives AB|C, a carriage return and D. A value error is remembered
    // while the remaining parts are still read.
    int result = scanOk;
    for (;;) {
        if (CharAt(ScanPos) == '|') {
            ++ScanPos;
            bool closed = false;
            while (!PastLineEnd()) {
                const char ch = CharAt(ScanPos++);
                if (ch != '|') {
                    AppendLimited(dest, ch, limit);
                } else if (!PastLineEnd() && CharAt(ScanPos) == '|') {
                    AppendLimited(dest, '|', limit);
                    ++ScanPos;
                } else {
                    closed = true;
                    break;
                }
            }
            if (!closed) {
                ScanDelim = EndOfStatement;
                return scanOpenString;
            }
        } else {  // "#" and decimal digits
            ++ScanPos;
            if (PastLineEnd() || !IsDigit(CharAt(ScanPos))) {
                ScanErrCol = ScanPos;
                ScanDelim = PastLineEnd() ? EndOfStatement : ' ';
                return scanMissingNumber;
            }
            uint32_t value = 0;  // wraps like the original, the low byte stays right
            bool tooLarge = false;
            while (!PastLineEnd() && IsDigit(CharAt(ScanPos))) {
                value = value * 10 + static_cast<uint32_t>(CharAt(ScanPos) - '0');
                if (value > 255 && !tooLarge) {
                    tooLarge = true;
                    ScanErrCol = ScanPos;
                    result = scanValueTooLarge;
                }
                ++ScanPos;
            }
            // #300 is reported as too large, yet still adds byte 44 (300 - 256).
            AppendLimited(dest, static_cast<char>(value & 0xFF), limit);
        }
        if (PastLineEnd()) {
            ScanDelim = EndOfStatement;
            return result;
        }
        const char next = CharAt(ScanPos);
        if (next == '|' || next == '#') continue;
        if (IsBlank(next)) {
            ScanDelim = ' ';
        } else if (next == ',' || next == '=') {
            ScanDelim = next;  // left for SkipSeparators
        } else if (next == ':' || next == ';') {
            ScanDelim = EndOfStatement;
        } else {
            // ReadToken prints this delimiter as the bad character. ScanPos stays on it, so the
            // next token begins there.
            ScanDelim = next;
            ScanErrCol = ScanPos;
            return scanUnexpectedChar;
        }
        return result;
    }
}

int TCodeScanner::ScanWord(std::string& dest, int limit, bool keepCase)
{
    while (!PastLineEnd()) {
        const char ch = CharAt(ScanPos);
        // ":" and ";" are ordinary characters inside a word; they act as separators only where
        // SkipSeparators meets them, as after a blank.
        if (IsBlank(ch) || ch == ',' || ch == '=' || ch == '|') break;
        AppendLimited(dest, MapWordByte(ch, keepCase), limit);
        ++ScanPos;
    }
    if (PastLineEnd()) {
        ScanDelim = EndOfStatement;
        return scanOk;
    }
    const char ch = CharAt(ScanPos);
    if (IsBlank(ch)) {
        ScanDelim = ' ';
    } else if (ch == '|') {
        // The bar is not consumed, so the quoted text behind the word is read as the next token.
        ScanDelim = '|';
        ScanErrCol = ScanPos;
        return scanUnexpectedChar;
    } else {
        ScanDelim = ch;
        ++ScanPos;
    }
    return scanOk;
}

int TCodeScanner::ReadToken(std::string& dest, TScanMode mode)
{
    const int result = ScanToken(dest, MaxTokenLength, mode == smKeepCase);
    switch (result) {
    case scanMissingNumber: ShowScanError("Missing Number by Code Input !"); break;
    case scanValueTooLarge: ShowScanError("Value to large by Code Input (max. 255) !"); break;
    case scanOpenString: ShowScanError("String exceed Row !"); break;
    case scanUnexpectedChar:
        ShowScanError(std::string("Unexpected Char : <") + ScanDelim + ErrorStyle.UnexpectedCharEnd);
        break;
    default: break;
    }
    // An empty token counts as text: smText accepts it, smNumber reports it.
    if (dest.empty()) ScanIsString = 1;
    // Skipped after a scan error, which has already shown its own box.
    if (result == scanOk || result == scanEndOfText) {
        if (mode == smNumber && ScanIsString)
            ShowScanError("Text not expected : " + dest);
        else if (mode == smText && !ScanIsString)
            ShowScanError("Expected Text : " + dest);
    }
    return result;
}

std::string TCodeScanner::ReadToken(TScanMode mode)
{
    std::string token;
    ReadToken(token, mode);
    return token;
}

void TCodeScanner::SkipStatement()
{
    // The loop ends even in an unfinished statement, because ScanToken sets EndOfStatement at the
    // end of the text.
    std::string token;
    while (ScanDelim != EndOfStatement) ReadToken(token, smWord);
}

std::string TCodeScanner::ReadStatementText()
{
    std::string text;
    std::string token;
    while (ScanDelim != EndOfStatement) {
        ReadToken(token, smKeepCase);
        if (token == "DSCR") continue;
        // A "," is kept but "=" is lost: "A=5, B" comes back as "A 5, B ".
        if (ScanDelim == ',') token += ',';
        text += token;
        text += ' ';
    }
    return text;
}

std::string TCodeScanner::ReadUnknownStatementText()
{
    std::string text;
    std::string token;
    while (ScanDelim != EndOfStatement) {
        ReadToken(token, smKeepCase);
        if (ScanDelim == ',') token += ',';
        text += ' ';
        text += token;
    }
    return text;
}

bool TCodeScanner::NextIsQuotedText() const
{
    return HasMoreTokens() && !PastLineEnd() && CharAt(ScanPos) == '|';
}

std::string TCodeScanner::ReadName(TScanMode mode)
{
    std::string name;
    ReadToken(name, mode);
    // A plain word is complete. A quoted part is joined only if it begins on a later line; behind
    // a comma on the same line it is a separate value and stays unread.
    if (!ScanIsString) return name;
    // ScanErrRow is the line the last part began on.
    while (ScanDelim == ',' && NextIsQuotedText() && ScanLineIndex > ScanErrRow) {
        std::string part;
        ReadToken(part, smText);
        name += part;
    }
    return name;
}

std::string TCodeScanner::ReadFreeText()
{
    if (!NextIsQuotedText()) return ReadStatementText();
    std::string text;
    std::string part;
    do {
        ReadToken(part, smText);
        text += part;
    } while (NextIsQuotedText());
    // Plain tokens behind the last quoted text are dropped, so the reader continues at the next
    // statement.
    SkipStatement();
    return text;
}

void TCodeScanner::ShowScanError(const std::string& msg) const
{
    ShowError(msg + " , Row: " + std::to_string(ScanErrRow + ErrorStyle.RowBase) + ErrorStyle.ColumnLabel +
              std::to_string(ScanErrCol));
}

std::string QuoteText(const std::string& text, size_t firstLineRoom)
{
    // Room for the bars of a part, a "#nnn" code and the "," of a continued line.
    constexpr size_t Reserve = 8;
    // A small firstLineRoom is raised to 32, which leaves at least 24 characters.
    const size_t room = std::max<size_t>(firstLineRoom, Reserve * 4) - Reserve;
    std::string out = "|";
    size_t lineLength = 1;
    size_t lineRoom = room;
    for (const char c : text) {
        // Tested before a character is added, so a line may overshoot slightly. At worst a
        // continued line has 246 characters, takes a five-character code and closes with "|,":
        // 253, within MaxTokenLength.
        if (lineLength >= lineRoom) {
            out += "|,\r\n|";
            lineLength = 1;
            lineRoom = MaxTokenLength - Reserve;
        }
        // The unsigned cast keeps bytes above 127 from looking negative and being written as
        // codes. A tab becomes |#9|, which closes the quote, gives the code and reopens it.
        if (static_cast<unsigned char>(c) < 32) {
            const std::string code = "|#" + std::to_string(static_cast<unsigned char>(c)) + "|";
            out += code;
            lineLength += code.size();
        } else if (c == '|') {
            out += "||";
            lineLength += 2;
        } else {
            out += c;
            ++lineLength;
        }
    }
    out += '|';
    return out;
}

int UnitFromName(const std::string& s)
{
    const std::string upper = UpperAscii(s);
    for (size_t code = 0; code < UnitWords.size(); ++code)
        if (upper == UnitWords[code]) return static_cast<int>(code);
    // An unknown word counts as MM.
    return 2;
}

void UnitName(int code, std::string& s)
{
    // A code out of range leaves s as it was.
    if (code >= 0 && code < static_cast<int>(UnitWords.size())) s = UnitWords[static_cast<size_t>(code)];
}

std::vector<std::string> SplitTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // "A\r\n\r\nB" gives A, an empty line and B; an empty text gives no lines.
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        lines.push_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r') ++end;
        if (end < text.size() && text[end] == '\n') ++end;
        start = end;
    }
    return lines;
}

bool LoadTextLines(const std::string& fileName, std::vector<std::string>& lines)
{
    // Binary mode leaves the line ends to SplitTextLines. On failure the caller's lines stay
    // unchanged.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    lines = SplitTextLines(text);
    return true;
}

void SaveTextToFile(const std::string& fileName, const std::string& text)
{
    std::string lines;
    // Mixed line ends become CR LF, and a last line without a break gets one.
    for (const std::string& line : SplitTextLines(text)) lines += line + "\r\n";
    SaveWholeFile(fileName, lines);
}
