#pragma once
// Field-by-field comparison of a design with the same design saved in a
// format and opened again: each format carries some of the design's items,
// at the precision its number forms give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignReader.h"

// What a format carries, and how precisely. A tolerance is absolute; 0
// means the value comes back as the nearest double (up to the rounding of a
// unit conversion or an inverted curvature).
struct TFormatCarries {
    const char* Name;
    double Length = 0;     // radii, thicknesses, decenters
    double Semi = 0;       // semi-diameters
    double Conic = 0;
    double Aperture = 0;   // aperture parameters
    double Weight = 0;     // field and wavelength weights
    bool AllFields = true;       // else only the largest Y field value
    bool FieldType = true;
    bool ApertureKind = true;    // else the entrance pupil diameter
    bool SurfaceTypes = true;    // else spheres and even aspheres only
    bool CoordinateBreaks = true;
    bool AxialDecenter = true;   // else the break's z shift lengthens the distance in front of it
    int FirstParameter = 1, LastParameter = 8;  // of an even asphere
    bool Apertures = true;
    bool FloatingAperture = true;  // else a floating aperture comes back as none (the same rays pass)
    bool Title = true, Notes = true, Designer = true, Description = true, Comments = true;
    bool Colours = true;     // of surfaces, fields and wavelengths
    bool Solves = true;         // every solve
    bool VariableMarks = true;  // without the solves, the Variable marks of radius, conic and thickness
    bool UsedFlags = true;
    bool Catalogs = true;
    bool LensUnit = true;          // else lengths in millimetres
    bool ModelGlassData = true;    // else a model glass by its name, Nd of 5 decimals
    bool DoubleQuotes = true;      // else a " in a text comes back as '
    bool OneLineTexts = false;     // texts on one line: line breaks become blanks, the ends trimmed
    bool SemiWithAperture = true;  // else a hard aperture's outer value is the semi-diameter
};

// A text as a format gives it back.
inline std::string CarriedText(const std::string& text, const TFormatCarries& c)
{
    std::string out = c.OneLineTexts ? Trim(OneLineText(text)) : text;
    if (!c.DoubleQuotes) std::replace(out.begin(), out.end(), '"', '\'');
    return out;
}

inline bool SameReal(double a, double b, double tolerance)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return a == b || std::fabs(a - b) <= tolerance + 1e-13 * scale;
}

#define EXPECT_SAME_REAL(a, b, tol) EXPECT_PRED3(SameReal, a, b, tol)

// A model glass is named by its index; formats write the name in forms of
// their own and keep the index.
inline bool SameGlass(const TSurfDataObj& a, const TSurfDataObj& b, bool modelGlassData)
{
    if (IsNumericVariant(a.Glass) && IsNumericVariant(b.Glass)) {
        if (!modelGlassData) return SameReal(StrToDouble(a.Glass), StrToDouble(b.Glass), 5e-6);
        const double na = a.GlassSolve.Prm1 != 0 ? a.GlassSolve.Prm1 : StrToDouble(a.Glass);
        const double nb = b.GlassSolve.Prm1 != 0 ? b.GlassSolve.Prm1 : StrToDouble(b.Glass);
        return SameReal(na, nb, 1e-12) && SameReal(a.GlassSolve.Prm2, b.GlassSolve.Prm2, 1e-12);
    }
    return SameText(a.Glass, b.Glass);
}

// Field angles and image heights put the object at infinity when its
// distance is 0 as well as from 1e10 on.
inline double ObjectDistance(const TDsgDataObj& d)
{
    const double t = d.Surfaces.Count() > 0 ? d.Surfaces.GetItem(0)->Thickness : 0;
    return t >= InfiniteThickness || (t == 0 && d.FieldType != fieldObjectHeight) ? InfiniteThickness : t;
}

inline void ExpectSameSolve(const TSolveObj& a, const TSolveObj& b, const std::string& what)
{
    EXPECT_EQ(a.SolveType, b.SolveType) << what;
    if (a.SolveType == 0) return;
    EXPECT_SAME_REAL(a.Prm1, b.Prm1, 5e-9) << what;
    EXPECT_SAME_REAL(a.Prm2, b.Prm2, 5e-9) << what;
    EXPECT_SAME_REAL(a.Prm3, b.Prm3, 5e-9) << what;
}

