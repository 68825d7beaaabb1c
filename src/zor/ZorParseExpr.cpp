// Expressions, by the four levels of Pascal: relations, adding operators,
// multiplying operators, factors.
#include "zor/ZorParserImpl.h"

namespace {
bool IsRelation(TZorTok t)
{
    switch (t) {
    case TZorTok::Equal: case TZorTok::NotEqual: case TZorTok::Less: case TZorTok::Greater:
    case TZorTok::LessEq: case TZorTok::GreaterEq: case TZorTok::KwIn: case TZorTok::KwIs: return true;
    default: return false;
    }
}

// OR binds tighter than a comparison, so "a = b or c = d" is read as (a = (b or c)) = d.
bool IsAdding(TZorTok t)
{
    return t == TZorTok::Plus || t == TZorTok::Minus || t == TZorTok::KwOr || t == TZorTok::KwXor;
}

// AND and the shifts rank with "*": "1 + 2 shl 3" is 1 + (2 shl 3) = 17.
bool IsMultiplying(TZorTok t)
{
    switch (t) {
    case TZorTok::Star: case TZorTok::Slash: case TZorTok::KwDiv: case TZorTok::KwMod: case TZorTok::KwAnd:
    case TZorTok::KwShl: case TZorTok::KwShr: case TZorTok::KwAs: return true;
    default: return false;
    }
}
}  // namespace

TZorExprPtr TZorParser::Chain(TZorExprPtr (TZorParser::*operand)(), bool (*isOperator)(TZorTok))
{
    return Extend((this->*operand)(), operand, isOperator);
}

// Works on an operand that is already read, which lets TypedConstant continue an expression it has
// begun. Each round makes the tree so far the left side of a new node, so operators of one level
// group from the left: 10 - 4 - 3 becomes (10 - 4) - 3 = 3. The node takes the operator's position
// and kind before Advance replaces the token.
TZorExprPtr TZorParser::Extend(TZorExprPtr left, TZorExprPtr (TZorParser::*operand)(), bool (*isOperator)(TZorTok))
{
    while (isOperator(tok_.Kind)) {
        auto e = Node(TZorExprKind::Binary, tok_.Pos);
        e->Op = tok_.Kind;
        Advance();
        e->A = std::move(left);
        e->B = (this->*operand)();
        Grew(*e);
        left = std::move(e);
    }
    return left;
}

TZorExprPtr TZorParser::Expression()
{
    TNest nest(*this);
    return Chain(&TZorParser::SimpleExpression, IsRelation);
}

TZorExprPtr TZorParser::SimpleExpression() { return Chain(&TZorParser::Term, IsAdding); }

TZorExprPtr TZorParser::Term() { return Chain(&TZorParser::Factor, IsMultiplying); }

// Reads one operand with its signs. Parentheses leave no node of their own; they only shape the
// tree.
TZorExprPtr TZorParser::Factor()
{
    TNest nest(*this);
    const int pos = tok_.Pos;
    switch (tok_.Kind) {
    case TZorTok::IntLit: {
        auto e = Node(TZorExprKind::IntLit, pos);
        e->Int = tok_.Int;
        Advance();
        return e;
    }
    case TZorTok::FloatLit: {
        auto e = Node(TZorExprKind::FloatLit, pos);
        e->Float = tok_.Float;
        Advance();
        return e;
    }
    case TZorTok::StrLit: {
        auto e = Node(TZorExprKind::StrLit, pos);
        e->Text = tok_.Text;
        Advance();
        return e;
    }
    case TZorTok::KwNil:
        Advance();
        return Node(TZorExprKind::Nil, pos);
    case TZorTok::LParen: {
        Advance();
        TZorExprPtr e = Expression();
        Expect(TZorTok::RParen);
        return e;
    }
    case TZorTok::KwNot:
    case TZorTok::Minus:
    case TZorTok::Plus: {
        auto e = Node(TZorExprKind::Unary, pos);
        e->Op = tok_.Kind;
        Advance();
        // A sign or NOT takes just the next factor, so "-2 * 3" is (-2) * 3 and "not a = b" is
        // (not a) = b. Calling Factor again allows several in a row.
        e->A = Factor();
        Grew(*e);
        return e;
    }
    case TZorTok::LBracket: return SetConstructor();
    case TZorTok::At: {
        // @Proc: a procedure of the macro as an event handler (the checker
        // allows nothing else).
        auto e = Node(TZorExprKind::Unary, pos);
        e->Op = TZorTok::At;
        Advance();
        if (!Is(TZorTok::Ident)) Expected("Procedure name");
        e->A = Designator();
        Grew(*e);
        return e;
    }
    case TZorTok::KwInherited: Fail(pos, "'INHERITED' is not supported");
    case TZorTok::Ident: return Designator();
    default: Expected("Expression");
    }
}

