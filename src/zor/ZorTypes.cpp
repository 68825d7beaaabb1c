/*
 * Builds the built-in types of the macro language and answers questions about types: their names,
 * whether two are the same, and whether one can be a set's base. The table owns each type it makes
 * and hands out plain pointers, so these are good only as long as the table lives. Names are
 * looked up in a separate list, where several names can share one type. Naming and comparing
 * recurse through element and parameter types.
 */
#include "zor/ZorTypes.h"

#include <limits>

#include "base/SameText.h"

TZorTypeTable::TZorTypeTable()
{
    // Made by New alone and so not entered in builtins_: Builtin cannot find this type by name,
    // nor Nil or the array of const.
    Void = New(TZorTypeKind::Void, "Void");
    Integer = Int("Integer", 32, false);
    // An alias is the same pointer, so both names pass the identity test of ZorSameType.
    Alias("LONGINT", Integer);
    Cardinal = Int("Cardinal", 32, true);
    Alias("LONGWORD", Cardinal);
    Alias("DWORD", Cardinal);
    Int64 = Int("Int64", 64, false);
    Byte = Int("Byte", 8, true);
    Word = Int("Word", 16, true);
    ShortInt = Int("ShortInt", 8, false);
    SmallInt = Int("SmallInt", 16, false);
    // High is set through a pointer that can still write, before the type is published as const.
    TZorType* b = New(TZorTypeKind::Boolean, "Boolean");
    b->High = 1;
    Boolean = b;
    builtins_.emplace_back("BOOLEAN", Boolean);
    TZorType* c = New(TZorTypeKind::Char, "Char");
    c->High = 255;
    Char = c;
    builtins_.emplace_back("CHAR", Char);
    Alias("ANSICHAR", Char);
    Alias("WIDECHAR", Char);
    String = New(TZorTypeKind::String, "String");
    builtins_.emplace_back("STRING", String);
    Alias("ANSISTRING", String);
    Alias("WIDESTRING", String);
    Alias("UNICODESTRING", String);
    Alias("SHORTSTRING", String);
    Single = Flt("Single", TZorFloatKind::Single);
    Double = Flt("Double", TZorFloatKind::Double);
    Alias("REAL", Double);
    Extended = Flt("Extended", TZorFloatKind::Extended);
    Currency = Flt("Currency", TZorFloatKind::Currency);
    Variant = New(TZorTypeKind::Variant, "Variant");
    builtins_.emplace_back("VARIANT", Variant);
    Nil = New(TZorTypeKind::Nil, "nil");
    TZorType* ca = New(TZorTypeKind::OpenArray, "array of const");
    // No element type marks the array of const. ZorSameType then matches it only with itself.
    ca->Elem = nullptr;
    ConstArray = ca;
}

TZorType* TZorTypeTable::New(TZorTypeKind kind, std::string name)
{
    // Each type has its own heap block, so pointers given out earlier stay good when types_ grows.
    types_.push_back(std::make_unique<TZorType>());
    TZorType* t = types_.back().get();
    t->Kind = kind;
    t->Name = std::move(name);
    return t;
}

const TZorType* TZorTypeTable::Int(const char* name, uint8_t bits, bool isUnsigned)
{
    TZorType* t = New(TZorTypeKind::Integer, name);
    t->Bits = bits;
    t->Unsigned = isUnsigned;
    // 64 bits are handled apart, because the shifts below would overflow int64_t.
    if (bits == 64) {
        t->Low = std::numeric_limits<int64_t>::min();
        t->High = std::numeric_limits<int64_t>::max();
    } else if (isUnsigned) {
        t->High = (int64_t{1} << bits) - 1;
    } else {
        t->Low = -(int64_t{1} << (bits - 1));
        t->High = (int64_t{1} << (bits - 1)) - 1;
    }
    builtins_.emplace_back(UpperCase(name), t);
    return t;
}

const TZorType* TZorTypeTable::Flt(const char* name, TZorFloatKind kind)
{
    TZorType* t = New(TZorTypeKind::Float, name);
    t->FloatKind = kind;
    builtins_.emplace_back(UpperCase(name), t);
    return t;
}

