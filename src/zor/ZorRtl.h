#pragma once
// The SYSTEM run-time library of macros: maths, strings, conversions, dates
// and times, the constants NaN, Infinity and NegInfinity, and the standard
// classes (TObject, the Exception family, TStrings, TStringList, streams).
// Each part registers its routines by their declarations.
#include <string>

#include "zor/ZorHost.h"

void ZorRegisterSystem(TZorRegistry& registry);

void ZorRegisterMath(TZorRegistry& registry);
void ZorRegisterStrings(TZorRegistry& registry);
void ZorRegisterConvert(TZorRegistry& registry);
void ZorRegisterDateTime(TZorRegistry& registry);
void ZorRegisterClasses(TZorRegistry& registry);
void ZorRegisterStreams(TZorRegistry& registry);

// FloatToStr: 15 significant digits, the shorter of fixed and exponent form
// ("0.1", "1E20", "1.5E-7"), "NAN", "INF", "-INF".
std::string ZorFloatToStr(long double v);
// StrToFloat / StrToInt semantics: blanks around, "." as the decimal separator;
// false when the text is not a number.
bool ZorTextToFloat(const std::string& text, long double& value);
bool ZorTextToInt(const std::string& text, int64_t& value);