// A range becomes a Binary node with DotDot as its operator. [1, 3..5] has two Args, the constant
// 1 and the range; [] has none.
TZorExprPtr TZorParser::SetConstructor()
{
    auto e = Node(TZorExprKind::SetCons, tok_.Pos);
    Expect(TZorTok::LBracket);
    if (!Is(TZorTok::RBracket)) {
        do {
            TZorExprPtr lo = Expression();
            if (Is(TZorTok::DotDot)) {
                auto r = Node(TZorExprKind::Binary, tok_.Pos);
                r->Op = TZorTok::DotDot;
                Advance();
                r->A = std::move(lo);
                r->B = Expression();
                Grew(*r);
                lo = std::move(r);
            }
            e->Args.push_back(std::move(lo));
        } while (Accept(TZorTok::Comma));
    }
    Expect(TZorTok::RBracket);
    Grew(*e);
    return e;
}

// The caller has already tested the opening bracket, so Advance drops it unchecked. An empty list
// is accepted here, and Designator itself refuses it for an index.
void TZorParser::Arguments(TZorExpr& call, TZorTok close)
{
    Advance();
    if (!Is(close)) {
        do call.Args.push_back(Expression());
        while (Accept(TZorTok::Comma));
    }
    Expect(close);
}

// Each suffix wraps what was read so far, so the last one ends up at the root: A.B[1] is an Index
// node over a Member node over the Name A. A name without parentheses stays a Name or Member, even
// if it may mean a call.
TZorExprPtr TZorParser::Designator()
{
    auto e = Node(TZorExprKind::Name, tok_.Pos);
    e->Text = Ident();
    for (;;) {
        TZorExprPtr next;
        if (Is(TZorTok::Dot)) {
            next = Node(TZorExprKind::Member, tok_.Pos);
            Advance();
            next->Text = Ident();
        } else if (Is(TZorTok::LBracket)) {
            next = Node(TZorExprKind::Index, tok_.Pos);
            Arguments(*next, TZorTok::RBracket);
            if (next->Args.empty()) Fail(next->Pos, "Index expected");
        } else if (Is(TZorTok::LParen)) {
            next = Node(TZorExprKind::Call, tok_.Pos);
            Arguments(*next, TZorTok::RParen);
        } else if (Is(TZorTok::Caret)) {
            Fail(tok_.Pos, "Pointers are not supported");
        } else {
            return e;
        }
        next->A = std::move(e);
        Grew(*next);
        e = std::move(next);
    }
}

// An opening parenthesis can start a record, an array or just an expression. A name followed by a
// colon means a record, as in (X: 1; Y: 2), and is marked by the text "record"; a semicolon after
// the last field is allowed. Otherwise elements are read, each of which may be an aggregate again,
// as in ((1, 2), (3, 4)).
TZorExprPtr TZorParser::TypedConstant()
{
    TNest nest(*this);
    if (!Is(TZorTok::LParen)) return Expression();
    auto e = Node(TZorExprKind::Aggregate, tok_.Pos);
    Advance();
    if (Is(TZorTok::Ident) && Peek().Kind == TZorTok::Colon) {
        e->Text = "record";
        do {
            auto field = Node(TZorExprKind::Name, tok_.Pos);
            field->Text = Ident();
            Expect(TZorTok::Colon);
            field->A = TypedConstant();
            Grew(*field);
            e->Args.push_back(std::move(field));
        } while (Accept(TZorTok::Semicolon) && !Is(TZorTok::RParen));
        Expect(TZorTok::RParen);
        Grew(*e);
        return e;
    }
    do e->Args.push_back(TypedConstant());
    while (Accept(TZorTok::Comma));
    Expect(TZorTok::RParen);
    // One element followed directly by a semicolon stays an aggregate, so "(5);" is a list of one.
    if (e->Args.size() == 1 && !Is(TZorTok::Semicolon)) {
        // (a + b) * c: a parenthesised expression after all.
        TZorExprPtr left = std::move(e->Args[0]);
        // The levels must go from the tightest to the loosest. For "(1 + 2) * 3 - 4" the first
        // call takes "* 3" and the second "- 4"; with those two swapped, "- 4" would be left
        // unread.
        left = Extend(std::move(left), &TZorParser::Factor, IsMultiplying);
        left = Extend(std::move(left), &TZorParser::Term, IsAdding);
        return Extend(std::move(left), &TZorParser::SimpleExpression, IsRelation);
    }
    Grew(*e);
    return e;
}
