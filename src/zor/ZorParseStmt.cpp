// Statements.
#include "zor/ZorParserImpl.h"

namespace {
TZorStmtPtr MakeStmt(TZorStmtKind kind, int pos)
{
    auto s = std::make_unique<TZorStmt>();
    s->Kind = kind;
    s->Pos = pos;
    return s;
}

// ELSE is not among these tokens; StatementList and Raise, which also stop at ELSE, test for it
// themselves.
bool EndsList(TZorTok t)
{
    return t == TZorTok::KwEnd || t == TZorTok::KwUntil || t == TZorTok::KwExcept || t == TZorTok::KwFinally ||
           t == TZorTok::Eof;
}
}  // namespace

// Leaves the closing token unread, and does not check that it is the right one: in "begin a until"
// the list ends at UNTIL and it is Compound's Expect that reports the error. The list gets at
// least one entry, since Statement returns an Empty node in front of a closing token. So "a; end"
// gives two statements, a Call and an Empty.
void TZorParser::StatementList(TZorStmtList& list)
{
    for (;;) {
        list.push_back(Statement());
        if (Accept(TZorTok::Semicolon)) continue;
        if (EndsList(tok_.Kind) || Is(TZorTok::KwElse)) return;
        Expected("';'");
    }
}

TZorStmtPtr TZorParser::Compound()
{
    // Statement has already counted a level for this block, so each BEGIN nested in another uses
    // two of the ZorMaxNesting levels.
    TNest nest(*this);
    auto s = MakeStmt(TZorStmtKind::Compound, tok_.Pos);
    Expect(TZorTok::KwBegin);
    StatementList(s->Body);
    // The position of END has to be taken before Expect, which moves on to the next token.
    s->EndPos = tok_.Pos;
    Expect(TZorTok::KwEnd);
    return s;
}

// Chooses by the current token without consuming it: the keyword parsers are entered with their
// keyword still current and skip it themselves. Whatever starts no keyword statement is read as a
// designator, and the token after it decides between assignment and call.
TZorStmtPtr TZorParser::Statement()
{
    TNest nest(*this);
    const int pos = tok_.Pos;
    switch (tok_.Kind) {
    case TZorTok::KwBegin: return Compound();
    case TZorTok::KwIf: return If();
    case TZorTok::KwCase: return Case();
    case TZorTok::KwFor: return For();
    case TZorTok::KwWhile: return While();
    case TZorTok::KwRepeat: return Repeat();
    case TZorTok::KwTry: return Try();
    case TZorTok::KwRaise: return Raise();
    case TZorTok::KwWith: return With();
    // Fail does not return, so neither this case nor the next one falls through.
    case TZorTok::KwGoto: Fail(pos, "'GOTO' statements are not supported");
    case TZorTok::KwInherited: Fail(pos, "'INHERITED' is not supported");
    // An empty statement consumes nothing, so the enclosing parser still finds its separator or
    // closing word. "if a then else b" thus gets an Empty node as Then.
    case TZorTok::Semicolon:
    case TZorTok::KwEnd:
    case TZorTok::KwUntil:
    case TZorTok::KwExcept:
    case TZorTok::KwFinally:
    case TZorTok::KwElse:
        return MakeStmt(TZorStmtKind::Empty, pos);
    default: break;
    }
    TZorExprPtr target = Designator();
    if (Is(TZorTok::Assign)) {
        auto s = MakeStmt(TZorStmtKind::Assign, pos);
        Advance();
        s->A = std::move(target);
        s->B = Expression();
        return s;
    }
    // Catches "x = 5" here, where the message can name ":="; otherwise StatementList would ask for
    // a semicolon.
    if (Is(TZorTok::Equal)) Expected("':='");
    auto s = MakeStmt(TZorStmtKind::Call, pos);
    s->A = std::move(target);
    return s;
}

TZorStmtPtr TZorParser::If()
{
    auto s = MakeStmt(TZorStmtKind::If, tok_.Pos);
    Advance();
    s->A = Expression();
    Expect(TZorTok::KwThen);
    s->Then = Statement();
    // The innermost If sees ELSE first, so in "if a then if b then c else d" the branch d belongs
    // to the test of b.
    if (Accept(TZorTok::KwElse)) s->Else = Statement();
    return s;
}

