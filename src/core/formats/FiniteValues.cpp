/*
 * Keeps infinities and NaN out of design files in both directions. A single visitor lists the
 * numbers concerned, and both the test and the replacement go through it, so a value added there
 * is covered by both. Readers have their design changed in place with log lines, while writers get
 * either the design itself or a corrected copy and leave the original as it was.
 */
#include "core/formats/FiniteValues.h"

#include <cctype>
#include <cmath>

#include "core/DsgDataObj.h"

namespace {

// The name of a value, put together only for a value that is not finite:
// "Surface 3: value 2 of the parameter 4 solve".
struct TValueName {
    const char* Item = nullptr;  // "Field", "Wavelength", "Surface" or none
    int Index = 0;
    const char* What = "";
    int Number = 0;               // of a parameter, 0 for none
    const char* Solve = nullptr;  // the solve the value belongs to

    // Without an Item there is no prefix, and the text starts with What, as for the values of the
    // design as a whole.
    std::string Text() const
    {
        std::string text = Item ? std::string(Item) + " " + std::to_string(Index) + ": " : std::string();
        std::string what = What;
        if (Number > 0) what += " " + std::to_string(Number);
        text += Solve ? what + " of the " + Solve + " solve" : what;
        return text;
    }
};

// Calls f(value, name) for every number of the design that a file holds.
template <class Design, class F>
void VisitFileValues(Design& d, F&& f)
{
    // Design is deduced as const or not, so the same list serves a callback that only looks and
    // one that writes through its reference. The name is passed as loose parts, which costs no
    // string for a finite value.
    f(d.ApertureValue, TValueName{nullptr, 0, "the aperture value"});
    f(d.EPD, TValueName{nullptr, 0, "the entrance pupil diameter"});
    f(d.FNumber, TValueName{nullptr, 0, "the F-number"});
    f(d.UnitFactor, TValueName{nullptr, 0, "the unit factor"});
    f(d.LensFocalLength, TValueName{nullptr, 0, "the catalog focal length"});
    f(d.LensDiameter, TValueName{nullptr, 0, "the catalog diameter"});
    for (int i = 0; i < d.Fields.Count(); ++i) {
        auto& fld = *d.Fields.GetItem(i);
        // Fields and wavelengths are named from 1, surfaces further down by their position from 0:
        // the first field is "Field 1", the first surface "Surface 0".
        f(fld.XField, TValueName{"Field", i + 1, "the x value"});
        f(fld.YField, TValueName{"Field", i + 1, "the y value"});
        f(fld.Weight, TValueName{"Field", i + 1, "the weight"});
    }
    for (int i = 0; i < d.Wavelengths.Count(); ++i) {
        auto& w = *d.Wavelengths.GetItem(i);
        f(w.Value, TValueName{"Wavelength", i + 1, "the value"});
        f(w.Weight, TValueName{"Wavelength", i + 1, "the weight"});
    }
    for (int i = 0; i < d.Surfaces.Count(); ++i) {
        auto& s = *d.Surfaces.GetItem(i);
        const auto value = [&](auto& v, const char* what, int number = 0) {
            f(v, TValueName{"Surface", i, what, number});
        };
        const auto solve = [&](auto& sv, const char* of, int number = 0) {
            f(sv.Prm1, TValueName{"Surface", i, "value 1", number, of});
            f(sv.Prm2, TValueName{"Surface", i, "value 2", number, of});
            f(sv.Prm3, TValueName{"Surface", i, "value 3", number, of});
        };
        value(s.Radius, "the radius");
        value(s.Thickness, "the thickness");
        value(s.Conic, "the conic");
        value(s.SemiDiameter, "the semi-diameter");
        value(s.ToroidRadius1, "the toroid's profile radius");
        value(s.ToroidRadius2, "the toroid's radius of rotation");
        // The parameters stand in elements 1 to 8; element 0 is not visited.
        for (int k = 1; k <= 8; ++k) value(s.Prm[k], "parameter", k);
        value(s.DecenterX, "the x decenter");
        value(s.DecenterY, "the y decenter");
        value(s.DecenterZ, "the z decenter");
        value(s.TiltX, "the x tilt");
        value(s.TiltY, "the y tilt");
        value(s.TiltZ, "the z tilt");
        value(s.AperPrm1, "aperture value 1");
        value(s.AperPrm2, "aperture value 2");
        value(s.AperPrm3, "the aperture's x offset");
        value(s.AperPrm4, "the aperture's y offset");
        solve(s.HeightSolve, "semi-diameter");
        solve(s.RadiusSolve, "radius");
        solve(s.ConicSolve, "conic");
        solve(s.ThicknessSolve, "thickness");
        solve(s.GlassSolve, "glass");
        for (int k = 1; k <= 8; ++k) solve(s.PrmSolve[k], "parameter", k);
        for (int k = 1; k <= 3; ++k) {
            solve(s.DecenterSolve[k], "decenter");
            solve(s.TiltSolve[k], "tilt");
        }
    }
}

}  // namespace

void RefuseNonFiniteValues(TDsgDataObj& d, std::vector<std::string>& log)
{
    // The value is taken by reference, so that setting it to 0 changes the design itself.
    VisitFileValues(d, [&log](double& v, const TValueName& name) {
        if (std::isfinite(v)) return;
        std::string text = name.Text() + " is not a finite number; 0 is used";
        // Names without an item begin in lower case: "the F-number ..." becomes "The F-number
        // ...". The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        log.push_back(text);
        v = 0;
    });
}

// The result refers either to d or to the object held by copy, so both have to outlive its use.
// When all values are finite, copy is left untouched.
const TDsgDataObj& WithFiniteValues(const TDsgDataObj& d, std::unique_ptr<TDsgDataObj>& copy)
{
    bool finite = true;
    VisitFileValues(d, [&finite](const double& v, const TValueName&) { finite = finite && std::isfinite(v); });
    if (finite) return d;
    copy = std::make_unique<TDsgDataObj>();
    copy->Assign(d);
    for (int i = 0; i < copy->Surfaces.Count(); ++i) {
        TSurfDataObj& s = *copy->Surfaces.GetItem(i);
        // Has to come before RefuseNonFiniteValues, which would turn an infinite thickness into 0
        // and so move the following surfaces. The sign is kept: minus infinity becomes
        // -InfiniteThickness. NaN is not infinite and goes on to become 0.
        if (std::isinf(s.Thickness)) s.Thickness = std::copysign(InfiniteThickness, s.Thickness);
    }
    // These lines are dropped: the caller of this function gets corrected values but no list of
    // them.
    std::vector<std::string> unused;
    RefuseNonFiniteValues(*copy, unused);
    return *copy;
}
