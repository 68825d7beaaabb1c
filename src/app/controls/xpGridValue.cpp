/*
 * Converts, prints and orders cell values held in one variant. Conversion to a number or boolean
 * takes texts through strict parsers and other values through NumberOf, and failures raise
 * EConvertError quoting the original value. Sorting, grouping and filtering in the grid view rest
 * on CompareGridValues, so a change to its idea of equality changes which records share a group or
 * pass a filter.
 */
#include "app/controls/xpGridValue.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "app/controls/NumberMask.h"
#include "base/Exceptions.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"

namespace {

[[noreturn]] void CannotConvert(const TGridValue& value, const char* type)
{
    throw EConvertError("Could not convert \"" + GridValueText(value) + "\" into type (" + type + ")");
}

int64_t TextToInt(const std::string& text, const TGridValue& original)
{
    const std::string t = Trim(text);
    int64_t n = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole trimmed text must be read: " 42 " gives 42, while "12a", "1.5", an empty text and
    // a number beyond 64 bits raise.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) CannotConvert(original, "Integer");
    return n;
}

double TextToReal(const std::string& text, const TGridValue& original)
{
    long double v = 0;
    // Tested after narrowing, since a long double can be too large for a double.
    if (!TextToFloat(text, v) || !std::isfinite(static_cast<double>(v))) CannotConvert(original, "Double");
    return static_cast<double>(v);
}

bool TextToBoolean(const std::string& text, const TGridValue& original)
{
    const std::string t = Trim(text);
    if (SameText(t, "True")) return true;
    if (SameText(t, "False")) return false;
    long double v = 0;
    // Numbers count as well as the two words: "0" is false and "2" is true.
    if (TextToFloat(t, v)) return v != 0;
    CannotConvert(original, "Boolean");
}

bool IsNumber(const TGridValue& v)
{
    return std::holds_alternative<bool>(v) || std::holds_alternative<int64_t>(v) ||
           std::holds_alternative<double>(v);
}

double NumberOf(const TGridValue& v)
{
    if (const bool* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (const int64_t* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    return std::get<double>(v);
}

}  // namespace

TGridValue ConvertGridValue(const TGridValue& value, TGridValueType type)
{
    if (IsNull(value)) return value;
    switch (type) {
    case TGridValueType::String: return GridValueText(value);
    case TGridValueType::Integer:
        if (const std::string* s = std::get_if<std::string>(&value)) return TextToInt(*s, value);
        if (const double* d = std::get_if<double>(&value)) {
            // Stays just below the int64_t limit of about 9.22e18, beyond which the cast is
            // undefined.
            if (!std::isfinite(*d) || std::fabs(*d) > 9.2e18) CannotConvert(value, "Integer");
            // Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5
            // gives 4.
            return static_cast<int64_t>(std::nearbyint(*d));
        }
        return static_cast<int64_t>(NumberOf(value));
    case TGridValueType::Boolean:
        if (const std::string* s = std::get_if<std::string>(&value)) return TextToBoolean(*s, value);
        return NumberOf(value) != 0;
    case TGridValueType::Float:
        if (const std::string* s = std::get_if<std::string>(&value)) return TextToReal(*s, value);
        return NumberOf(value);
    }
    return value;
}

TGridValue EmptyGridValue(TGridValueType type)
{
    switch (type) {
    case TGridValueType::Integer: return int64_t{0};
    case TGridValueType::Boolean: return false;
    case TGridValueType::Float: return 0.0;
    case TGridValueType::String: break;
    }
    return std::string();
}

std::string GridValueText(const TGridValue& value)
{
    if (IsNull(value)) return {};
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value)) return FloatToStrGeneral(*d);
    return std::get<std::string>(value);
}

int64_t GridValueToInt(const TGridValue& value)
{
    // Null is caught first, because ConvertGridValue returns it unchanged and std::get would then
    // throw a different exception.
    if (IsNull(value)) throw EConvertError("Could not convert variant of type (Null) into type (Integer)");
    return std::get<int64_t>(ConvertGridValue(value, TGridValueType::Integer));
}

int CompareGridValues(const TGridValue& a, const TGridValue& b)
{
    if (IsNull(a) || IsNull(b)) return IsNull(a) == IsNull(b) ? 0 : (IsNull(a) ? -1 : 1);
    // A boolean counts as 0 or 1 here, so true equals 1. A number against a text is compared as
    // text, where "10" comes before 9.
    if (IsNumber(a) && IsNumber(b)) {
        const double x = NumberOf(a), y = NumberOf(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = UpperCase(GridValueText(a)).compare(UpperCase(GridValueText(b)));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
