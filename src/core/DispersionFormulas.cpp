// The ten dispersion formulas of the glass catalogs. L is the wavelength in
// micrometres, c the coefficients 1..8.
#include <cmath>
#include <iterator>

#include "base/CheckedMath.h"
#include "base/Messages.h"
#include "core/GlassData.h"

namespace {
using TCoeff = TOneBasedArray<double, 8>;

// L^e that raises instead of giving an infinity or a NaN.
double Power(double L, double e)
{
    // pow would turn zero to a negative power into infinity, so that case is raised as a zero
    // division first. Exponents of 0 and above go through: Power(0, 2) is 0.
    if (L == 0 && e < 0) throw EZeroDivide();
    return CheckFinite(std::pow(L, e));
}

// c_a L2 / (L2 - c_b): one Sellmeier term.
double Term(const TCoeff& c, int a, int b, double L2) { return Div(c[a] * L2, L2 - c[b]); }

double Schott(const TCoeff& c, double L)
{
    // The polynomial gives n squared, so the root is the index; c[7] and c[8] take no part.
    return Sqrt(c[1] + c[2] * Power(L, 2) + c[3] * Power(L, -2) + c[4] * Power(L, -4) + c[5] * Power(L, -6) +
                c[6] * Power(L, -8));
}

double Sellmeier1(const TCoeff& c, double L)
{
    const double L2 = L * L;
    return Sqrt(1 + Term(c, 1, 2, L2) + Term(c, 3, 4, L2) + Term(c, 5, 6, L2));
}

double Herzberger(const TCoeff& c, double L)
{
    const double L2 = L * L;
    // The pole lies at L2 = 0.028, near L = 0.167 micrometres. The sum below is n itself, as in
    // Conrady, so no root follows.
    const double K = Div(1.0, L2 - 0.028);
    return c[1] + c[2] * K + c[3] * K * K + c[4] * Power(L, 2) + c[5] * Power(L, 4) + c[6] * Power(L, 6);
}

double Sellmeier2(const TCoeff& c, double L)
{
    const double L2 = L * L;
    // c[4] and c[5] are squared here, while Term subtracts its second coefficient as it stands.
    // The last term has no L2 in its numerator.
    return Sqrt(c[1] + Div(c[2] * L2, L2 - c[4] * c[4]) + Div(c[3], L2 - c[5] * c[5]));
}

double Conrady(const TCoeff& c, double L) { return c[1] + Div(c[2], L) + Div(c[3], Power(L, 3.5)); }

double Sellmeier3(const TCoeff& c, double L)
{
    const double L2 = L * L;
    return Sqrt(1 + Term(c, 1, 2, L2) + Term(c, 3, 4, L2) + Term(c, 5, 6, L2) + Term(c, 7, 8, L2));
}

double Handbook1(const TCoeff& c, double L)
{
    const double L2 = L * L;
    return Sqrt(c[1] + Div(c[2], L2 - c[3]) - c[4] * L2);
}

double Handbook2(const TCoeff& c, double L)
{
    const double L2 = L * L;
    return Sqrt(c[1] + Term(c, 2, 3, L2) - c[4] * L2);
}

double Sellmeier4(const TCoeff& c, double L)
{
    const double L2 = L * L;
    return Sqrt(c[1] + Term(c, 2, 3, L2) + Term(c, 4, 5, L2));
}

// Hartmann form n = B + K / (l - l0), l in nanometres, through the three
// points (c1, c4), (c2, c5), (c3, c6).
double Cornu(const TCoeff& c, double L)
{
    // One zero among the six values is enough to give index 1.0 before any division.
    for (int i = 1; i <= 6; ++i)
        if (c[i] == 0) return 1.0;
    // a equals (c3 - l0) / (c2 - l0), which the next line solves for l0. The points (200, 1.6),
    // (300, 1.55), (500, 1.525) give a = 2, l0 = 100, D = -0.0075, B = 1.5 and K = 10. Three
    // points on a straight line make a 1 and the next divisor 0.
    const double a = Div((c[5] - c[4]) * (c[3] - c[1]), (c[6] - c[4]) * (c[2] - c[1]));
    const double l0 = Div(c[3] - a * c[2], 1 - a);
    const double D = Div(1.0, c[3] - l0) - Div(1.0, c[1] - l0);
    const double B = Div(Div(c[4], c[3] - l0) - Div(c[6], c[1] - l0), D);
    const double K = Div(c[6] - c[4], D);
    return Div(K, 1000 * L - l0) + B;
}

struct TFormula {
    const char* Name;
    double (*Index)(const TCoeff&, double);
};

// Entry k - 1 is formula code k.
constexpr TFormula Formulas[] = {
    {"Schott", Schott},         {"Sellmeier 1", Sellmeier1},    {"Herzberger", Herzberger},
    {"Sellmeier 2", Sellmeier2}, {"Conrady", Conrady},           {"Sellmeier 3", Sellmeier3},
    {"HB of Optics 1", Handbook1}, {"HB of Optics 2", Handbook2}, {"Sellmeier 4", Sellmeier4},
    {"Cornu", Cornu},
};

// Codes follow the table order, so an entry inserted in the middle would renumber those after it.
// A code outside the table gives nullptr, which both callers test.
const TFormula* FormulaOf(int32_t code)
{
    if (code < 1 || code > static_cast<int32_t>(std::size(Formulas))) return nullptr;
    return &Formulas[code - 1];
}
}  // namespace

double TGLSDataObj::IndexAt(double L) const
{
    const TFormula* formula = FormulaOf(FormulaCode);
    if (formula == nullptr) {
        // An unknown code is reported here, and the caller still gets a usable number;
        // GetFormulaName meets the same case silently.
        ShowError("Unknown dispersion formula code" + std::to_string(FormulaCode));
        return 1.0;
    }
    return formula->Index(Coeff, L);
}

std::string TGLSDataObj::GetFormulaName() const
{
    const TFormula* formula = FormulaOf(FormulaCode);
    return formula != nullptr ? formula->Name : "unknown";
}
