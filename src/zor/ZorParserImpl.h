#pragma once
// The parser class, shared by its three source files (declarations,
// statements, expressions).
#include <string>
#include <string_view>

#include "zor/ZorAst.h"
#include "zor/ZorLexer.h"
#include "zor/ZorParser.h"

struct TZorParseError {
    int Pos;
    std::string Message;
};

class TZorParser {
public:
    explicit TZorParser(std::string_view text) : lexer_(text) {}

    void Program(TZorProgramAst& program);
    // A routine header alone (host declarations).
    void Header(TZorRoutineSyntax& routine);

    // declarations
    void Declarations(std::vector<TZorDecl>& decls, bool global);
    // const and type sections: name [: type] = value; / name = type;
    void NamedSection(std::vector<TZorDecl>& decls, TZorDeclKind kind);
    void VarSection(std::vector<TZorDecl>& decls, bool global);
    std::unique_ptr<TZorRoutineSyntax> Routine();
    void Params(TZorRoutineSyntax& routine);
    TZorTypeSyntaxPtr Type();
    TZorTypeSyntaxPtr RecordType(int pos);

    // statements
    TZorStmtPtr Statement();
    void StatementList(TZorStmtList& list);
    TZorStmtPtr Compound();
    TZorStmtPtr If();
    TZorStmtPtr Case();
    TZorStmtPtr For();
    TZorStmtPtr While();
    TZorStmtPtr Repeat();
    TZorStmtPtr Try();
    TZorStmtPtr Raise();
    TZorStmtPtr With();

    // expressions
    TZorExprPtr Chain(TZorExprPtr (TZorParser::*operand)(), bool (*isOperator)(TZorTok));
    TZorExprPtr Extend(TZorExprPtr left, TZorExprPtr (TZorParser::*operand)(), bool (*isOperator)(TZorTok));
    // The value of a typed constant or initialised variable: an expression,
    // or a parenthesised list of them for arrays and records.
    TZorExprPtr TypedConstant();
    TZorExprPtr Expression();
    TZorExprPtr SimpleExpression();
    TZorExprPtr Term();
    TZorExprPtr Factor();
    TZorExprPtr Designator();
    TZorExprPtr SetConstructor();
    void Arguments(TZorExpr& call, TZorTok close);

    // tokens
    void Advance();
    const TZorToken& Peek();
    bool Is(TZorTok kind) const { return tok_.Kind == kind; }
    bool Accept(TZorTok kind);
    void Expect(TZorTok kind);
    std::string Ident();
    [[noreturn]] void Fail(int pos, const std::string& message) const;
    [[noreturn]] void Expected(const std::string& what) const;

    TZorExprPtr Node(TZorExprKind kind, int pos);
    void Grew(TZorExpr& e);  // recomputes e.Depth from its children, within the bound

    struct TNest {
        explicit TNest(TZorParser& p);
        ~TNest() { --p_.nesting_; }
        TZorParser& p_;
    };

    TZorLexer lexer_;
    TZorToken tok_;
    TZorToken peek_;
    bool hasPeek_ = false;
    int nesting_ = 0;
};
