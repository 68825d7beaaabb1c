#pragma once
// The syntax tree of a macro, as the parser reads it: names are not yet
// resolved and nothing is typed. The checker turns it into the checked tree.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zor/ZorToken.h"
#include "zor/ZorTypes.h"

struct TZorExpr;
struct TZorStmt;
struct TZorTypeSyntax;
using TZorExprPtr = std::unique_ptr<TZorExpr>;
using TZorStmtPtr = std::unique_ptr<TZorStmt>;
using TZorTypeSyntaxPtr = std::unique_ptr<TZorTypeSyntax>;
using TZorStmtList = std::vector<TZorStmtPtr>;

enum class TZorExprKind : uint8_t {
    IntLit, FloatLit, StrLit, Nil,
    Name,     // Text
    Member,   // A.Text
    Index,    // A[Args]
    Call,     // A(Args)
    Unary,    // Op A
    Binary,   // A Op B
    SetCons,  // [Args]; an element a..b is a Binary with Op DotDot
    Aggregate,  // typed constant (a, b, ...) or, with Text "record", (X: a; Y: b) as Name nodes with A
};

struct TZorExpr {
    TZorExprKind Kind;
    int Pos = 0;
    int Depth = 1;  // height of the tree below, bounded by the parser
    TZorTok Op = TZorTok::Eof;
    std::string Text;
    int64_t Int = 0;
    long double Float = 0;
    TZorExprPtr A, B;
    std::vector<TZorExprPtr> Args;
};

enum class TZorTypeSpecKind : uint8_t { Named, Array, DynArray, Record, Enum, Set, Subrange, ShortString };

struct TZorField {
    std::vector<std::string> Names;
    std::vector<int> NamePos;
    TZorTypeSyntaxPtr Type;
};

struct TZorTypeSyntax {
    TZorTypeSpecKind Kind;
    int Pos = 0;
    std::string Name;                                        // Named
    std::vector<std::pair<TZorExprPtr, TZorExprPtr>> Dims;   // Array: lo..hi, or an ordinal type name and null
    TZorTypeSyntaxPtr Elem;                                    // Array, DynArray, Set
    std::vector<TZorField> Fields;                           // Record
    std::vector<std::string> EnumNames;                      // Enum
    std::vector<int> EnumPos;
    TZorExprPtr Lo, Hi;                                      // Subrange; ShortString length in Lo
};

enum class TZorStmtKind : uint8_t { Empty, Compound, Assign, Call, If, Case, For, While, Repeat, Try, Raise, With };

struct TZorCaseArm {
    std::vector<std::pair<TZorExprPtr, TZorExprPtr>> Labels;  // value, or lo..hi
    TZorStmtPtr Body;
};

struct TZorExceptHandler {
    std::string VarName;  // empty without "E:"
    int VarPos = 0;
    std::string ClassName;
    int ClassPos = 0;
    TZorStmtPtr Body;
};

struct TZorStmt {
    TZorStmtKind Kind;
    int Pos = 0;
    int EndPos = 0;               // Compound: the "end"; Repeat: the "until"
    TZorExprPtr A, B, C;          // Assign: A := B; If/While/Repeat: A condition; For: A var, B from, C to; Case: A; Raise: A
    bool Down = false;            // For ... downto
    TZorStmtPtr Then, Else;       // If; For/While body in Then
    TZorStmtList Body;            // Compound, Repeat, Try body
    TZorStmtList Finally;         // Try ... finally
    bool HasFinally = false, HasExcept = false;
    TZorStmtList Except;          // Try ... except without handlers
    std::vector<TZorExceptHandler> Handlers;
    TZorStmtList ExceptElse;
    std::vector<TZorExprPtr> Withs; // With: the records and objects, outermost first; body in Then
    std::vector<TZorCaseArm> Arms;  // Case
    TZorStmtList CaseElse;
    bool HasCaseElse = false;
};

struct TZorParamSyntax {
    std::vector<std::string> Names;
    std::vector<int> NamePos;
    TZorParamMode Mode = TZorParamMode::Value;
    TZorTypeSyntaxPtr Type;      // null: untyped (refused by the checker)
    bool OpenArray = false;    // "array of T" / "array of const" (Type null for const)
};

struct TZorDecl;

struct TZorRoutineSyntax {
    bool IsFunction = false;
    std::string Name;
    int Pos = 0;
    std::vector<TZorParamSyntax> Params;
    TZorTypeSyntaxPtr Result;
    bool Forward = false;
    bool External = false;
    std::string ExternalText;  // 'name@library ...'
    std::vector<TZorDecl> Locals;
    TZorStmtPtr Body;          // a Compound; null for forward and external
};

enum class TZorDeclKind : uint8_t { Const, Type, Var, Routine };

struct TZorDecl {
    TZorDeclKind Kind;
    int Pos = 0;
    std::vector<std::string> Names;  // Var: several; Const, Type: one
    std::vector<int> NamePos;
    TZorTypeSyntaxPtr Type;            // Var, Type, typed Const
    TZorExprPtr Value;               // Const, Var initial value
    std::unique_ptr<TZorRoutineSyntax> Routine;
};

struct TZorUnitRef {
    std::string Name;
    int Pos = 0;
};

struct TZorProgramAst {
    std::string Name;
    int Pos = 0;
    std::vector<TZorUnitRef> Uses;
    std::vector<TZorDecl> Decls;
    TZorStmtPtr Body;
};
