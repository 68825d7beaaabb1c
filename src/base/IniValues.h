#pragma once
// The text forms of the setting types in VIRON.INI. Writers give the one
// form each type is written in; readers accept what the file may hold and
// raise EConvertError with the conversion message otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Keys and colour names are compared without regard to (ASCII) letter case.
#include "base/SameText.h"

// Boolean: written "-1" / "0"; read as any number (non-zero is true) or
// "True" / "False" in any letter case.
std::string BoolToIniText(bool value);
bool IniTextToBool(std::string_view text);

// Integer (and Byte, which keeps the low 8 bits): decimal when written; read
// with leading blanks, an optional sign, decimal digits or hexadecimal digits
// after "$" or "0x", within 32 bits.
std::string IntToIniText(int64_t value);
int32_t IniTextToInt(std::string_view text);

// Single: " 2.00000000000000E+0002" (23 characters, 15 significant digits,
// four exponent digits, "." whatever the locale). Read: leading blanks, sign,
// digits, ".", digits, exponent, rounded to the nearest Single; empty text is
// 0. Text that is not such a number in full raises EConvertError.
std::string SingleToIniText(float value);
float IniTextToSingle(std::string_view text);

// Colour 0x00BBGGRR or system colour 0xFF0000nn: its colour name when it has
// one, else "$" and eight upper-case hexadecimal digits. Read: a colour name
// in any letter case, else an integer as above.
std::string ColourToIniText(uint32_t value);
uint32_t IniTextToColour(std::string_view text);

// The colour names of the file ("clBlue" ...): value of a name in any
// letter case, and the name of a value.
std::optional<uint32_t> ColourFromName(std::string_view name);
std::optional<std::string> ColourName(uint32_t value);
