#pragma once
// The parser of the macro language: a recursive descent over the lexer's
// tokens into the syntax tree. It stops at the first error. Nesting is
// bounded (ZorMaxNesting levels of statements, types and parentheses, trees
// of at most ZorMaxExprDepth), so no text can exhaust the stack here or in
// the passes that walk the tree later.
#include <string>
#include <string_view>

#include "zor/ZorAst.h"
#include "zor/ZorLexer.h"

inline constexpr int ZorMaxNesting = 200;
inline constexpr int ZorMaxExprDepth = 300;

struct TZorParseResult {
    bool Ok = false;
    std::string Error;
    int ErrorPos = 0;
};

TZorParseResult ZorParse(std::string_view text, TZorProgramAst& program);
