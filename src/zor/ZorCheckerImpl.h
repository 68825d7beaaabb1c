#pragma once
// The checker class, shared by its source files (declarations, expressions,
// calls, statements).
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zor/ZorChecker.h"

enum class TZorSymKind : uint8_t { Const, Type, Var, Routine, Native, Intrinsic, Flow, Refused };

struct TZorSymbol {
    TZorSymKind Kind;
    std::string Name;
    int Pos = 0;
    const TZorType* Type = nullptr;
    bool Global = true;
    int Slot = -1;
    bool ByRef = false;
    bool ReadOnly = false;
    TZorNode* Value = nullptr;           // Const
    TZorRoutine* Routine = nullptr;
    TZorNativeBinding* Native = nullptr;
    std::vector<TZorNativeBinding*> Overloads;  // Native: all routines of the name
    TZorIntrinsic Intr{};
    std::string Refusal;                 // Refused: the message
    bool Used = false;
    bool HintUnused = false;
};

struct TZorCheckAbort {};

// Where an expression begins (its leftmost token), for messages about all of it.
int ZorStartPos(const TZorExpr& e);

class TZorChecker {
public:
    TZorChecker(const TZorRegistry& registry, const TZorFolder& folder, TZorProgram& program,
                std::vector<TZorCheckMessage>& messages)
        : reg_(registry), folder_(folder), p_(program), T(program.Types), messages_(messages) {}

    void Program(const TZorProgramAst& ast);

    // messages
    [[noreturn]] void Fail(int pos, const std::string& text);
    void Hint(int pos, const std::string& text);

    // scopes
    TZorSymbol* Find(const std::string& name);
    TZorSymbol& Declare(const std::string& name, int pos, TZorSymKind kind);
    void PushScope() { scopes_.emplace_back(); }
    void PopScope();

    // declarations (ZorCheckDecl.cpp)
    void RegisterSystem();
    void RegisterHost();
    void Declarations(const std::vector<TZorDecl>& decls, bool global);
    void ConstDecl(const TZorDecl& d);
    // The constant value of a typed constant (an aggregate for arrays and records).
    TZorNode* TypedConst(const TZorExpr& e, const TZorType* type);
    void VarDecl(const TZorDecl& d, bool global);
    const TZorType* ResolveType(const TZorTypeSyntax& syntax);
    const TZorType* ParamType(const TZorParamSyntax& p);
    void Header(const TZorRoutineSyntax& syntax, std::vector<TZorParamInfo>& params, const TZorType*& result);
    void RoutineDecl(const TZorRoutineSyntax& syntax);
    void RoutineBody(const TZorRoutineSyntax& syntax, TZorRoutine& r);
    TZorNativeBinding* Bind(const std::string& decl, const TZorNativeFn* fn, const TZorClass* cls);
    int NewSlot(const TZorType* type, bool global);

    // expressions (ZorCheckExpr.cpp)
    TZorNode* Expr(const TZorExpr& e);
    TZorNode* Typed(const TZorExpr& e, const TZorType* target);
    TZorNode* Condition(const TZorExpr& e);
    TZorNode* Coerce(TZorNode* n, const TZorType* target, int pos);
    TZorNode* TryCoerce(TZorNode* n, const TZorType* target);
    TZorNode* Unary(const TZorExpr& e);
    // @Proc (or the bare name where an event is assigned): the macro's
    // procedure as an event handler.
    TZorNode* RoutineRef(const TZorExpr& name, int pos);
    // The value assigned to an event property: a handler whose parameter
    // list is the event's, or nil.
    TZorNode* EventValue(const TZorExpr& e, const TZorType* event, const std::string& eventName);
    TZorNode* Binary(const TZorExpr& e);
    TZorNode* Comparison(TZorTok op, TZorNode* a, TZorNode* b, int pos);
    TZorNode* SetCons(const TZorExpr& e);
    TZorNode* KonstI(int64_t v, const TZorType* type, int pos);
    TZorNode* KonstF(long double v, const TZorType* type, int pos);
    TZorNode* KonstS(const std::string& s, int pos);
    TZorNode* Make(TZorOp op, int pos, const TZorType* type, TZorNode* a = nullptr, TZorNode* b = nullptr);
    TZorNode* Fold(TZorNode* n);
    TZorNode* RequireConst(TZorNode* n, int pos);
    int64_t ConstOrdinal(const TZorExpr& e);
    bool IsConstTree(const TZorNode* n) const;
    const TZorType* IntResult(const TZorType* a, const TZorType* b) const;
    const TZorType* SetOf(const TZorType* elem);

