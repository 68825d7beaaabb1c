#pragma once
// The values of grid cells: empty (null), a boolean, an integer, a real or
// a text, and the value types of the grid's columns.
#include <cstdint>
#include <string>
#include <variant>

enum class TGridValueType { String, Integer, Boolean, Float };

using TGridValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

inline bool IsNull(const TGridValue& v) { return std::holds_alternative<std::monostate>(v); }

// The value held as the given type; null stays null. Raises EConvertError
// for a text that is not of that type ("abc" as an integer).
TGridValue ConvertGridValue(const TGridValue& value, TGridValueType type);

// The value that an empty cell reads as: 0, false or an empty text (0 for a real).
TGridValue EmptyGridValue(TGridValueType type);

// The value as text: "" for null, "True"/"False", the integer, a real in its
// general form, a text unchanged.
std::string GridValueText(const TGridValue& value);

// The value as an integer; raises EConvertError for null and for a text
// that holds no integer.
int64_t GridValueToInt(const TGridValue& value);

// Order of grouped and sorted values: null first, numbers by value, texts
// and everything else by text ignoring letter case.
int CompareGridValues(const TGridValue& a, const TGridValue& b);
