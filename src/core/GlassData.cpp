/*
 * Holds catalog glass records, derives the d-line values and the glass code from the dispersion
 * formula, and finds glasses by name. CalcNdVd fills Nd and Vd, so GetGlassCode gives a code only
 * after that call or once both values were set directly. A lookup hands out an independent copy,
 * so changing it leaves the set untouched.
 */
#include "core/GlassData.h"

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/SameText.h"

TGLSDataObj::TGLSDataObj() : TDataClass("TGLSDataObj") { Clear(); }

void TGLSDataObj::Clear()
{
    Coeff = {};
    Catalog.clear();
    Name.clear();
    FormulaCode = 0;
    Nd = NF = NC = Vd = dPgF = 0;
    WLmin = WLmax = P = 0;
    D0 = D1 = D2 = E0 = E1 = LTK = 0;
    TCE = Temp = 0;
    Found = 0;
}

void TGLSDataObj::Assign(const TGLSDataObj& source)
{
    ID = source.ID;
    Coeff = source.Coeff;
    Catalog = source.Catalog;
    Name = source.Name;
    FormulaCode = source.FormulaCode;
    Nd = source.Nd;
    NF = source.NF;
    NC = source.NC;
    Vd = source.Vd;
    dPgF = source.dPgF;
    WLmin = source.WLmin;
    WLmax = source.WLmax;
    P = source.P;
    D0 = source.D0;
    D1 = source.D1;
    D2 = source.D2;
    E0 = source.E0;
    E1 = source.E1;
    LTK = source.LTK;
    TCE = source.TCE;
    Temp = source.Temp;
    Found = source.Found;
    Transmission = source.Transmission;
    LogAssigned();
}

double TGLSDataObj::GetCoeff(int i) const
{
    // The message has no blank after the class name.
    if (!Coeff.InRange(i)) throw Exception(std::string(ClassName()) + "GetCoeff: Index out of bounds " + std::to_string(i));
    return Coeff[i];
}

void TGLSDataObj::SetCoeff(int i, double x)
{
    // Checked here because the array itself only asserts its index, and a build with NDEBUG drops
    // that.
    if (!Coeff.InRange(i)) throw Exception(std::string(ClassName()) + " SetCoeff: Index out of bounds " + std::to_string(i));
    Coeff[i] = x;
}

// The three index calls stand outside the try, so a domain error of the formula reaches the
// caller, and the indices computed before it stay stored. An unknown formula code gives 1.0 for
// all three lines, so NF - NC is 0 and Vd keeps its old value.
void TGLSDataObj::CalcNdVd()
{
    Nd = IndexAt(LineD);
    NF = IndexAt(LineF);
    NC = IndexAt(LineC);
    try {
        Vd = Div(Nd - 1, NF - NC);
    } catch (const EMathError&) {
        ShowError("Check dispersion coefficients!");
    }
}

std::string TGLSDataObj::GetGlassCode() const
{
    if (Nd == 0 || Vd == 0 || Nd < 1 || Nd > 2) return "na";
    const std::string s1 = FormatReal(5, 3, RoundDecimals(3, Nd));  // "1.517"
    const std::string s2 = FormatReal(4, 1, RoundDecimals(1, Vd));  // "64.2"
    // Skips the leading digit of Nd and both decimal points: 517, 64 and 2 make 517642.
    return s1.substr(2, 3) + s2.substr(0, 2) + s2.substr(3, 1);
}

void TGlassObj::Clear()
{
    Catalogs.clear();
    TDataList::Clear();
}

void TGlassObj::Assign(const TGlassObj& source, bool clearFirst)
{
    if (clearFirst && &source == this) return;  // Clear would empty the source too
    if (clearFirst) Clear();
    AppendCopies(source);
    LogAssigned();
}

std::unique_ptr<TGLSDataObj> TGlassObj::FindByName(const std::string& name) const
{
    auto result = std::make_unique<TGLSDataObj>();
    for (int i = 0; i < Count(); ++i) {
        if (SameText(GetItem(i)->Name, name)) {
            result->Assign(*GetItem(i));
            // Set after Assign, which copies the stored glass's own Found.
            result->Found = 1;
            break;
        }
    }
    return result;
}
