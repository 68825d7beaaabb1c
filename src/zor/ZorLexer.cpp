/*
 * Turns macro text into tokens, one for each call of Next, which skips blanks and comments and
 * then picks a reader by the first character: names and keywords, numbers, strings and character
 * codes, or symbols. The readers share pos_, which ends up just past the token they took. An error
 * goes through Fail, which stores it and moves to the end of the text, so the calls that follow
 * see only the end of file. The two tables serve both ways: Next finds a kind by its spelling,
 * ZorTokName finds the spelling of a kind for messages. The lexer holds only a view, so the text
 * must outlive it.
 */
#include "zor/ZorLexer.h"

#include <array>
#include <cstdio>
#include <limits>
#include <utility>

#include "base/FormatReal.h"
#include "base/SameText.h"

namespace {

struct TKeyword {
    const char* Name;
    TZorTok Kind;
};

// The names must be in capitals, because Next compares them with the upper-cased word. A longer
// keyword than IMPLEMENTATION would need a higher length limit in Next.
constexpr TKeyword Keywords[] = {
    {"AND", TZorTok::KwAnd}, {"ARRAY", TZorTok::KwArray}, {"AS", TZorTok::KwAs},
    {"BEGIN", TZorTok::KwBegin}, {"CASE", TZorTok::KwCase}, {"CLASS", TZorTok::KwClass},
    {"CONST", TZorTok::KwConst}, {"CONSTRUCTOR", TZorTok::KwConstructor},
    {"DESTRUCTOR", TZorTok::KwDestructor}, {"DIV", TZorTok::KwDiv}, {"DO", TZorTok::KwDo},
    {"DOWNTO", TZorTok::KwDownto}, {"ELSE", TZorTok::KwElse}, {"END", TZorTok::KwEnd},
    {"EXCEPT", TZorTok::KwExcept}, {"EXTERNAL", TZorTok::KwExternal}, {"FINALLY", TZorTok::KwFinally},
    {"FOR", TZorTok::KwFor}, {"FORWARD", TZorTok::KwForward}, {"FUNCTION", TZorTok::KwFunction},
    {"GOTO", TZorTok::KwGoto}, {"IF", TZorTok::KwIf}, {"IMPLEMENTATION", TZorTok::KwImplementation},
    {"IN", TZorTok::KwIn}, {"INHERITED", TZorTok::KwInherited}, {"INTERFACE", TZorTok::KwInterface},
    {"IS", TZorTok::KwIs}, {"LABEL", TZorTok::KwLabel}, {"LIBRARY", TZorTok::KwLibrary},
    {"MOD", TZorTok::KwMod}, {"NIL", TZorTok::KwNil}, {"NOT", TZorTok::KwNot},
    {"OBJECT", TZorTok::KwObject}, {"OF", TZorTok::KwOf}, {"ON", TZorTok::KwOn}, {"OR", TZorTok::KwOr},
    {"OUT", TZorTok::KwOut}, {"PACKED", TZorTok::KwPacked}, {"PROCEDURE", TZorTok::KwProcedure},
    {"PROGRAM", TZorTok::KwProgram}, {"PROPERTY", TZorTok::KwProperty}, {"RAISE", TZorTok::KwRaise},
    {"RECORD", TZorTok::KwRecord}, {"REPEAT", TZorTok::KwRepeat}, {"SET", TZorTok::KwSet},
    {"SHL", TZorTok::KwShl}, {"SHR", TZorTok::KwShr}, {"THEN", TZorTok::KwThen}, {"TO", TZorTok::KwTo},
    {"TRY", TZorTok::KwTry}, {"TYPE", TZorTok::KwType}, {"UNIT", TZorTok::KwUnit},
    {"UNTIL", TZorTok::KwUntil}, {"USES", TZorTok::KwUses}, {"VAR", TZorTok::KwVar},
    {"WHILE", TZorTok::KwWhile}, {"WITH", TZorTok::KwWith}, {"XOR", TZorTok::KwXor},
};

struct TSymbol {
    const char* Text;
    TZorTok Kind;
};

// Longest first, so ":=" wins over ":".
constexpr TSymbol Symbols[] = {
    {":=", TZorTok::Assign}, {"<>", TZorTok::NotEqual}, {"<=", TZorTok::LessEq},
    {">=", TZorTok::GreaterEq}, {"..", TZorTok::DotDot}, {"+", TZorTok::Plus}, {"-", TZorTok::Minus},
    {"*", TZorTok::Star}, {"/", TZorTok::Slash}, {"=", TZorTok::Equal}, {"<", TZorTok::Less},
    {">", TZorTok::Greater}, {";", TZorTok::Semicolon}, {":", TZorTok::Colon}, {",", TZorTok::Comma},
    {".", TZorTok::Dot}, {"(", TZorTok::LParen}, {")", TZorTok::RParen}, {"[", TZorTok::LBracket},
    {"]", TZorTok::RBracket}, {"^", TZorTok::Caret}, {"@", TZorTok::At},
};

// Letters are ASCII only, so a byte from 0x80 up can stand in a string or a comment but not in a
// name.
bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Needs a hex digit, which the callers check first: '7' gives 7, and 'b' gives 'B' - 'A' + 10 =
// 11.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (UpCaseChar(c) - 'A' + 10); }

}  // namespace

