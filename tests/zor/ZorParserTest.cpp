/*
 * Checks the parser through the tree it builds and through the text and position of its errors.
 * Valid programs are parsed into a TZorProgramAst whose declarations, statements and expressions
 * are then inspected; invalid ones go through ParseError, which reduces the result to one string
 * for comparison. The last test feeds very long inputs, which have to end in a message rather than
 * exhaust the stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor/ZorParser.h"

namespace {

TZorParseResult Parse(const std::string& text, TZorProgramAst& ast) { return ZorParse(text, ast); }

// Gives "ok" or "position: message". The tree is local and dropped, so this suits tests that look
// at the outcome only.
std::string ParseError(const std::string& text)
{
    TZorProgramAst ast;
    const TZorParseResult r = ZorParse(text, ast);
    return r.Ok ? "ok" : std::to_string(r.ErrorPos) + ": " + r.Error;
}

TEST(ZorParser, ProgramShape)
{
    TZorProgramAst ast;
    ASSERT_TRUE(Parse("Program Test;\nuses System;\nvar i: Integer;\nBegin\nEnd.", ast).Ok);
    EXPECT_EQ(ast.Name, "Test");
    ASSERT_EQ(ast.Uses.size(), 1u);
    EXPECT_EQ(ast.Uses[0].Name, "System");
    ASSERT_EQ(ast.Decls.size(), 1u);
    EXPECT_EQ(ast.Decls[0].Kind, TZorDeclKind::Var);
    ASSERT_TRUE(ast.Body);
    EXPECT_EQ(ast.Body->Kind, TZorStmtKind::Compound);
    // The heading is optional.
    EXPECT_EQ(ParseError("begin end."), "ok");
}

// Each statement kind, as the first statement of the main block.
TEST(ZorParser, EachStatementKind)
{
    // A name alone, such as Foo or Exit, counts as a call without arguments. A lone semicolon
    // yields an Empty statement instead of nothing, so the block has a first element in that case
    // too.
    const std::pair<const char*, TZorStmtKind> cases[] = {
        {"x := 1", TZorStmtKind::Assign},
        {"WriteLn('a')", TZorStmtKind::Call},
        {"Foo", TZorStmtKind::Call},
        {"begin x := 1; y := 2 end", TZorStmtKind::Compound},
        {"if a then b else c", TZorStmtKind::If},
        {"case i of 1: a; 2, 3: b; 4..6: c else d end", TZorStmtKind::Case},
        {"for i := 1 to 10 do x := x + i", TZorStmtKind::For},
        {"for i := 10 downto 1 do ;", TZorStmtKind::For},
        {"while x < 10 do Inc(x)", TZorStmtKind::While},
        {"repeat Inc(x) until x > 10", TZorStmtKind::Repeat},
        {"try a finally b end", TZorStmtKind::Try},
        {"try a except b end", TZorStmtKind::Try},
        {"try a except on E: Exception do b; on EDivByZero do c else d end", TZorStmtKind::Try},
        {"raise Exception.Create('x')", TZorStmtKind::Raise},
        {"raise", TZorStmtKind::Raise},
        {"with r, s do x := 1", TZorStmtKind::With},
        {"Exit", TZorStmtKind::Call},
        {";", TZorStmtKind::Empty},
    };
    for (const auto& [text, kind] : cases) {
        TZorProgramAst ast;
        const std::string program = std::string("begin ") + text + " end.";
        const TZorParseResult r = Parse(program, ast);
        ASSERT_TRUE(r.Ok) << text << ": " << r.Error;
        // An assertion, because the next line reads element 0.
        ASSERT_FALSE(ast.Body->Body.empty()) << text;
        EXPECT_EQ(ast.Body->Body[0]->Kind, kind) << text;
    }
}

TEST(ZorParser, DeclarationsAndTypes)
{
    const char* program = R"(program T;
const N = 10; S: String = 'x';
type
  TColor = (Red, Green, Blue);
  TColors = set of TColor;
  TPoint = record X, Y: Double; Name: String; end;
  TGrid = array[1..3, 0..N] of Integer;
  TList = array of TPoint;
  TDigit = 0..9;
  TShort = String[20];
var a, b: Integer; p: TPoint; g: TGrid; l: TList;
procedure P(var x: Integer; const s: String; v: Double; out o: Int64); forward;
function F(a: array of Integer; c: array of const): Boolean;
var k: Integer;
begin
  Result := True;
end;
procedure P(var x: Integer; const s: String; v: Double; out o: Int64);
begin
end;
function Ext(x: Integer): Integer; external 'Ext@lib.dll stdcall';
begin
end.)";
    TZorProgramAst ast;
    const TZorParseResult r = Parse(program, ast);
    ASSERT_TRUE(r.Ok) << r.Error;
    int routines = 0, externals = 0;
    for (const TZorDecl& d : ast.Decls)
        if (d.Kind == TZorDeclKind::Routine) {
            ++routines;
            if (d.Routine->External) {
                ++externals;
                EXPECT_EQ(d.Routine->ExternalText, "Ext@lib.dll stdcall");
            }
        }
    // The forward heading of P and its later body are separate declarations, so P counts twice; F
    // and Ext make four.
    EXPECT_EQ(routines, 4);
    EXPECT_EQ(externals, 1);
}

TEST(ZorParser, ExpressionPrecedence)
{
    TZorProgramAst ast;
    ASSERT_TRUE(Parse("begin x := a + b * c = d end.", ast).Ok);
    // B of an assignment is its right-hand side. The comparison binds loosest and the product
    // tightest, so the tree reads (a + (b * c)) = d, with the equals sign at its root.
    const TZorExpr& e = *ast.Body->Body[0]->B;
    ASSERT_EQ(e.Op, TZorTok::Equal);
    ASSERT_EQ(e.A->Op, TZorTok::Plus);
    EXPECT_EQ(e.A->B->Op, TZorTok::Star);
    // The second program goes into the same ast, so e must not be used from here on. Here not
    // binds tighter than and: the root is and, with (not a) as its left side.
    ASSERT_TRUE(Parse("begin x := not a and b end.", ast).Ok);
    const TZorExpr& n = *ast.Body->Body[0]->B;
    EXPECT_EQ(n.Op, TZorTok::KwAnd);
    EXPECT_EQ(n.A->Kind, TZorExprKind::Unary);
}

TEST(ZorParser, ErrorsWithTheirPosition)
{
    // The number is the zero-based offset of the token at fault: "begin x := 1 end" is 16
    // characters long, so the missing dot is reported at 16. For @1 it is the constant after the
    // sign, at 12, that is named. The last two cases show that lexical errors come through with
    // the lexer's own message and place.
    const std::pair<const char*, const char*> cases[] = {
        {"begin x := 1 end", "16: '.' expected but end of file found"},
        {"begin x := end.", "11: Expression expected but 'END' found"},
        {"begin x = 1 end.", "8: ':=' expected but '=' found"},
        {"begin if x y end.", "11: 'THEN' expected but identifier 'y' found"},
        {"begin a b end.", "8: ';' expected but identifier 'b' found"},
        {"var x Integer; begin end.", "6: ':' expected but identifier 'Integer' found"},
        {"unit U; begin end.", "0: A macro is a program, not a unit or library"},
        {"type T = class end; begin end.", "9: Class declarations are not supported"},
        {"begin goto 1 end.", "6: 'GOTO' statements are not supported"},
        {"begin x := @1 end.", "12: Procedure name expected but integer constant found"},
        {"procedure A; procedure B; begin end; begin end; begin end.", "13: Nested procedures and functions are not supported"},
        {"begin x := 'abc end.", "11: Unterminated string"},
        {"begin { end.", "6: Unterminated comment"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(ParseError(text), error) << text;
}

TEST(ZorParser, DeepNestingEndsInAMessage)
{
    // Far deeper than a parser that calls itself for each level could go on a usual stack. Only
    // part of the message is compared, so the exact limit can change without breaking the test.
    const int n = 100000;
    EXPECT_NE(ParseError("begin x := " + std::string(n, '(') + "1" + std::string(n, ')') + " end.").find("Nesting too deep"),
              std::string::npos);
    std::string begins;
    for (int i = 0; i < n; ++i) begins += "begin ";
    // None of these blocks is closed, yet the depth is reported and not the missing end, so the
    // limit has to act on the way down.
    EXPECT_NE(ParseError(begins).find("Nesting too deep"), std::string::npos);
    std::string chain = "begin x := 1";
    for (int i = 0; i < n; ++i) chain += "+1";
    // Chains of operators or members open no bracket or block, and they have a message of their
    // own.
    EXPECT_NE(ParseError(chain + " end.").find("Expression too complex"), std::string::npos);
    std::string ifs = "begin ";
    for (int i = 0; i < n; ++i) ifs += "if a then ";
    EXPECT_NE(ParseError(ifs + "x := 1 end.").find("Nesting too deep"), std::string::npos);
    std::string members = "begin x := a";
    for (int i = 0; i < n; ++i) members += ".b";
    EXPECT_NE(ParseError(members + " end.").find("Expression too complex"), std::string::npos);
}

}  // namespace
