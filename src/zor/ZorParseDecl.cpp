// Declarations and types.
#include "base/SameText.h"
#include "zor/ZorParserImpl.h"

// Reads sections in any order and number, and stops without consuming the first token that opens
// none; the caller decides whether that token is allowed. With global false, as Routine calls it
// for locals, a procedure or function is refused. The cases without a break rely on Fail not
// returning.
void TZorParser::Declarations(std::vector<TZorDecl>& decls, bool global)
{
    for (;;) {
        switch (tok_.Kind) {
        case TZorTok::KwConst: NamedSection(decls, TZorDeclKind::Const); break;
        case TZorTok::KwType: NamedSection(decls, TZorDeclKind::Type); break;
        case TZorTok::KwVar: VarSection(decls, global); break;
        case TZorTok::KwProcedure:
        case TZorTok::KwFunction: {
            if (!global) Fail(tok_.Pos, "Nested procedures and functions are not supported");
            TZorDecl d;
            d.Kind = TZorDeclKind::Routine;
            d.Pos = tok_.Pos;
            d.Routine = Routine();
            decls.push_back(std::move(d));
            break;
        }
        case TZorTok::KwLabel: Fail(tok_.Pos, "Labels are not supported");
        case TZorTok::KwConstructor:
        case TZorTok::KwDestructor:
        case TZorTok::KwClass: Fail(tok_.Pos, "Class declarations are not supported");
        default: return;
        }
    }
}

// Handles CONST and TYPE, which need at least one entry. Keywords have token kinds of their own,
// so the word that opens the next section is no Ident and ends the list.
void TZorParser::NamedSection(std::vector<TZorDecl>& decls, TZorDeclKind kind)
{
    Advance();
    do {
        TZorDecl d;
        d.Kind = kind;
        d.Pos = tok_.Pos;
        d.NamePos.push_back(tok_.Pos);
        d.Names.push_back(Ident());
        if (kind == TZorDeclKind::Const) {
            if (Accept(TZorTok::Colon)) d.Type = Type();
            Expect(TZorTok::Equal);
            // Only a constant with a type may have a value in parentheses that lists elements or
            // fields; without a type the value is an ordinary expression.
            d.Value = d.Type ? TypedConstant() : Expression();
        } else {
            Expect(TZorTok::Equal);
            d.Type = Type();
        }
        Expect(TZorTok::Semicolon);
        decls.push_back(std::move(d));
    } while (Is(TZorTok::Ident));
}

// Each list of names before a colon becomes one declaration: "A, B: Integer; C: Integer = 5;"
// gives two, the first with two names and no value.
void TZorParser::VarSection(std::vector<TZorDecl>& decls, bool global)
{
    Advance();
    do {
        TZorDecl d;
        d.Kind = TZorDeclKind::Var;
        d.Pos = tok_.Pos;
        do {
            d.NamePos.push_back(tok_.Pos);
            d.Names.push_back(Ident());
        } while (Accept(TZorTok::Comma));
        Expect(TZorTok::Colon);
        d.Type = Type();
        if (Is(TZorTok::Equal)) {
            // The declaration holds a single value, so it must belong to a single name.
            if (d.Names.size() != 1) Fail(tok_.Pos, "Only one variable can be initialized");
            Advance();
            d.Value = TypedConstant();
        }
        Expect(TZorTok::Semicolon);
        decls.push_back(std::move(d));
    } while (Is(TZorTok::Ident));
}

// Reads up to the result type and leaves the semicolon to the caller. IsFunction is taken before
// Advance drops the keyword, and it decides whether a result type must follow.
void TZorParser::Header(TZorRoutineSyntax& r)
{
    r.IsFunction = Is(TZorTok::KwFunction);
    if (!Is(TZorTok::KwFunction) && !Is(TZorTok::KwProcedure) && !Is(TZorTok::KwConstructor)) Expected("'PROCEDURE'");
    Advance();
    r.Pos = tok_.Pos;
    r.Name = Ident();
    if (Is(TZorTok::Dot)) Fail(tok_.Pos, "Class methods are not supported");
    if (Is(TZorTok::LParen)) Params(r);
    if (r.IsFunction) {
        Expect(TZorTok::Colon);
        r.Result = Type();
    }
}

