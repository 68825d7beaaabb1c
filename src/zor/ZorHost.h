#pragma once
// What a host (the console, tests) gives macros: routines, classes with
// methods and properties, and variables. Each is declared by the text a
// macro programmer would write ("procedure WriteLn(s: String);"), which the
// compiler reads against each program's types, and is run by a C++ callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zor/ZorError.h"
#include "zor/ZorValue.h"

struct TZorClass;

// An instance of a host class. Free lets the object go of what it holds
// (Destroy); a freed object stays in memory until the last reference goes,
// and any later use of it is a run-time error instead of a crash.
class TZorObject : public TZorHeap {
public:
    explicit TZorObject(const TZorClass* cls) : Class(cls) {}
    const TZorClass* Class;
    bool Freed = false;
    virtual void Destroy() {}
};

// An exception object: Exception and its descendants.
class TZorExceptionObj : public TZorObject {
public:
    TZorExceptionObj(const TZorClass* cls, std::string message) : TZorObject(cls), Message(std::move(message)) {}
    std::string Message;
};

// The arguments, the result and Self of one call of a host routine.
class TZorCall {
public:
    TZorCall(TZorValue* const* args, int count, TZorValue& result, TZorObject* self, const TZorClass* cls)
        : Self(self), Class(cls), args_(args), count_(count), result_(result) {}

    int Count() const { return count_; }
    // The argument cell; for a var parameter, the variable itself.
    TZorValue& Arg(int i) const { return *args_[i]; }
    int64_t Int(int i) const { return args_[i]->I; }
    long double Float(int i) const { return args_[i]->F; }
    bool Bool(int i) const { return args_[i]->I != 0; }
    char Char(int i) const { return static_cast<char>(args_[i]->I); }
    const std::string& Str(int i) const { return ZorStr(*args_[i]); }
    // The object argument (nullptr for nil); a freed one is an error.
    TZorObject* Obj(int i) const;

    void ReturnInt(int64_t v) { result_.I = v; }
    void ReturnFloat(long double v) { result_.F = v; }
    void ReturnBool(bool v) { result_.I = v ? 1 : 0; }
    void ReturnStr(std::string s) { ZorSetStr(result_, std::move(s)); }
    void ReturnObj(TZorPtr<TZorObject> o) { result_.P = TZorPtr<TZorHeap>(o.get()); }
    TZorValue& Result() { return result_; }

    TZorObject* const Self;    // methods and properties; nullptr for routines
    const TZorClass* const Class;  // constructors: the class named in the call

private:
    TZorValue* const* args_;
    int count_;
    TZorValue& result_;
};

using TZorNativeFn = std::function<void(TZorCall&)>;

struct TZorMethodDef {
    std::string Decl;   // "function IndexOf(const S: String): Integer"; "constructor Create"
    TZorNativeFn Fn;
};

struct TZorPropertyDef {
    std::string Name;
    std::string Type;         // type name as a macro writes it
    std::string IndexParams;  // "Index: Integer" for an indexed property, else empty
    TZorNativeFn Get;         // Self, the index arguments; returns the value
    TZorNativeFn Set;         // Self, the index arguments, the value last; null: read-only
    bool Default = false;     // obj[i] stands for obj.Name[i]
};

struct TZorClass {
    std::string Name;
    const TZorClass* Parent = nullptr;
    std::vector<TZorMethodDef> Methods;
    std::vector<TZorPropertyDef> Properties;

    bool InheritsFrom(const TZorClass* other) const;
    // Searched up the ancestors; names without letter case.
    const TZorMethodDef* FindMethod(const std::string& name) const;
    const TZorPropertyDef* FindProperty(const std::string& name) const;
    const TZorPropertyDef* DefaultProperty() const;
};

struct TZorRoutineDef {
    std::string Decl;  // "procedure WriteLn(s: String);"
    TZorNativeFn Fn;
};

// A variable the host binds to one of its objects before each run.
struct TZorVariableDef {
    std::string Name;
    std::string Type;  // a registered class
};

// An event type: the parameter list of the procedures that handle it
// ("Sender: TObject; var Key: Char").
struct TZorEventTypeDef {
    std::string Name;
    std::string Params;
};

struct TZorConstantDef {
    std::string Name;
    std::string Type;  // "Extended", "Integer", "String", "Boolean"
    TZorValue Value;
};

// Everything registered, for every compile of an engine.
class TZorRegistry {
public:
    // A class and its ancestor (registered before it; empty for a root).
    TZorClass& AddClass(const std::string& name, const std::string& parent = {});
    const TZorClass* FindClass(const std::string& name) const;
    // A registered class, to give it members.
    TZorClass& Class(const std::string& name);
    void AddRoutine(std::string decl, TZorNativeFn fn) { Routines.push_back({std::move(decl), std::move(fn)}); }
    void AddVariable(std::string name, std::string type) { Variables.push_back({std::move(name), std::move(type)}); }
    // A type as a macro declares it: "TFloatFormat = (ffGeneral, ffFixed)".
    void AddType(std::string decl) { Types.push_back(std::move(decl)); }
    void AddEventType(std::string name, std::string params) { EventTypes.push_back({std::move(name), std::move(params)}); }
    void AddConstant(std::string name, std::string type, TZorValue value)
    {
        Constants.push_back({std::move(name), std::move(type), std::move(value)});
    }
    void AddIntConstant(std::string name, int64_t value)
    {
        TZorValue v;
        v.I = value;
        AddConstant(std::move(name), "Integer", v);
    }

    std::vector<std::unique_ptr<TZorClass>> Classes;
    std::vector<std::string> Types;
    std::vector<TZorEventTypeDef> EventTypes;  // after Types: their parameters may use them
    std::vector<TZorRoutineDef> Routines;  // several of one name: chosen by their number of parameters
    std::vector<TZorVariableDef> Variables;
    std::vector<TZorConstantDef> Constants;
};
