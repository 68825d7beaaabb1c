// The SYSTEM unit of macros: the constants and every part of the library.
#include <limits>

#include "zor/ZorRtl.h"

void ZorRegisterSystem(TZorRegistry& r)
{
    // NaN is the quiet NaN with the sign bit set (exponent all ones, the two
    // top mantissa bits set), as the extended real of the x87.
    TZorValue nan;
    nan.F = -std::numeric_limits<long double>::quiet_NaN();
    TZorValue inf;
    inf.F = std::numeric_limits<long double>::infinity();
    TZorValue neg;
    neg.F = -std::numeric_limits<long double>::infinity();
    r.AddConstant("NaN", "Extended", nan);
    r.AddConstant("Infinity", "Extended", inf);
    r.AddConstant("NegInfinity", "Extended", neg);
    ZorRegisterClasses(r);
    ZorRegisterConvert(r);
    ZorRegisterMath(r);
    ZorRegisterStrings(r);
    ZorRegisterDateTime(r);
}