TZorStmtPtr TZorParser::Case()
{
    auto s = MakeStmt(TZorStmtKind::Case, tok_.Pos);
    Advance();
    s->A = Expression();
    Expect(TZorTok::KwOf);
    while (!Is(TZorTok::KwEnd) && !Is(TZorTok::KwElse)) {
        TZorCaseArm arm;
        do {
            // A single label leaves hi null. "1, 3..5:" gives the pairs (1, null) and (3, 5).
            TZorExprPtr lo = Expression(), hi;
            if (Accept(TZorTok::DotDot)) hi = Expression();
            arm.Labels.emplace_back(std::move(lo), std::move(hi));
        } while (Accept(TZorTok::Comma));
        Expect(TZorTok::Colon);
        arm.Body = Statement();
        s->Arms.push_back(std::move(arm));
        // An arm without a semicolon after it has to be the last one; only ELSE or END may follow.
        if (!Accept(TZorTok::Semicolon)) break;
    }
    // In "1: if a then b; else c" the semicolon has closed the If, so this ELSE is the one of the
    // CASE.
    if (Accept(TZorTok::KwElse)) {
        s->HasCaseElse = true;
        StatementList(s->CaseElse);
    }
    Expect(TZorTok::KwEnd);
    return s;
}

TZorStmtPtr TZorParser::For()
{
    auto s = MakeStmt(TZorStmtKind::For, tok_.Pos);
    Advance();
    // The node is made before Ident moves on, so it keeps the position of the name. Only a plain
    // name can be the loop variable: "a.b" fails at the Expect for ":=".
    s->A = Node(TZorExprKind::Name, tok_.Pos);
    s->A->Text = Ident();
    Expect(TZorTok::Assign);
    s->B = Expression();
    if (Accept(TZorTok::KwDownto)) s->Down = true;
    else Expect(TZorTok::KwTo);
    s->C = Expression();
    Expect(TZorTok::KwDo);
    s->Then = Statement();
    return s;
}

TZorStmtPtr TZorParser::While()
{
    auto s = MakeStmt(TZorStmtKind::While, tok_.Pos);
    Advance();
    s->A = Expression();
    Expect(TZorTok::KwDo);
    s->Then = Statement();
    return s;
}

TZorStmtPtr TZorParser::Repeat()
{
    auto s = MakeStmt(TZorStmtKind::Repeat, tok_.Pos);
    Advance();
    StatementList(s->Body);
    // For a loop this is the position of UNTIL, not of an END.
    s->EndPos = tok_.Pos;
    Expect(TZorTok::KwUntil);
    s->A = Expression();
    return s;
}

// Takes either FINALLY or EXCEPT, not both: after either part END must follow, so using both needs
// one TRY inside another.
TZorStmtPtr TZorParser::Try()
{
    auto s = MakeStmt(TZorStmtKind::Try, tok_.Pos);
    Advance();
    StatementList(s->Body);
    if (Accept(TZorTok::KwFinally)) {
        s->HasFinally = true;
        StatementList(s->Finally);
    } else {
        Expect(TZorTok::KwExcept);
        s->HasExcept = true;
        // Handlers are recognised only when ON comes directly after EXCEPT; otherwise the whole
        // part is one plain list in Except.
        if (Is(TZorTok::KwOn)) {
            while (Accept(TZorTok::KwOn)) {
                TZorExceptHandler h;
                h.ClassPos = tok_.Pos;
                h.ClassName = Ident();
                // The first name is taken for the class until a colon shows that it was the
                // variable. For "on E: EMathError do" ClassName is first "E", which then moves to
                // VarName with its position, and ClassName becomes "EMathError".
                if (Accept(TZorTok::Colon)) {
                    h.VarName = h.ClassName;
                    h.VarPos = h.ClassPos;
                    h.ClassPos = tok_.Pos;
                    h.ClassName = Ident();
                }
                Expect(TZorTok::KwDo);
                h.Body = Statement();
                s->Handlers.push_back(std::move(h));
                if (!Accept(TZorTok::Semicolon)) break;
            }
            if (Accept(TZorTok::KwElse)) StatementList(s->ExceptElse);
        } else {
            StatementList(s->Except);
        }
    }
    s->EndPos = tok_.Pos;
    Expect(TZorTok::KwEnd);
    return s;
}

TZorStmtPtr TZorParser::Raise()
{
    auto s = MakeStmt(TZorStmtKind::Raise, tok_.Pos);
    Advance();
    // A bare RAISE leaves A null. ELSE counts as an end too, for "if a then raise else b".
    if (!Is(TZorTok::Semicolon) && !EndsList(tok_.Kind) && !Is(TZorTok::KwElse)) s->A = Expression();
    return s;
}

TZorStmtPtr TZorParser::With()
{
    auto s = MakeStmt(TZorStmtKind::With, tok_.Pos);
    Advance();
    do s->Withs.push_back(Expression());
    while (Accept(TZorTok::Comma));
    Expect(TZorTok::KwDo);
    s->Then = Statement();
    return s;
}
