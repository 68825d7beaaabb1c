#pragma once
// The lexer of the macro language: it hands out one token at a time, so a
// large text never sits in memory twice.
#include <string>
#include <string_view>

#include "zor/ZorToken.h"

class TZorLexer {
public:
    explicit TZorLexer(std::string_view text) : text_(text) {}

    // The next token. On a lexical error returns false with Error and
    // ErrorPos set; the token is then Eof.
    bool Next(TZorToken& token);

    std::string Error;
    int ErrorPos = 0;

private:
    bool SkipBlanksAndComments();
    bool Number(TZorToken& token);
    bool Text(TZorToken& token);
    bool Fail(int pos, std::string message);
    char At(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    std::string_view text_;
    size_t pos_ = 0;
};
