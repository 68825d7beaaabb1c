#pragma once
// The checked tree: what the checker makes of a macro. Every name is
// resolved to a slot, routine or host binding, every operation is typed and
// conversions are explicit. The back end gives each node the C++ function
// that evaluates it (closure compilation), so running a macro is a walk over
// ready-made calls without lookups or type tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zor/ZorAst.h"
#include "zor/ZorHost.h"
#include "zor/ZorSourceMap.h"
#include "zor/ZorTypes.h"
#include "zor/ZorValue.h"

enum class TZorOp : uint8_t {
    // values
    KonstI, KonstF, KonstV,
    Global, Local, RefParam,          // I: slot
    Field,                            // A record, I field index
    Elem,                             // A static array, B index, I low bound
    DynElem,                          // A dynamic or open array, B index
    StrChar,                          // A string, B index (1-based)
    Call,                             // Ref TZorRoutine, List arguments
    HandlerRef,                       // Ref TZorRoutine: @Proc as an event handler
    Native,                           // Ref TZorNativeBinding, A Self or null, List arguments
    PropGet,                          // Ref TZorNativeBinding (getter), A object, List index arguments
    Intrinsic,                        // I TZorIntrinsic, List arguments
    NegI, NegF, NotB, NotI,
    AddI, SubI, MulI, DivI, ModI, AndI, OrI, XorI, ShlI, ShrI,
    AddF, SubF, MulF, DivF,
    CmpI, CmpF, CmpS, CmpSet, CmpObj, CmpV,   // I: relation (a TZorTok)
    AndB, OrB, XorB,                  // And and Or stop early
    Concat,
    SetUnion, SetDiff, SetInter, InSet, SetCons,  // SetCons: List of elements or Range nodes
    Range,                            // A..B inside SetCons and case labels
    VarOp, VarNeg, VarNot,            // I: operator (a TZorTok)
    IntToFloat, RoundFloat,           // RoundFloat: to Type's float kind
    NarrowI,                          // to Type's integer kind (wraps)
    CharToStr, StrTrunc,              // StrTrunc: I max length
    ToVariant, FromVariant,           // FromVariant: to Type
    ArrayCons,                        // List elements, Type the array (dynamic or open)
    ConstArrayCons,                   // List elements as variants: array of const
    CloneAgg,                         // A record or static array, copied
    IsClass, AsClass,                 // A object, Ref TZorClass
    // statements
    SBlock,                           // List
    SExpr,                            // A: a call whose result is dropped
    SAssign,                          // A target, B value
    SAssignChar,                      // A string variable, B index, C char
    SPropSet,                         // Ref setter binding, A object, List index arguments, B value
    SIf,                              // A condition, B then, C else
    SCase,                            // A selector, List CaseArm, C else
    CaseArm,                          // List labels (values or Range), B body
    SFor,                             // A loop variable, B from, C to, D body, I 1 for downto
    SWhile,                           // A condition, B body
    SRepeat,                          // List body, A condition
    STryExcept,                       // A body, List Handler, B except part without handlers or the else part
    Handler,                          // Ref TZorClass, I slot of the variable or -1, A body
    STryFinally,                      // A body, B finally part
    SRaise, SReRaise,                 // SRaise: A exception object
    SExit, SBreak, SContinue,
    SEmpty,
};

enum class TZorIntrinsic : uint8_t {
    Length, High, Low, SetLength, Inc, Dec, Succ, Pred, Ord, Chr, Odd, Abs, Sqr, Trunc, Round,
    Assigned, Copy, Delete, Insert, Include, Exclude, Min, Max, ClassName, Free, GetExceptionMessage,
};

struct TZorNode;
struct TZorExec;

// The run-time context of one routine activation.
struct TZorFrame {
    TZorValue* L;   // locals of the running routine
    TZorValue* G;   // globals
    TZorExec* X;
};

enum class TZorFlow : uint8_t { Normal, Break, Continue, Exit };

using TZorEvalI = int64_t (*)(const TZorNode&, TZorFrame&);
using TZorEvalF = long double (*)(const TZorNode&, TZorFrame&);
using TZorEvalV = void (*)(const TZorNode&, TZorFrame&, TZorValue& out);
// The cell of an assignable expression; keep holds the block it lies in.
using TZorEvalRef = TZorValue* (*)(const TZorNode&, TZorFrame&, TZorPtr<TZorHeap>& keep);
using TZorExecFn = TZorFlow (*)(const TZorNode&, TZorFrame&);

struct TZorNode {
    TZorOp Op;
    const TZorType* Type = nullptr;   // expressions: the value's type
    int Pos = 0;                      // offset in the preprocessed text
    int64_t I = 0;
    long double F = 0;
    TZorValue K;                      // KonstV: the constant (string, set, nil)
    const void* Ref = nullptr;
    const void* Ref2 = nullptr;       // PropGet: the setter binding, null for a read-only property
    TZorNode *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    std::vector<TZorNode*> List;
    bool Assignable = false;          // a variable, field or element (not a property)

    // Set by the back end.
    TZorEvalI EI = nullptr;
    TZorEvalF EF = nullptr;
    TZorEvalV EV = nullptr;
    TZorEvalRef ER = nullptr;
    TZorExecFn EX = nullptr;
};

struct TZorParamInfo {
    std::string Name;
    const TZorType* Type = nullptr;
    TZorParamMode Mode = TZorParamMode::Value;
    bool ByRef() const { return Mode == TZorParamMode::Var || Mode == TZorParamMode::Out; }
};

// A routine the macro declares (number 0 is the main program).
struct TZorRoutine {
    std::string Name;
    int Number = 0;
    int Pos = 0;
    std::vector<TZorParamInfo> Params;   // slots 0 .. n-1
    const TZorType* Result = nullptr;    // Void for procedures
    int ResultSlot = -1;
    int FrameSize = 0;
    std::vector<std::pair<int, const TZorType*>> Aggregates;  // locals made at entry
    TZorNode* Body = nullptr;
    bool Defined = false;
    bool Forward = false;
};

// A host routine, method, constructor or property accessor as a program calls it.
struct TZorNativeBinding {
    std::string Name;
    const TZorNativeFn* Fn = nullptr;
    std::vector<TZorParamInfo> Params;
    const TZorType* Result = nullptr;
    const TZorClass* Class = nullptr;    // constructors: the class to make
    bool Constructor = false;
};

// A checked program, ready for the back end.
struct TZorProgram {
    TZorTypeTable Types;
    std::vector<std::unique_ptr<TZorNode>> Nodes;
    std::vector<std::unique_ptr<TZorRoutine>> Routines;          // [0]: the main program
    std::vector<std::unique_ptr<TZorNativeBinding>> Natives;
    std::vector<const TZorType*> GlobalTypes;                    // one per global slot
    std::vector<std::pair<int, TZorNode*>> GlobalInits;          // initialised variables
    std::vector<std::pair<std::string, int>> HostVariables;      // registered name -> slot
    std::string Text;                                            // the preprocessed text
    TZorSourceMap Map;

    TZorNode* NewNode(TZorOp op, int pos, const TZorType* type = nullptr)
    {
        Nodes.push_back(std::make_unique<TZorNode>());
        TZorNode* n = Nodes.back().get();
        n->Op = op;
        n->Pos = pos;
        n->Type = type;
        return n;
    }
};
