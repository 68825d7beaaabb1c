#pragma once
// Number masks of the dialogs and grids ("0.00;-0.00", "0.000", "#,##0.0",
// "0.00E+00", "Total #### Surfaces") and the decimal conversion that reads
// numbers back. Both are locale-free: "." is the decimal point and "," the
// thousands separator, whatever the desktop's language.
//
// A mask has up to three sections separated by ";": positive, negative and
// zero values. A value that rounds to zero at the decimals of the first
// section is a zero; an empty negative or zero section falls back to the
// first one, which then writes "-" in front of the first digit of a
// negative value. In a section:
//   0      a digit, "0" where the number has none
//   #      a digit, nothing where the number has none
//   .      the decimal point (the first one counts); left out when no
//          decimal digit follows it
//   ,      thousands separators in the integer part
//   E+ E- e+ e-   exponent form; up to four "0" after it give the least
//          number of exponent digits ("E-" writes a sign only when negative)
//   'x' "x"       literal text
// Every other character is written as it stands. The number is rounded to
// the section's digits after the point, ties away from zero, from its
// 15 significant digits (so 2.675 shows as 2.68, as typed). An empty mask or
// an empty first section gives the general form, as does a number with more
// than 18 integer digits in a fixed-point section.
#include <string>
#include <string_view>

std::string FormatFloat(std::string_view mask, long double value);

// The general form: at most 15 significant digits, no trailing zeros,
// exponent form ("1.5E-6", "1E20") below 0.00001 and from 1e15 on.
std::string FloatToStrGeneral(long double value);

// Strict decimal conversion: blanks in front, optional sign, digits with
// at most one ".", optional exponent, nothing behind. False for any other
// text and for numbers beyond the range of an extended real.
bool TextToFloat(std::string_view text, long double& value);
