#pragma once
// The types of the macro language. A program owns its types in a
// TZorTypeTable; the checked tree and the run time point into it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TZorClass;

enum class TZorTypeKind : uint8_t {
    Void,       // the "result" of a procedure
    Integer,    // every integer kind, subranges and Int64 (Bits, Unsigned, Low, High)
    Float,      // Single, Double, Extended, Currency
    Boolean,
    Char,
    Enum,
    String,
    Set,        // set of an ordinal with values 0..255
    Array,      // static: Low..High of IndexType
    DynArray,
    OpenArray,  // "array of T" parameter; Elem null: "array of const"
    Record,
    Variant,
    Class,
    Nil,        // the type of nil
    Event,      // a procedure of the macro as a control's event (Params; Elem: a function's result)
};

enum class TZorFloatKind : uint8_t { Single, Double, Extended, Currency };

struct TZorFieldInfo {
    std::string Name;
    const struct TZorType* Type;
};

enum class TZorParamMode : uint8_t { Value, Var, Const, Out };

struct TZorSigParam {
    std::string Name;
    const struct TZorType* Type;
    TZorParamMode Mode;
};

struct TZorType {
    TZorTypeKind Kind = TZorTypeKind::Void;
    std::string Name;
    int64_t Low = 0, High = 0;             // ordinals; array index bounds
    uint8_t Bits = 0;                      // integers: storage bits (8, 16, 32, 64)
    bool Unsigned = false;
    TZorFloatKind FloatKind = TZorFloatKind::Extended;
    const TZorType* Elem = nullptr;        // Set, Array, DynArray, OpenArray
    const TZorType* IndexType = nullptr;   // Array
    std::vector<TZorFieldInfo> Fields;     // Record
    std::vector<TZorSigParam> Params;      // Event
    std::vector<std::string> EnumNames;    // Enum
    const TZorClass* Class = nullptr;      // Class
    int MaxLength = 0;                     // String[n]: n; 0 for String

    bool IsOrdinal() const
    {
        return Kind == TZorTypeKind::Integer || Kind == TZorTypeKind::Boolean || Kind == TZorTypeKind::Char ||
               Kind == TZorTypeKind::Enum;
    }
    bool IsNumeric() const { return Kind == TZorTypeKind::Integer || Kind == TZorTypeKind::Float; }
    bool IsInt64() const { return Kind == TZorTypeKind::Integer && Bits == 64; }
    // Held by the run time as a heap value copied by value (records, static arrays).
    bool IsValueAggregate() const { return Kind == TZorTypeKind::Record || Kind == TZorTypeKind::Array; }
    int64_t Count() const { return High - Low + 1; }  // Array elements
};

// The built-in types every program has, and the types it declares.
class TZorTypeTable {
public:
    TZorTypeTable();

    TZorType* New(TZorTypeKind kind, std::string name = {});

    // Built-in types by name (Integer, Byte, ..., String, Variant); nullptr if none.
    const TZorType* Builtin(const std::string& upperName) const;

    const TZorType *Void, *Integer, *Int64, *Cardinal, *Byte, *Word, *ShortInt, *SmallInt, *Boolean, *Char,
        *String, *Single, *Double, *Extended, *Currency, *Variant, *Nil, *ConstArray;

    const std::vector<std::pair<std::string, const TZorType*>>& Builtins() const { return builtins_; }

private:
    const TZorType* Int(const char* name, uint8_t bits, bool isUnsigned);
    const TZorType* Flt(const char* name, TZorFloatKind kind);
    void Alias(const char* name, const TZorType* type);

    std::vector<std::unique_ptr<TZorType>> types_;
    std::vector<std::pair<std::string, const TZorType*>> builtins_;
};

// "Integer", "array of String", "record", ... for messages.
std::string ZorTypeName(const TZorType* type);

// Same type, or structurally equal where Pascal allows it (array of T;
// events of the same parameter list).
bool ZorSameType(const TZorType* a, const TZorType* b);

// "procedure(Sender: TObject; var Key: Char)" of an event type.
std::string ZorSignatureText(const TZorType* event);

// The set of ordinals a set type may hold: a base type with values 0..255.
bool ZorFitsSet(const TZorType* ordinal);
