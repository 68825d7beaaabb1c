// Run-time library: mathematics. Domain errors and overflows raise, as
// everywhere in the program; a NaN or infinity a macro passes in goes
// through without an error.
#include <cmath>
#include <memory>
#include <random>

#include "base/CheckedMath.h"
#include "zor/ZorEval.h"
#include "zor/ZorRtl.h"

namespace {

using TFn1 = long double (*)(long double);

// Adds the mathematical routines to the registry. One-argument functions come from a table and
// share a wrapper that computes in long double and passes the result, with its input, to the float
// check; the others are registered one by one with the checks they need. Functions with a limited
// domain let NaN through before the checked version sees it. The random routines share one
// generator, held by their lambdas. Checked hands over x twice because ZorCheckFloat takes two
// operands.
long double Checked(long double r, long double x)
{
    return ZorCheckFloat(r, x, x);
}

struct TMath1 {
    const char* Name;
    TFn1 Fn;
};

long double DegToRad(long double x) { return x * 3.14159265358979323846264338327950288L / 180; }
long double RadToDeg(long double x) { return x * 180 / 3.14159265358979323846264338327950288L; }
// Cuts toward zero and keeps the sign: -2.75 gives -0.75 here and -2 from IntPart.
long double Frac(long double x) { return x - std::trunc(x); }
long double IntPart(long double x) { return std::trunc(x); }
// NaN is returned before Ln can test its domain; zero and negative numbers are left to Ln.
long double LnChecked(long double x) { return std::isnan(x) ? x : Ln(x); }
// Takes the NaN and domain handling from LnChecked; 1000 gives about 6.9078 / 2.3026 = 3, subject
// to rounding.
long double Log10Checked(long double x) { return LnChecked(x) / std::log(10.0L); }
long double Log2Checked(long double x) { return LnChecked(x) / std::log(2.0L); }
long double SqrtChecked(long double x) { return std::isnan(x) ? x : Sqrt(x); }
long double ArcSinChecked(long double x) { return std::isnan(x) ? x : ArcSin(x); }
long double ArcCosChecked(long double x) { return std::isnan(x) ? x : ArcCos(x); }

// The lambdas select the long double overloads of the standard functions. They capture nothing,
// which lets them be stored as plain function pointers.
constexpr TMath1 Math1[] = {
    {"Sin", [](long double x) { return std::sin(x); }},
    {"Cos", [](long double x) { return std::cos(x); }},
    {"Tan", [](long double x) { return std::tan(x); }},
    {"ArcTan", [](long double x) { return std::atan(x); }},
    {"ArcSin", ArcSinChecked},
    {"ArcCos", ArcCosChecked},
    {"Sinh", [](long double x) { return std::sinh(x); }},
    {"Cosh", [](long double x) { return std::cosh(x); }},
    {"Tanh", [](long double x) { return std::tanh(x); }},
    {"Sqrt", SqrtChecked},
    {"Exp", [](long double x) { return std::exp(x); }},
    {"Ln", LnChecked},
    {"Log10", Log10Checked},
    {"Log2", Log2Checked},
    {"Frac", Frac},
    {"Int", IntPart},
    {"DegToRad", DegToRad},
    {"RadToDeg", RadToDeg},
};

}  // namespace

