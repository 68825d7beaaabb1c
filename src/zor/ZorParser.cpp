/*
 * Keeps one current token and at most one token of lookahead for the grammar methods, and holds
 * the two entry points, one for a whole program and one for a lone routine header. Both load the
 * first token with Advance before anything tests the current one. Lexer and grammar errors are
 * thrown as the same TZorParseError and caught at the entry points, which turn them into a return
 * value.
 */
#include "zor/ZorParser.h"

#include <algorithm>

#include "base/SameText.h"
#include "zor/ZorChecker.h"
#include "zor/ZorParserImpl.h"

TZorParser::TNest::TNest(TZorParser& p) : p_(p)
{
    // Level 200 is still accepted, level 201 fails.
    if (++p_.nesting_ > ZorMaxNesting) p_.Fail(p_.tok_.Pos, "Nesting too deep");
}

void TZorParser::Advance()
{
    // A token already read by Peek must be used first, or it would be lost.
    if (hasPeek_) {
        tok_ = std::move(peek_);
        hasPeek_ = false;
        return;
    }
    if (!lexer_.Next(tok_)) throw TZorParseError{lexer_.ErrorPos, lexer_.Error};
}

// The next Advance moves the token out, so the returned reference has to be read before that.
const TZorToken& TZorParser::Peek()
{
    if (!hasPeek_) {
        if (!lexer_.Next(peek_)) throw TZorParseError{lexer_.ErrorPos, lexer_.Error};
        hasPeek_ = true;
    }
    return peek_;
}

bool TZorParser::Accept(TZorTok kind)
{
    if (tok_.Kind != kind) return false;
    Advance();
    return true;
}

void TZorParser::Expect(TZorTok kind)
{
    if (tok_.Kind != kind) Expected(ZorTokName(kind));
    Advance();
}

std::string TZorParser::Ident()
{
    if (tok_.Kind != TZorTok::Ident) Expected("Identifier");
    // Copied first, because Advance overwrites tok_.
    std::string name = tok_.Text;
    Advance();
    return name;
}

void TZorParser::Fail(int pos, const std::string& message) const
{
    throw TZorParseError{pos, message};
}

void TZorParser::Expected(const std::string& what) const
{
    Fail(tok_.Pos, what + " expected but " + ZorTokDescribe(tok_) + " found");
}

TZorExprPtr TZorParser::Node(TZorExprKind kind, int pos)
{
    auto e = std::make_unique<TZorExpr>();
    e->Kind = kind;
    e->Pos = pos;
    return e;
}

// Looks only at the direct children, so it has to run after they are attached and after their own
// Depth is right. A leaf gets 1; children of depth 2 and 5 give 6. Entries of Args must not be
// null, while A and B may be.
void TZorParser::Grew(TZorExpr& e)
{
    int d = 0;
    if (e.A) d = std::max(d, e.A->Depth);
    if (e.B) d = std::max(d, e.B->Depth);
    for (const auto& a : e.Args) d = std::max(d, a->Depth);
    e.Depth = d + 1;
    if (e.Depth > ZorMaxExprDepth) Fail(e.Pos, "Expression too complex");
}

void TZorParser::Program(TZorProgramAst& program)
{
    Advance();
    if (Is(TZorTok::KwUnit) || Is(TZorTok::KwLibrary)) Fail(tok_.Pos, "A macro is a program, not a unit or library");
    if (Accept(TZorTok::KwProgram)) {
        program.Pos = tok_.Pos;
        program.Name = Ident();
        Expect(TZorTok::Semicolon);
    }
    if (Accept(TZorTok::KwUses)) {
        do {
            TZorUnitRef unit;
            unit.Pos = tok_.Pos;
            unit.Name = Ident();
            program.Uses.push_back(unit);
        } while (Accept(TZorTok::Comma));
        Expect(TZorTok::Semicolon);
    }
    Declarations(program.Decls, true);
    if (!Is(TZorTok::KwBegin)) Expected("'BEGIN'");
    program.Body = Compound();
    // The dot is tested but not consumed, so no token after it is read and any text may follow the
    // program.
    if (!Is(TZorTok::Dot)) Expected("'.'");
}

// After an error program keeps what was parsed up to that point; the tree is complete only when Ok
// is true.
TZorParseResult ZorParse(std::string_view text, TZorProgramAst& program)
{
    TZorParseResult result;
    try {
        TZorParser(text).Program(program);
        result.Ok = true;
    } catch (const TZorParseError& e) {
        result.Error = e.Message;
        result.ErrorPos = e.Pos;
    }
    return result;
}

bool ZorParseRoutineHeader(const std::string& text, TZorRoutineSyntax& syntax, std::string& error)
{
    try {
        TZorParser p(text);
        p.Advance();
        p.Header(syntax);
        // The semicolon is optional, but nothing may follow it.
        p.Accept(TZorTok::Semicolon);
        if (!p.Is(TZorTok::Eof)) p.Expected("End of declaration");
        return true;
    } catch (const TZorParseError& e) {
        error = e.Message;
        return false;
    }
}