    // names, members, calls (ZorCheckCall.cpp)
    TZorNode* NameExpr(const TZorExpr& e);
    TZorNode* VarNode(TZorSymbol& s, int pos);
    TZorNode* MemberExpr(const TZorExpr& e, const std::vector<TZorExprPtr>* callArgs,
                         const std::vector<TZorExprPtr>* indexArgs);
    TZorNode* IndexExpr(const TZorExpr& e);
    TZorNode* ApplyIndex(TZorNode* base, const std::vector<TZorExprPtr>& args, int pos);
    TZorNativeBinding* CachedBind(const void* key, const TZorClass* cls, const std::string& decl, const TZorNativeFn* fn);
    TZorNode* CallExpr(const TZorExpr& e);
    TZorNode* CallSymbol(TZorSymbol& s, const std::vector<TZorExprPtr>& args, int pos);
    TZorNode* CallRoutine(TZorRoutine* r, const std::vector<TZorExprPtr>& args, int pos);
    TZorNode* CallNative(TZorNativeBinding* b, TZorNode* self, const std::vector<TZorExprPtr>& args, int pos,
                         TZorOp op = TZorOp::Native);
    void Arguments(const std::vector<TZorParamInfo>& params, const std::vector<TZorExprPtr>& args, int pos,
                   std::vector<TZorNode*>& out);
    TZorNode* Argument(const TZorParamInfo& param, const TZorExpr& arg);
    TZorNode* Cast(const TZorType* to, const std::vector<TZorExprPtr>& args, int pos);
    TZorNode* Intrinsic(TZorIntrinsic which, const std::vector<TZorExprPtr>& args, int pos);
    TZorNode* ClassMember(const TZorClass* cls, const std::string& name, TZorNode* self,
                          const std::vector<TZorExprPtr>* callArgs, const std::vector<TZorExprPtr>* indexArgs,
                          int pos);
    const TZorType* ClassType(const TZorClass* cls);
    const TZorClass* ExceptionClass() const;

    // statements (ZorCheckStmt.cpp)
    TZorNode* Stmt(const TZorStmt& s);
    TZorNode* Block(const TZorStmtList& list, int pos);
    TZorNode* Assign(const TZorStmt& s);
    TZorNode* CallStmt(const TZorStmt& s);
    TZorNode* Case(const TZorStmt& s);
    TZorNode* For(const TZorStmt& s);
    TZorNode* Try(const TZorStmt& s);
    TZorNode* Raise(const TZorStmt& s);
    TZorNode* With(const TZorStmt& s);
    // A field, property or method of a record or object a with statement
    // names, innermost first; nullptr when none has the name.
    TZorNode* WithMember(const std::string& name, const std::vector<TZorExprPtr>* callArgs,
                         const std::vector<TZorExprPtr>* indexArgs, int pos);

    const TZorRegistry& reg_;
    const TZorFolder& folder_;
    TZorProgram& p_;
    TZorTypeTable& T;
    std::vector<TZorCheckMessage>& messages_;
    std::vector<std::unordered_map<std::string, std::unique_ptr<TZorSymbol>>> scopes_;
    std::unordered_map<const TZorClass*, const TZorType*> classTypes_;
    std::map<std::pair<const void*, const TZorClass*>, TZorNativeBinding*> bindings_;
    TZorRoutine* routine_ = nullptr;   // the routine being checked (main: Routines[0])
    bool inMain_ = true;
    int loops_ = 0;
    int handlers_ = 0;
    std::vector<TZorNode*> withs_;  // the records and objects of the enclosing with statements
};