void ZorRegisterMath(TZorRegistry& r)
{
    for (const TMath1& m : Math1) {
        // The pointer is copied so that the lambda does not depend on the loop variable.
        const TFn1 fn = m.Fn;
        r.AddRoutine(std::string("function ") + m.Name + "(X: Extended): Extended;",
                     [fn](TZorCall& c) { c.ReturnFloat(Checked(fn(c.Float(0)), c.Float(0))); });
    }
    // The result stays between -Pi and Pi and cannot overflow, so it skips the float check. The
    // signs of both arguments choose the quadrant: (1, -1) gives about 2.356.
    r.AddRoutine("function ArcTan2(Y, X: Extended): Extended;",
                 [](TZorCall& c) { c.ReturnFloat(std::atan2(c.Float(0), c.Float(1))); });
    r.AddRoutine("function Hypot(X, Y: Extended): Extended;", [](TZorCall& c) {
        c.ReturnFloat(ZorCheckFloat(std::hypot(c.Float(0), c.Float(1)), c.Float(0), c.Float(1)));
    });
    r.AddRoutine("function Power(Base, Exponent: Extended): Extended;", [](TZorCall& c) {
        const long double b = c.Float(0), e = c.Float(1);
        // Caught before std::pow, which would return infinity, so that Power(0, -1) is reported as
        // a division by zero. Power(0, 0) passes and gives 1.
        if (b == 0 && e < 0) ZorThrow(TZorErrorCode::ZeroDivide);
        c.ReturnFloat(ZorCheckFloat(std::pow(b, e), b, e));
    });
    r.AddRoutine("function IntPower(Base: Extended; Exponent: Integer): Extended;", [](TZorCall& c) {
        const long double b = c.Float(0);
        // The exponent is a whole number, so a negative base is valid: -2 to the power 3 gives -8.
        const long double e = static_cast<long double>(c.Int(1));
        if (b == 0 && e < 0) ZorThrow(TZorErrorCode::ZeroDivide);
        c.ReturnFloat(ZorCheckFloat(std::pow(b, e), b, e));
    });
    r.AddRoutine("function LogN(Base, X: Extended): Extended;", [](TZorCall& c) {
        // The base is the first argument: LogN(2, 8) divides ln 8 by ln 2 and gives about 3. Base
        // 1 makes the divisor zero, which is left to Div.
        c.ReturnFloat(Div(LnChecked(c.Float(1)), LnChecked(c.Float(0))));
    });
    r.AddRoutine("function Pi: Extended;", [](TZorCall& c) { c.ReturnFloat(3.14159265358979323846264338327950288L); });
    auto toInt = [](long double v) {
        // The test is written as a negation so that NaN, which fails every comparison, raises as
        // well. Casting a value outside int64_t would be undefined.
        if (!(v >= -9.2233720368547758e18L && v < 9.2233720368547758e18L)) ZorThrow(TZorErrorCode::InvalidOp);
        return static_cast<int64_t>(v);
    };
    // Rounds first and tests the range afterwards; -1.5 gives -1 here and -2 from Floor.
    r.AddRoutine("function Ceil(X: Extended): Int64;", [toInt](TZorCall& c) { c.ReturnInt(toInt(std::ceil(c.Float(0)))); });
    r.AddRoutine("function Floor(X: Extended): Int64;", [toInt](TZorCall& c) { c.ReturnInt(toInt(std::floor(c.Float(0)))); });
    r.AddRoutine("function IsNaN(X: Extended): Boolean;", [](TZorCall& c) { c.ReturnBool(std::isnan(c.Float(0))); });
    r.AddRoutine("function IsInfinite(X: Extended): Boolean;", [](TZorCall& c) { c.ReturnBool(std::isinf(c.Float(0))); });
    // The generator belongs to the registry, so two engines do not share it.
    auto random = std::make_shared<std::mt19937_64>(5489u);
    // Until this is called the generator runs from its fixed seed, so each new registry yields the
    // same sequence.
    r.AddRoutine("procedure Randomize;", [random](TZorCall&) { random->seed(std::random_device{}()); });
    r.AddRoutine("function Random: Extended;", [random](TZorCall& c) {
        c.ReturnFloat(std::uniform_real_distribution<long double>(0, 1)(*random));
    });
    r.AddRoutine("function Random(Range: Integer): Integer;", [random](TZorCall& c) {
        const int64_t n = c.Int(0);
        // The range is excluded, so Random(6) gives 0 to 5. Zero or less returns 0 without drawing
        // a number, because the distribution needs an upper bound not below the lower one.
        c.ReturnInt(n <= 0 ? 0 : std::uniform_int_distribution<int64_t>(0, n - 1)(*random));
    });
    r.AddRoutine("function RandomRange(AFrom, ATo: Integer): Integer;", [random](TZorCall& c) {
        // The bounds may come in either order and the larger is excluded: (1, 7) and (7, 1) both
        // give 1 to 6. Equal bounds return that value, as b - 1 would fall below a.
        const int64_t a = std::min(c.Int(0), c.Int(1)), b = std::max(c.Int(0), c.Int(1));
        c.ReturnInt(a == b ? a : std::uniform_int_distribution<int64_t>(a, b - 1)(*random));
    });
}
