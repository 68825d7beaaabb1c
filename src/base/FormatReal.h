#pragma once
// The one number formatter of all reports, tables and files, and its
// companions. The texts must not depend on the locale or on how a compiler
// rounds: the decimal digits are the exact ones of the double.
#include <cstdint>
#include <string>
#include <string_view>

// x in fixed-point with `decimals` decimals, blank-padded in front to `width`
// (a longer text is never cut). Ties round away from zero; a negative value
// that rounds to zero keeps its "-". From 1e36 on, the exponent form with
// width - 8 significant digits (2..18). "Nan", "+Inf", "-Inf" for the rest.
std::string FormatReal(int width, int decimals, double x);

// Width 10, 2 decimals.
std::string FormatRealDefault(double x);

// Empty when blank is set, else the 23-character exponent form
// "-1.23456789012346E+0002" (a blank instead of "-" for x >= 0).
std::string FormatRealOrBlank(bool blank, double x);

// x rounded to 0..5 decimals, ties to even; other counts give x unchanged.
double RoundDecimals(int decimals, double x);

// Decimal text to a number: blanks, sign, digits, ".", digits, exponent.
// "." is the only separator. Text that is not a number gives the value of
// its leading number, or 0 when it has none; nothing is reported.
long double StrToReal(std::string_view text);
// The same number as the nearest double, rounded once from the decimal text
// (through the extended real it could land on a neighbour), so every double
// written in its shortest form reads back as itself.
double StrToDouble(std::string_view text);

// True when the whole text (blanks in front allowed) is a number that
// StrToReal converts, within the range of an extended real.
bool IsNumericVariant(std::string_view text);

// Display mask of grid number columns: 0 "0.0;-0.0", 1 "0.000;-0.000",
// every other kind "0.00;-0.00".
std::string GetFloatMask(uint8_t kind);
