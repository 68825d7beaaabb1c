/*
 * Checks the lexer by turning a whole text into a list of short words and comparing that list with
 * the expected one. Lex pulls tokens until the end of the text or the first error, and an error
 * becomes the last word of the list, so valid and invalid input share one table format. Each case
 * gets a lexer of its own, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor/ZorLexer.h"

namespace {

// The tokens of a text as "kind:value" words; a lexical error ends the list
// with "error@pos: message".
std::vector<std::string> Lex(const std::string& text)
{
    TZorLexer lexer(text);
    std::vector<std::string> out;
    for (;;) {
        TZorToken t;
        if (!lexer.Next(t)) {
            out.push_back("error@" + std::to_string(lexer.ErrorPos) + ": " + lexer.Error);
            return out;
        }
        if (t.Kind == TZorTok::Eof) return out;
        switch (t.Kind) {
        case TZorTok::Ident: out.push_back("id:" + t.Text); break;
        case TZorTok::IntLit: out.push_back("int:" + std::to_string(t.Int)); break;
        // std::to_string writes six decimals, which is why 1.25E-2 is expected as 0.012500.
        case TZorTok::FloatLit: out.push_back("float:" + std::to_string(static_cast<double>(t.Float))); break;
        case TZorTok::StrLit: out.push_back("str:" + t.Text); break;
        default: out.push_back(ZorTokName(t.Kind)); break;
        }
    }
}

struct TLexCase {
    const char* Text;
    std::vector<std::string> Tokens;
};

TEST(ZorLexer, TokensOfTheLanguage)
{
    // Keywords match in any case, while identifiers keep their spelling. In 1..10 the first dot
    // must not be taken for a decimal point. Quoted pieces and character codes that touch form one
    // string, so #65#66 gives AB; a space between them starts a new token.
    const TLexCase cases[] = {
        {"Program Test;", {"'PROGRAM'", "id:Test", "';'"}},
        {"begin END eNd.", {"'BEGIN'", "'END'", "'END'", "'.'"}},
        {"x := a+b-c*d/e", {"id:x", "':='", "id:a", "'+'", "id:b", "'-'", "id:c", "'*'", "id:d", "'/'", "id:e"}},
        {"<> <= >= < > = ..", {"'<>'", "'<='", "'>='", "'<'", "'>'", "'='", "'..'"}},
        {"a[1..10]", {"id:a", "'['", "int:1", "'..'", "int:10", "']'"}},
        {"$FF $7fffffffffffffff", {"int:255", "int:9223372036854775807"}},
        {"1.5 2e3 1.25E-2 7", {"float:1.500000", "float:2000.000000", "float:0.012500", "int:7"}},
        {"'it''s' #65#66 'a'#13#10'b' ''", {"str:it's", "str:AB", "str:a\r\nb", "str:"}},
        {"#$41", {"str:A"}},
        {"{ comment } (* other *) // line\nx", {"id:x"}},
        {"_under_score1 div mod shl shr xor", {"id:_under_score1", "'DIV'", "'MOD'", "'SHL'", "'SHR'", "'XOR'"}},
        {"try except finally raise on", {"'TRY'", "'EXCEPT'", "'FINALLY'", "'RAISE'", "'ON'"}},
    };
    for (const TLexCase& c : cases) EXPECT_EQ(Lex(c.Text), c.Tokens) << c.Text;
}

TEST(ZorLexer, ErrorsCarryTheirPlace)
{
    // Positions are zero-based offsets. An unfinished string, comment or number is reported where
    // it starts, not where the text ends: the quote in the first case is at 5.
    const TLexCase cases[] = {
        {"x := 'open", {"id:x", "':='", "error@5: Unterminated string"}},
        {"'line\nbreak'", {"error@0: Unterminated string"}},
        {"a { never closed", {"id:a", "error@2: Unterminated comment"}},
        {"a (* never", {"id:a", "error@2: Unterminated comment"}},
        {"x ? y", {"id:x", "error@2: Illegal character in input file: '?' ($3F)"}},
        {"a\x80", {"id:a", "error@1: Illegal character in input file: $80"}},
        {"99999999999999999999", {"error@0: Integer constant too large"}},
        {"#300", {"error@0: Character code out of range"}},
        {"$", {"error@0: Hexadecimal digit expected"}},
        {"#x", {"error@0: Character code expected after '#'"}},
        {"1e99999", {"error@0: Real constant too large"}},
    };
    for (const TLexCase& c : cases) EXPECT_EQ(Lex(c.Text), c.Tokens) << c.Text;
}

TEST(ZorLexer, NulByteIsAnError)
{
    // The length is passed because a string built from the literal alone would stop at the NUL and
    // hold just x.
    const std::string text("x\0y", 3);
    EXPECT_EQ(Lex(text), (std::vector<std::string>{"id:x", "error@1: Illegal character in input file: $00"}));
}

}  // namespace
