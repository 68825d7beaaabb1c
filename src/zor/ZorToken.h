#pragma once
// Tokens of the macro language. Keywords are case-insensitive; names keep
// the case they were written in (for messages), compared without it.
#include <cstdint>
#include <string>

enum class TZorTok : uint8_t {
    Eof,
    Ident,
    IntLit,
    FloatLit,
    StrLit,   // a quoted text, a #nn character, or a run of them
    // symbols
    Plus, Minus, Star, Slash, Equal, NotEqual, Less, Greater, LessEq, GreaterEq,
    Assign, Semicolon, Colon, Comma, Dot, DotDot, LParen, RParen, LBracket, RBracket, Caret, At,
    // keywords
    KwAnd, KwArray, KwAs, KwBegin, KwCase, KwClass, KwConst, KwConstructor, KwDestructor, KwDiv,
    KwDo, KwDownto, KwElse, KwEnd, KwExcept, KwExternal, KwFinally, KwFor, KwForward, KwFunction,
    KwGoto, KwIf, KwImplementation, KwIn, KwInherited, KwInterface, KwIs, KwLabel, KwLibrary, KwMod,
    KwNil, KwNot, KwObject, KwOf, KwOn, KwOr, KwOut, KwPacked, KwProcedure, KwProgram, KwProperty,
    KwRaise, KwRecord, KwRepeat, KwSet, KwShl, KwShr, KwThen, KwTo, KwTry, KwType, KwUnit,
    KwUntil, KwUses, KwVar, KwWhile, KwWith, KwXor,
};

struct TZorToken {
    TZorTok Kind = TZorTok::Eof;
    int Pos = 0;          // offset in the preprocessed text
    std::string Text;     // a name as written, or the value of a text literal
    int64_t Int = 0;      // value of an integer literal
    long double Float = 0;
};

// How a token kind reads in messages: "';'", "'BEGIN'", "identifier".
std::string ZorTokName(TZorTok kind);
// How a token read reads in messages: "identifier 'x'", "';'", "end of file".
std::string ZorTokDescribe(const TZorToken& token);