// After the header come directives, each with its own semicolon. FORWARD and EXTERNAL end the
// routine at once and leave Body unset; the ignored words are skipped in a loop, so several may
// follow each other. Anything else starts the locals and the body.
std::unique_ptr<TZorRoutineSyntax> TZorParser::Routine()
{
    auto r = std::make_unique<TZorRoutineSyntax>();
    Header(*r);
    Expect(TZorTok::Semicolon);
    // Calling conventions and overload marks carry no meaning here.
    static const char* const ignored[] = {"STDCALL", "CDECL", "REGISTER", "PASCAL", "SAFECALL", "OVERLOAD"};
    for (;;) {
        if (Is(TZorTok::KwForward)) {
            Advance();
            Expect(TZorTok::Semicolon);
            r->Forward = true;
            return r;
        }
        if (Is(TZorTok::KwExternal)) {
            Advance();
            r->External = true;
            // Only the strings up to the semicolon are kept, joined in order. The test for Eof
            // ends the loop when the semicolon is missing, and Expect then reports it.
            while (!Is(TZorTok::Semicolon) && !Is(TZorTok::Eof)) {
                if (Is(TZorTok::StrLit)) r->ExternalText += tok_.Text;
                Advance();
            }
            Expect(TZorTok::Semicolon);
            return r;
        }
        bool known = false;
        // These words are not keywords of the lexer, so they arrive as identifiers and are told
        // apart by their text. A macro can still use them as names elsewhere.
        if (Is(TZorTok::Ident))
            for (const char* word : ignored)
                if (SameText(tok_.Text, word)) known = true;
        if (!known) break;
        Advance();
        Expect(TZorTok::Semicolon);
    }
    Declarations(r->Locals, false);
    if (!Is(TZorTok::KwBegin)) Expected("'BEGIN'");
    r->Body = Compound();
    Expect(TZorTok::Semicolon);
    return r;
}

// Makes one entry for each group, so "var A, B: Integer; const S: String" gives two. A group
// without a colon keeps Type null, which marks untyped parameters. Empty parentheses are the same
// as none.
void TZorParser::Params(TZorRoutineSyntax& routine)
{
    Expect(TZorTok::LParen);
    if (Accept(TZorTok::RParen)) return;
    do {
        TZorParamSyntax p;
        if (Accept(TZorTok::KwVar)) p.Mode = TZorParamMode::Var;
        else if (Accept(TZorTok::KwConst)) p.Mode = TZorParamMode::Const;
        else if (Accept(TZorTok::KwOut)) p.Mode = TZorParamMode::Out;
        do {
            p.NamePos.push_back(tok_.Pos);
            p.Names.push_back(Ident());
        } while (Accept(TZorTok::Comma));
        if (Accept(TZorTok::Colon)) {
            // The extra token of lookahead separates an open array from an array with bounds,
            // which goes to Type. For ARRAY OF CONST the Type stays null, so OpenArray must be
            // checked before a null Type is read as untyped.
            if (Is(TZorTok::KwArray) && Peek().Kind == TZorTok::KwOf) {
                Advance();
                Advance();
                p.OpenArray = true;
                if (!Accept(TZorTok::KwConst)) p.Type = Type();
            } else {
                p.Type = Type();
            }
        }
        if (Is(TZorTok::Equal)) Fail(tok_.Pos, "Default parameter values are not supported");
        routine.Params.push_back(std::move(p));
    } while (Accept(TZorTok::Semicolon));
    Expect(TZorTok::RParen);
}