void TZorTypeTable::Alias(const char* name, const TZorType* type)
{
    builtins_.emplace_back(name, type);
}

// The stored names are upper case and the comparison is exact, so the caller must convert the name
// first. An unknown name gives null.
const TZorType* TZorTypeTable::Builtin(const std::string& upperName) const
{
    for (const auto& [name, type] : builtins_)
        if (name == upperName) return type;
    return nullptr;
}

std::string ZorTypeName(const TZorType* t)
{
    if (!t) return "?";
    // A declared name wins; the descriptions below are for types written in place, so an integer
    // type without a name shows as its range.
    if (!t->Name.empty()) return t->Name;
    switch (t->Kind) {
    case TZorTypeKind::Array: return "array[" + std::to_string(t->Low) + ".." + std::to_string(t->High) + "] of " + ZorTypeName(t->Elem);
    case TZorTypeKind::DynArray:
    case TZorTypeKind::OpenArray: return "array of " + ZorTypeName(t->Elem);
    case TZorTypeKind::Set: return "set of " + ZorTypeName(t->Elem);
    case TZorTypeKind::Record: return "record";
    case TZorTypeKind::Enum: return "enumeration";
    case TZorTypeKind::Integer: return "subrange " + std::to_string(t->Low) + ".." + std::to_string(t->High);
    case TZorTypeKind::String: return "String[" + std::to_string(t->MaxLength) + "]";
    // Event types go to ZorSignatureText, which comes back here for each parameter type.
    case TZorTypeKind::Event: return ZorSignatureText(t);
    default: return "?";
    }
}

// Compares by structure only for the kinds listed; other kinds, such as records and fixed arrays,
// match only as the same object.
bool ZorSameType(const TZorType* a, const TZorType* b)
{
    if (a == b) return true;
    if (!a || !b || a->Kind != b->Kind) return false;
    switch (a->Kind) {
    case TZorTypeKind::DynArray:
    case TZorTypeKind::OpenArray: return a->Elem && b->Elem && ZorSameType(a->Elem, b->Elem);
    // Ranges do not matter for sets of the same kind of base, so a set of 1..10 matches a set of
    // Byte. Enumerations must be the same type, as their values mean different things.
    case TZorTypeKind::Set: return ZorSameType(a->Elem, b->Elem) || (a->Elem->Kind == b->Elem->Kind && a->Elem->Kind != TZorTypeKind::Enum);
    // The length limit is ignored, so String[10] is the same type as String.
    case TZorTypeKind::String: return true;
    case TZorTypeKind::Event: {
        // Elem is the result type and null for a procedure. Two procedures pass by identity, while
        // a procedure and a function differ. Parameter names are not compared, only modes and
        // types.
        if (a->Params.size() != b->Params.size() || !ZorSameType(a->Elem, b->Elem)) return false;
        for (size_t i = 0; i < a->Params.size(); ++i)
            if (a->Params[i].Mode != b->Params[i].Mode || !ZorSameType(a->Params[i].Type, b->Params[i].Type)) return false;
        return true;
    }
    default: return false;
    }
}

std::string ZorSignatureText(const TZorType* event)
{
    std::string out = event->Elem ? "function" : "procedure";
    for (size_t i = 0; i < event->Params.size(); ++i) {
        const TZorSigParam& p = event->Params[i];
        // The bracket opens with the first parameter, so an event without any has no brackets. A
        // full one reads "function(A: Integer; var B: String): Boolean".
        out += i ? "; " : "(";
        if (p.Mode == TZorParamMode::Var) out += "var ";
        if (p.Mode == TZorParamMode::Const) out += "const ";
        if (p.Mode == TZorParamMode::Out) out += "out ";
        out += p.Name + ": " + ZorTypeName(p.Type);
    }
    if (!event->Params.empty()) out += ")";
    if (event->Elem) out += ": " + ZorTypeName(event->Elem);
    return out;
}

bool ZorFitsSet(const TZorType* t)
{
    // Set members must lie in 0..255. ShortInt fails by its low bound of -128 and Word by its high
    // bound of 65535; null gives false.
    return t && t->IsOrdinal() && t->Low >= 0 && t->High <= 255;
}