inline void ExpectSameSurface(const TDsgDataObj& da, const TDsgDataObj& db, int i, const TFormatCarries& c)
{
    const TSurfDataObj& a = *da.Surfaces.GetItem(i);
    const TSurfDataObj& b = *db.Surfaces.GetItem(i);
    SCOPED_TRACE("surface " + std::to_string(i));
    const bool typeCarried = c.SurfaceTypes || a.SurfaceType <= surfEvenAsphere;
    if (!c.CoordinateBreaks && a.SurfaceType == surfCoordBreak) return;  // written as a plane
    EXPECT_EQ(b.SurfaceType, typeCarried ? a.SurfaceType : surfStandard);
    EXPECT_EQ(b.Stop, a.Stop);
    EXPECT_TRUE(SameGlass(a, b, c.ModelGlassData)) << a.Glass << " / " << b.Glass;
    EXPECT_SAME_REAL(b.Radius, a.Radius, c.Length);
    EXPECT_SAME_REAL(b.Conic, a.Conic, c.Conic);
    // A coordinate break's axial shift may come back in the distance in front of it.
    const auto distance = [&](const TDsgDataObj& d, int k) {
        if (k == 0) return ObjectDistance(d);
        double t = d.Surfaces.GetItem(k)->Thickness;
        if (t >= InfiniteThickness) return InfiniteThickness;
        const bool next = k + 1 < d.Surfaces.Count() && d.Surfaces.GetItem(k + 1)->SurfaceType == surfCoordBreak;
        if (!c.AxialDecenter && next) t += d.Surfaces.GetItem(k + 1)->DecenterZ;
        return t;
    };
    EXPECT_SAME_REAL(distance(db, i), distance(da, i), c.Length);
    const bool hardAperture = a.ApertureType > aperFloating;
    EXPECT_SAME_REAL(b.SemiDiameter, c.SemiWithAperture || !hardAperture ? a.SemiDiameter : a.AperPrm2, c.Semi);
    if (typeCarried && a.SurfaceType != surfCoordBreak && a.SurfaceType != surfStandard)
        for (int k = 1; k <= 8; ++k) {
            const bool carried = a.SurfaceType != surfEvenAsphere || (k >= c.FirstParameter && k <= c.LastParameter);
            EXPECT_SAME_REAL(b.Prm[k], carried ? a.Prm[k] : 0.0, 0.0) << "parameter " << k;
        }
    if (a.SurfaceType == surfCoordBreak) {
        EXPECT_SAME_REAL(b.DecenterX, a.DecenterX, c.Length);
        EXPECT_SAME_REAL(b.DecenterY, a.DecenterY, c.Length);
        EXPECT_SAME_REAL(b.DecenterZ, c.AxialDecenter ? a.DecenterZ : 0.0, c.Length);
        EXPECT_SAME_REAL(b.TiltX, a.TiltX, c.Length);
        EXPECT_SAME_REAL(b.TiltY, a.TiltY, c.Length);
        EXPECT_SAME_REAL(b.TiltZ, a.TiltZ, c.Length);
    }
    if (c.Apertures && !c.FloatingAperture && a.ApertureType == aperFloating) {
        EXPECT_TRUE(b.ApertureType == aperNone || b.ApertureType == aperFloating);
    } else if (c.Apertures) {
        EXPECT_EQ(b.ApertureType, a.ApertureType);
        EXPECT_SAME_REAL(b.AperPrm1, a.AperPrm1, c.Aperture);
        EXPECT_SAME_REAL(b.AperPrm2, a.AperPrm2, c.Aperture);
        EXPECT_SAME_REAL(b.AperPrm3, a.AperPrm3, c.Aperture);
        EXPECT_SAME_REAL(b.AperPrm4, a.AperPrm4, c.Aperture);
        EXPECT_EQ(b.UserAperture, a.UserAperture);
    }
    if (c.Comments) {
        EXPECT_EQ(b.Comment, CarriedText(a.Comment, c));
    }
    if (c.Colours) {
        EXPECT_EQ(b.Color, a.Color);
        EXPECT_EQ(b.HideSurface, a.HideSurface);
        EXPECT_EQ(b.HideRays, a.HideRays);
    }
    if (c.Solves) {
        ExpectSameSolve(a.HeightSolve, b.HeightSolve, "height solve");
        ExpectSameSolve(a.RadiusSolve, b.RadiusSolve, "radius solve");
        ExpectSameSolve(a.ConicSolve, b.ConicSolve, "conic solve");
        ExpectSameSolve(a.ThicknessSolve, b.ThicknessSolve, "thickness solve");
        // A found glass's solve holds its catalog data, refreshed on reading.
        if (a.GlassSolve.SolveType != 0) ExpectSameSolve(a.GlassSolve, b.GlassSolve, "glass solve");
        for (int k = 1; k <= 8; ++k) ExpectSameSolve(a.PrmSolve[k], b.PrmSolve[k], "parameter solve");
        for (int k = 1; k <= 3; ++k) {
            ExpectSameSolve(a.DecenterSolve[k], b.DecenterSolve[k], "decenter solve");
            ExpectSameSolve(a.TiltSolve[k], b.TiltSolve[k], "tilt solve");
        }
    } else if (c.VariableMarks) {
        const auto variable = [](const TSolveObj& s) { return s.SolveType == solveVariable; };
        EXPECT_EQ(variable(b.RadiusSolve), variable(a.RadiusSolve));
        EXPECT_EQ(variable(b.ConicSolve), variable(a.ConicSolve));
        EXPECT_EQ(variable(b.ThicknessSolve), variable(a.ThicknessSolve));
    }
}