// Builds the syntax only; names are not looked up here. The first token picks the form, and the
// cases that break share the subrange code at the end. Element types are read by calling Type
// again, so arrays and sets can nest.
TZorTypeSyntaxPtr TZorParser::Type()
{
    TNest nest(*this);
    auto t = std::make_unique<TZorTypeSyntax>();
    t->Pos = tok_.Pos;
    switch (tok_.Kind) {
    case TZorTok::KwPacked:
        // PACKED is dropped: a packed record gives the same tree as a plain one.
        Advance();
        return Type();
    case TZorTok::KwArray:
        Advance();
        // Dynamic until a bracket shows that there are bounds.
        t->Kind = TZorTypeSpecKind::DynArray;
        if (Accept(TZorTok::LBracket)) {
            t->Kind = TZorTypeSpecKind::Array;
            do {
                TZorExprPtr lo = SimpleExpression(), hi;
                // A dimension is a range or a single type name. "array[1..3, Boolean]" gives the
                // pair 1 and 3, then Boolean with a null upper bound.
                if (Accept(TZorTok::DotDot)) hi = SimpleExpression();
                t->Dims.emplace_back(std::move(lo), std::move(hi));
            } while (Accept(TZorTok::Comma));
            Expect(TZorTok::RBracket);
        }
        Expect(TZorTok::KwOf);
        t->Elem = Type();
        return t;
    case TZorTok::KwRecord:
        Advance();
        return RecordType(t->Pos);
    case TZorTok::KwSet:
        Advance();
        Expect(TZorTok::KwOf);
        t->Kind = TZorTypeSpecKind::Set;
        t->Elem = Type();
        return t;
    case TZorTok::LParen:
        Advance();
        t->Kind = TZorTypeSpecKind::Enum;
        do {
            t->EnumPos.push_back(tok_.Pos);
            t->EnumNames.push_back(Ident());
            if (Is(TZorTok::Equal)) Fail(tok_.Pos, "Enumeration values are not supported");
        } while (Accept(TZorTok::Comma));
        Expect(TZorTok::RParen);
        return t;
    case TZorTok::KwClass:
    case TZorTok::KwObject: Fail(tok_.Pos, "Class declarations are not supported");
    case TZorTok::Caret: Fail(tok_.Pos, "Pointer types are not supported");
    case TZorTok::KwProcedure:
    case TZorTok::KwFunction: Fail(tok_.Pos, "Procedural types are not supported");
    case TZorTok::Ident:
        // A name followed by ".." is the lower bound of a subrange; otherwise it is the type
        // itself.
        if (Peek().Kind != TZorTok::DotDot) {
            t->Kind = TZorTypeSpecKind::Named;
            t->Name = Ident();
            // The bracket is consumed only after String, so String[20] becomes a ShortString with
            // its length expression in Lo.
            if (SameText(t->Name, "String") && Accept(TZorTok::LBracket)) {
                t->Kind = TZorTypeSpecKind::ShortString;
                t->Lo = Expression();
                Expect(TZorTok::RBracket);
            }
            return t;
        }
        break;
    case TZorTok::IntLit:
    case TZorTok::StrLit:
    case TZorTok::Minus:
    case TZorTok::Plus:
        break;
    default: Expected("Type");
    }
    t->Kind = TZorTypeSpecKind::Subrange;
    // Bounds are simple expressions because a full one would take in "=". In "const X: 1..3 = 2"
    // the upper bound must stop at 3 and leave the "=" to NamedSection.
    t->Lo = SimpleExpression();
    Expect(TZorTok::DotDot);
    t->Hi = SimpleExpression();
    return t;
}

// Called after RECORD is consumed, hence the position as a parameter. The semicolon before END is
// optional and a record may be empty.
TZorTypeSyntaxPtr TZorParser::RecordType(int pos)
{
    auto t = std::make_unique<TZorTypeSyntax>();
    t->Kind = TZorTypeSpecKind::Record;
    t->Pos = pos;
    while (!Is(TZorTok::KwEnd)) {
        if (Is(TZorTok::KwCase)) Fail(tok_.Pos, "Variant records are not supported");
        TZorField f;
        do {
            f.NamePos.push_back(tok_.Pos);
            f.Names.push_back(Ident());
        } while (Accept(TZorTok::Comma));
        Expect(TZorTok::Colon);
        f.Type = Type();
        t->Fields.push_back(std::move(f));
        // Without a semicolon no further field can follow, so the loop ends and Expect demands
        // END.
        if (!Accept(TZorTok::Semicolon)) break;
    }
    Expect(TZorTok::KwEnd);
    return t;
}