// Kinds without a fixed spelling are named in words; the others are looked up in the tables and
// quoted, so Assign gives ':=' and KwBegin gives 'BEGIN', each with its quotes.
std::string ZorTokName(TZorTok kind)
{
    switch (kind) {
    case TZorTok::Eof: return "end of file";
    case TZorTok::Ident: return "identifier";
    case TZorTok::IntLit: return "integer constant";
    case TZorTok::FloatLit: return "real constant";
    case TZorTok::StrLit: return "string constant";
    default: break;
    }
    for (const TSymbol& s : Symbols)
        if (s.Kind == kind) return std::string("'") + s.Text + "'";
    for (const TKeyword& k : Keywords)
        if (k.Kind == kind) return std::string("'") + k.Name + "'";
    return "?";
}

std::string ZorTokDescribe(const TZorToken& token)
{
    return token.Kind == TZorTok::Ident ? "identifier '" + token.Text + "'" : ZorTokName(token.Kind);
}

// Returns false so that a reader can report and leave in one statement. Jumping to the end keeps
// the lexer from going on in the middle of a broken token.
bool TZorLexer::Fail(int pos, std::string message)
{
    Error = std::move(message);
    ErrorPos = pos;
    pos_ = text_.size();
    return false;
}

// Loops because blanks and comments can follow each other in any mix. True means pos_ is at a
// token or at the end of the text. The cast to unsigned keeps bytes from 0x80 up from counting as
// blanks where char is signed, and a zero byte is left for Next to refuse as an illegal character.
bool TZorLexer::SkipBlanksAndComments()
{
    for (;;) {
        while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ' && text_[pos_] != '\0') ++pos_;
        const char c = At(pos_);
        if (c == '{') {
            // Comments do not nest: the first closing brace ends the comment, whatever was opened
            // inside it.
            const size_t end = text_.find('}', pos_ + 1);
            if (end == std::string_view::npos) return Fail(static_cast<int>(pos_), "Unterminated comment");
            pos_ = end + 1;
        } else if (c == '(' && At(pos_ + 1) == '*') {
            // The search starts after the star, so "(*)" opens a comment and does not also close
            // it.
            const size_t end = text_.find("*)", pos_ + 2);
            if (end == std::string_view::npos) return Fail(static_cast<int>(pos_), "Unterminated comment");
            pos_ = end + 2;
        } else if (c == '/' && At(pos_ + 1) == '/') {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else {
            return true;
        }
    }
}

bool TZorLexer::Next(TZorToken& token)
{
    token = TZorToken{};
    if (!SkipBlanksAndComments()) {
        token.Pos = static_cast<int>(text_.size());
        return false;
    }
    token.Pos = static_cast<int>(pos_);
    // The end of the text is no error: the fresh token is handed out as it is, with its position
    // set.
    if (pos_ >= text_.size()) return true;
    const char c = text_[pos_];
    if (IsIdentStart(c)) {
        const size_t start = pos_;
        while (pos_ < text_.size() && (IsIdentStart(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
        token.Text = std::string(text_.substr(start, pos_ - start));
        token.Kind = TZorTok::Ident;
        // The longest keyword, IMPLEMENTATION, has 14 letters, so a longer word is an identifier
        // without a search. Text keeps the user's spelling, for keywords too; only the copy for
        // the comparison is in capitals.
        if (token.Text.size() <= 14) {
            const std::string up = UpperCase(token.Text);
            for (const TKeyword& k : Keywords)
                if (up == k.Name) token.Kind = k.Kind;
        }
        return true;
    }
    if (IsDigit(c) || c == '$') return Number(token);
    if (c == '\'' || c == '#') return Text(token);
    // The first match wins, which is why the table order matters. Comment openers never get here,
    // as they were skipped above, so "(" is a plain parenthesis. Near the end of the text substr
    // just returns fewer characters, which cannot match a longer symbol.
    for (const TSymbol& s : Symbols) {
        const std::string_view sym(s.Text);
        if (text_.substr(pos_, sym.size()) == sym) {
            token.Kind = s.Kind;
            pos_ += sym.size();
            return true;
        }
    }
    char buf[64];
    const unsigned char u = static_cast<unsigned char>(c);
    // A character that cannot be printed is shown by its code alone.
    if (u >= ' ' && u < 0x7F)
        std::snprintf(buf, sizeof buf, "Illegal character in input file: '%c' ($%02X)", c, u);
    else
        std::snprintf(buf, sizeof buf, "Illegal character in input file: $%02X", u);
    return Fail(token.Pos, buf);
}

bool TZorLexer::Number(TZorToken& token)
{
    const size_t start = pos_;
    if (text_[pos_] == '$') {
        ++pos_;
        if (!IsHexDigit(At(pos_))) return Fail(token.Pos, "Hexadecimal digit expected");
        uint64_t v = 0;
        while (IsHexDigit(At(pos_))) {
            // If the top four bits are in use, one more digit would push them out. Sixteen digits
            // therefore fit, leading zeros are free, and $FFFFFFFFFFFFFFFF becomes -1 as a signed
            // value.
            if (v >> 60) return Fail(token.Pos, "Integer constant too large");
            v = v * 16 + static_cast<uint64_t>(HexValue(text_[pos_++]));
        }
        token.Kind = TZorTok::IntLit;
        token.Int = static_cast<int64_t>(v);
        return true;
    }
    while (IsDigit(At(pos_))) ++pos_;
    bool real = false;
    // The point belongs to the number only if a digit follows. In "1..5" this leaves 1 as an
    // integer and ".." as the next token.
    if (At(pos_) == '.' && IsDigit(At(pos_ + 1))) {
        real = true;
        ++pos_;
        while (IsDigit(At(pos_))) ++pos_;
    }
    // An "e" without digits after it is not taken, so it starts the next token. The step of 2
    // passes the "e" and the sign or first digit: "2E+5" and "2E5" both end after the 5.
    if ((At(pos_) == 'e' || At(pos_) == 'E') &&
        (IsDigit(At(pos_ + 1)) || ((At(pos_ + 1) == '+' || At(pos_ + 1) == '-') && IsDigit(At(pos_ + 2))))) {
        real = true;
        pos_ += 2;
        while (IsDigit(At(pos_))) ++pos_;
    }
    const std::string_view digits = text_.substr(start, pos_ - start);
    if (real) {
        token.Kind = TZorTok::FloatLit;
        if (!IsNumericVariant(digits)) return Fail(token.Pos, "Real constant too large");
        token.Float = StrToReal(digits);
        return true;
    }
    uint64_t v = 0;
    for (char d : digits) {
        const uint64_t next = v * 10 + static_cast<uint64_t>(d - '0');
        // The first test makes sure that v * 10 + 9 fits in 64 unsigned bits, the second keeps the
        // result within int64_t: 9223372036854775807 passes, one more fails.
        if (v > (std::numeric_limits<uint64_t>::max() - 9) / 10 ||
            next > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Fail(token.Pos, "Integer constant too large");
        v = next;
    }
    token.Kind = TZorTok::IntLit;
    token.Int = static_cast<int64_t>(v);
    return true;
}

// Quoted pieces and character codes that touch form one constant: 'a'#66'c' gives aBc. Any other
// character, a blank included, ends it.
bool TZorLexer::Text(TZorToken& token)
{
    token.Kind = TZorTok::StrLit;
    for (;;) {
        const char c = At(pos_);
        if (c == '\'') {
            const size_t quote = pos_++;
            for (;;) {
                // A string must close on its own line; the error points at its opening quote, not
                // at the line end.
                if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                    return Fail(static_cast<int>(quote), "Unterminated string");
                if (text_[pos_] == '\'') {
                    // Two quotes in a row stand for one quote in the text, so 'It''s' gives It's.
                    // A single one closes the piece.
                    if (At(pos_ + 1) == '\'') {
                        token.Text += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                token.Text += text_[pos_++];
            }
        } else if (c == '#') {
            const size_t hash = pos_++;
            int64_t v = 0;
            if (At(pos_) == '$') {
                ++pos_;
                if (!IsHexDigit(At(pos_))) return Fail(static_cast<int>(hash), "Hexadecimal digit expected");
                while (IsHexDigit(At(pos_)) && v <= 0xFFFF) v = v * 16 + HexValue(text_[pos_++]);
            } else {
                if (!IsDigit(At(pos_))) return Fail(static_cast<int>(hash), "Character code expected after '#'");
                while (IsDigit(At(pos_)) && v <= 0xFFFF) v = v * 10 + (text_[pos_++] - '0');
            }
            if (v > 255) return Fail(static_cast<int>(hash), "Character code out of range");
            // A code adds exactly one byte, so #$41 adds "A" and #0 adds a zero byte.
            token.Text += static_cast<char>(v);
        } else {
            return true;
        }
    }
}