inline void ExpectSameDesign(const TDsgDataObj& a, const TDsgDataObj& b, const TFormatCarries& c)
{
    SCOPED_TRACE(c.Name);
    if (c.Title) {
        EXPECT_EQ(b.Title, CarriedText(a.Title, c));
    }
    if (c.Notes) {
        ASSERT_EQ(b.Notes.size(), a.Notes.size());
        for (size_t i = 0; i < a.Notes.size(); ++i) EXPECT_EQ(b.Notes[i], CarriedText(a.Notes[i], c)) << "note " << i;
    }
    if (c.Designer) {
        EXPECT_EQ(b.Designer, CarriedText(a.Designer, c));
    }
    if (c.Description) {
        EXPECT_EQ(b.Description, a.Description);
    }
    if (c.Catalogs) {
        for (const std::string& name : a.GlassSet.Catalogs) {
            const std::string base = name.substr(0, name.find('.'));
            EXPECT_TRUE(std::any_of(b.GlassSet.Catalogs.begin(), b.GlassSet.Catalogs.end(),
                                    [&](const std::string& n) { return SameText(n.substr(0, n.find('.')), base); }))
                << "catalog " << name;
        }
    }
    EXPECT_EQ(b.LensUnit, c.LensUnit ? a.LensUnit : unitMillimetre);
    if (c.ApertureKind) {
        EXPECT_EQ(b.ApertureKind, a.ApertureKind);
        EXPECT_SAME_REAL(b.ApertureValue, a.ApertureValue, 0.0);
    }
    if (c.FieldType) {
        EXPECT_EQ(b.FieldType, a.FieldType);
    }
    if (c.AllFields) {
        EXPECT_EQ(b.PrimaryWL, a.PrimaryWL);
        ASSERT_EQ(b.Fields.Count(), a.Fields.Count());
        for (int i = 0; i < a.Fields.Count(); ++i) {
            const TFLDDataObj &fa = *a.Fields.GetItem(i), &fb = *b.Fields.GetItem(i);
            EXPECT_SAME_REAL(fb.XField, fa.XField, 0.0) << "field " << i;
            EXPECT_SAME_REAL(fb.YField, fa.YField, 0.0) << "field " << i;
            EXPECT_SAME_REAL(fb.Weight, fa.Weight, c.Weight) << "field " << i;
            if (c.UsedFlags) {
                EXPECT_EQ(fb.Used, fa.Used) << "field " << i;
            }
            if (c.Colours) {
                EXPECT_EQ(fb.Color, fa.Color) << "field " << i;
            }
        }
    } else if (a.Fields.Count() > 0) {
        ASSERT_EQ(b.Fields.Count(), 1);
        EXPECT_SAME_REAL(b.Fields.GetItem(0)->YField, a.Fields.GetMaxYField(), 0.0);
    }
    ASSERT_EQ(b.Wavelengths.Count(), a.Wavelengths.Count());
    for (int i = 0; i < a.Wavelengths.Count(); ++i) {
        const TWLDataObj &wa = *a.Wavelengths.GetItem(i), &wb = *b.Wavelengths.GetItem(i);
        EXPECT_SAME_REAL(wb.Value, wa.Value, 0.0) << "wavelength " << i;
        EXPECT_SAME_REAL(wb.Weight, wa.Weight, c.Weight) << "wavelength " << i;
        if (c.UsedFlags) {
            EXPECT_EQ(wb.Used, wa.Used) << "wavelength " << i;
        }
        if (c.Colours) {
            EXPECT_EQ(wb.Color, wa.Color) << "wavelength " << i;
        }
    }
    ASSERT_EQ(b.Surfaces.Count(), a.Surfaces.Count());
    for (int i = 0; i < a.Surfaces.Count(); ++i) ExpectSameSurface(a, b, i, c);
}
