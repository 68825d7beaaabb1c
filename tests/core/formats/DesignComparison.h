#pragma once
// Field-by-field comparison of a design with the same design saved in a
// format and opened again: every value the format carries comes back whole,
// and what it does not carry the file says, so that the read log of the
// opened file names it (a format without comments says it at saving only).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/formats/ExportNotes.h"
#include "core/formats/ForeignReader.h"

// What a format carries.
struct TFormatCarries {
    const char* Name;
    bool AllFields = true;       // else only the largest Y field value
    bool FieldType = true;       // else image heights come back as angles
    bool ApertureKind = true;    // else the entrance pupil diameter
    bool PrimaryFirst = false;   // the primary wavelength comes back as wavelength 1, the others after it
    bool SurfaceTypes = true;    // else spheres and even aspheres only
    bool CoordinateBreaks = true;
    bool AxialDecenter = true;   // else the break's z shift lengthens the distance in front of it
    int FirstParameter = 1, LastParameter = 8;  // of an even asphere
    bool Apertures = true;
    bool FloatingAperture = true;  // else a floating aperture comes back as none (the same rays pass)
    bool Spider = true;            // else a spider comes back as none
    bool Title = true, Notes = true, Designer = true, Description = true, Comments = true;
    bool Colours = true;     // of surfaces, fields and wavelengths
    bool Solves = true;         // every solve
    bool VariableMarks = true;  // without the solves, the Variable marks of radius, conic and thickness
    bool UsedFields = true, UsedWavelengths = true;
    bool Catalogs = true;
    bool CatalogData = true;       // stock number, focal length and diameter of a catalog lens
    bool LensUnit = true;          // else lengths in millimetres
    bool ModelGlassData = true;    // else a model glass by its name, the index alone
    bool DoubleQuotes = true;      // else a " in a text comes back as '
    bool OneLineTexts = false;     // texts on one line: line breaks become blanks, the ends trimmed
    bool SemiWithAperture = true;  // else a hard aperture's outer value is the semi-diameter
    bool NotesInFile = true;       // what the file does not carry, it says in comments
};

// A text as a format gives it back.
inline std::string CarriedText(const std::string& text, const TFormatCarries& c)
{
    std::string out = c.OneLineTexts ? Trim(OneLineText(text)) : text;
    if (!c.DoubleQuotes) std::replace(out.begin(), out.end(), '"', '\'');
    return out;
}

// The same number, up to the rounding of a unit conversion or an inverted
// curvature.
inline bool SameReal(double a, double b) { return a == b || std::fabs(a - b) <= 1e-13 * std::max(std::fabs(a), std::fabs(b)); }

#define EXPECT_SAME_REAL(a, b) EXPECT_PRED2(SameReal, a, b)

// A line of the opened file's read log holds every fragment (for a format
// that says in its files what it does not carry).
inline void ExpectAnnounced(const TFormatCarries& c, const TDsgDataObj& back, std::initializer_list<std::string> fragments)
{
    if (!c.NotesInFile) return;
    const bool found = std::any_of(back.ReadLog.begin(), back.ReadLog.end(), [&](const std::string& l) {
        return std::all_of(fragments.begin(), fragments.end(),
                           [&](const std::string& f) { return l.find(f) != std::string::npos; });
    });
    std::string wanted;
    for (const std::string& f : fragments) wanted += "[" + f + "]";
    EXPECT_TRUE(found) << "not announced: " << wanted;
}

// A model glass is named by its index; formats write the name in forms of
// their own and keep the index.
inline bool SameGlass(const TSurfDataObj& a, const TSurfDataObj& b, bool modelGlassData)
{
    if (IsNumericVariant(a.Glass) && IsNumericVariant(b.Glass)) {
        if (!modelGlassData) return SameReal(StrToDouble(a.Glass), StrToDouble(b.Glass));
        const double na = a.GlassSolve.Prm1 != 0 ? a.GlassSolve.Prm1 : StrToDouble(a.Glass);
        const double nb = b.GlassSolve.Prm1 != 0 ? b.GlassSolve.Prm1 : StrToDouble(b.Glass);
        return SameReal(na, nb) && SameReal(a.GlassSolve.Prm2, b.GlassSolve.Prm2);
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
    EXPECT_SAME_REAL(a.Prm1, b.Prm1) << what;
    EXPECT_SAME_REAL(a.Prm2, b.Prm2) << what;
    EXPECT_SAME_REAL(a.Prm3, b.Prm3) << what;
}

// Any solve the writers name in their notes (a model glass's values are
// its index, not a solve).
inline bool HasSolves(const TSurfDataObj& s, bool variableMarks)
{
    const auto solve = [](const TSolveObj& x, bool marked) {
        return x.SolveType != 0 && !(marked && x.SolveType == solveVariable);
    };
    bool any = solve(s.HeightSolve, false) || solve(s.RadiusSolve, variableMarks) ||
               solve(s.ConicSolve, variableMarks) || solve(s.ThicknessSolve, variableMarks);
    if (!IsNumericVariant(s.Glass) || s.GlassSolve.SolveType == solvePickup) any = any || solve(s.GlassSolve, false);
    for (int k = 1; k <= 8; ++k) any = any || solve(s.PrmSolve[k], false);
    for (int k = 1; k <= 3; ++k) any = any || solve(s.DecenterSolve[k], false) || solve(s.TiltSolve[k], false);
    return any;
}

inline void ExpectSameSurface(const TDsgDataObj& da, const TDsgDataObj& db, int i, const TFormatCarries& c)
{
    const TSurfDataObj& a = *da.Surfaces.GetItem(i);
    const TSurfDataObj& b = *db.Surfaces.GetItem(i);
    SCOPED_TRACE("surface " + std::to_string(i));
    const std::string surface = "Surface " + std::to_string(i) + " ";
    const bool typeCarried = c.SurfaceTypes || a.SurfaceType <= surfEvenAsphere;
    if (!typeCarried) {
        ExpectAnnounced(c, db, {surface + "(" + a.GetTypeName() + ") is written as a sphere"});
    }
    if (!c.Solves && HasSolves(a, c.VariableMarks)) {
        ExpectAnnounced(c, db, {surface + "is written without the solves of its"});
    }
    if (!c.CoordinateBreaks && a.SurfaceType == surfCoordBreak) return;  // written as a plane
    EXPECT_EQ(b.SurfaceType, typeCarried ? a.SurfaceType : surfStandard);
    EXPECT_EQ(b.Stop, a.Stop);
    EXPECT_TRUE(SameGlass(a, b, c.ModelGlassData)) << a.Glass << " / " << b.Glass;
    const TSolveObj& g = a.GlassSolve;
    if (!c.ModelGlassData && IsNumericVariant(a.Glass) && g.SolveType != solvePickup &&
        (g.Prm2 != 0 || g.Prm3 != 0 || (g.Prm1 != 0 && g.Prm1 != StrToDouble(a.Glass)))) {
        ExpectAnnounced(c, db, {surface + "is written without the dispersion of its model glass"});
    }
    EXPECT_SAME_REAL(b.Radius, a.Radius);
    EXPECT_SAME_REAL(b.Conic, a.Conic);
    // A coordinate break's axial shift may come back in the distance in front of it.
    const auto distance = [&](const TDsgDataObj& d, int k) {
        if (k == 0) return ObjectDistance(d);
        double t = d.Surfaces.GetItem(k)->Thickness;
        if (t >= InfiniteThickness) return InfiniteThickness;
        const bool next = k + 1 < d.Surfaces.Count() && d.Surfaces.GetItem(k + 1)->SurfaceType == surfCoordBreak;
        if (!c.AxialDecenter && next) t += d.Surfaces.GetItem(k + 1)->DecenterZ;
        return t;
    };
    EXPECT_SAME_REAL(distance(db, i), distance(da, i));
    const bool apertureLost = !c.Apertures || (!c.FloatingAperture && a.ApertureType == aperFloating) ||
                              (!c.Spider && a.ApertureType == aperSpider);
    if (c.SemiWithAperture || a.ApertureType <= aperFloating || apertureLost) {
        EXPECT_SAME_REAL(b.SemiDiameter, a.SemiDiameter);
    } else {
        EXPECT_SAME_REAL(b.SemiDiameter, a.AperPrm2);
        if (a.SemiDiameter != a.AperPrm2) {
            ExpectAnnounced(c, db, {surface + "is written without its semi-diameter"});
        }
    }
    if (typeCarried && a.SurfaceType != surfCoordBreak && a.SurfaceType != surfStandard)
        for (int k = 1; k <= 8; ++k) {
            const bool carried = a.SurfaceType != surfEvenAsphere || (k >= c.FirstParameter && k <= c.LastParameter);
            EXPECT_SAME_REAL(b.Prm[k], carried ? a.Prm[k] : 0.0) << "parameter " << k;
            if (!carried && a.Prm[k] != 0) {
                ExpectAnnounced(c, db, {surface + "is written without its ", "r^" + std::to_string(2 * k) + " "});
            }
        }
    if (a.SurfaceType == surfCoordBreak) {
        EXPECT_SAME_REAL(b.DecenterX, a.DecenterX);
        EXPECT_SAME_REAL(b.DecenterY, a.DecenterY);
        EXPECT_SAME_REAL(b.DecenterZ, c.AxialDecenter ? a.DecenterZ : 0.0);
        EXPECT_SAME_REAL(b.TiltX, a.TiltX);
        EXPECT_SAME_REAL(b.TiltY, a.TiltY);
        EXPECT_SAME_REAL(b.TiltZ, a.TiltZ);
    }
    if (apertureLost) {
        EXPECT_EQ(b.ApertureType, aperNone);
        if (a.ApertureType != aperNone) {
            ExpectAnnounced(c, db, {surface + "is written without its " + ApertureTypeWords(a.ApertureType)});
        }
    } else {
        EXPECT_EQ(b.ApertureType, a.ApertureType);
        EXPECT_SAME_REAL(b.AperPrm1, a.AperPrm1);
        EXPECT_SAME_REAL(b.AperPrm2, a.AperPrm2);
        EXPECT_SAME_REAL(b.AperPrm3, a.AperPrm3);
        EXPECT_SAME_REAL(b.AperPrm4, a.AperPrm4);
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

// The fields: all of them, or the largest Y value alone.
inline void ExpectSameFields(const TDsgDataObj& a, const TDsgDataObj& b, const TFormatCarries& c)
{
    if (!c.FieldType && a.FieldType == fieldImageHeight) {
        ExpectAnnounced(c, b, {"The fields are image heights and are written as field angles"});
    }
    if (c.FieldType) {
        EXPECT_EQ(b.FieldType, a.FieldType);
    }
    if (!c.AllFields) {
        if (a.Fields.Count() == 0) return;
        ASSERT_EQ(b.Fields.Count(), 1);
        EXPECT_SAME_REAL(b.Fields.GetItem(0)->YField, a.Fields.GetMaxYField());
        const TFLDDataObj& first = *a.Fields.GetItem(0);
        if (a.Fields.Count() > 1 || first.XField != 0 || first.Weight != 1 || !first.Used) {
            ExpectAnnounced(c, b, {"Only the largest Y field value"});
        }
        return;
    }
    ASSERT_EQ(b.Fields.Count(), a.Fields.Count());
    for (int i = 0; i < a.Fields.Count(); ++i) {
        const TFLDDataObj &fa = *a.Fields.GetItem(i), &fb = *b.Fields.GetItem(i);
        EXPECT_SAME_REAL(fb.XField, fa.XField) << "field " << i;
        EXPECT_SAME_REAL(fb.YField, fa.YField) << "field " << i;
        EXPECT_SAME_REAL(fb.Weight, fa.Weight) << "field " << i;
        if (c.UsedFields) {
            EXPECT_EQ(fb.Used, fa.Used) << "field " << i;
        } else if (!fa.Used) {
            ExpectAnnounced(c, b, {"Field " + std::to_string(i + 1) + " is written as used"});
        }
        if (c.Colours) {
            EXPECT_EQ(fb.Color, fa.Color) << "field " << i;
        }
    }
}

// The wavelengths, in the design's order or with the primary one first.
inline void ExpectSameWavelengths(const TDsgDataObj& a, const TDsgDataObj& b, const TFormatCarries& c)
{
    const int n = a.Wavelengths.Count();
    ASSERT_EQ(b.Wavelengths.Count(), n);
    const int primary = a.GetPrimaryWLIndex();
    std::vector<int> order;
    if (c.PrimaryFirst && n > 0) order.push_back(primary);
    for (int i = 0; i < n; ++i)
        if (!c.PrimaryFirst || i != primary) order.push_back(i);
    if (n > 0) {
        EXPECT_EQ(b.GetPrimaryWLIndex(), c.PrimaryFirst ? 0 : primary);
        EXPECT_EQ(b.PrimaryWL, c.PrimaryFirst ? 1 : a.PrimaryWL);
    }
    if (c.PrimaryFirst && primary != 0) {
        ExpectAnnounced(c, b, {"Wavelength " + std::to_string(primary + 1) + " is the primary and is written first"});
    }
    for (int i = 0; i < n; ++i) {
        const TWLDataObj &wa = *a.Wavelengths.GetItem(order[static_cast<size_t>(i)]), &wb = *b.Wavelengths.GetItem(i);
        EXPECT_SAME_REAL(wb.Value, wa.Value) << "wavelength " << i;
        EXPECT_SAME_REAL(wb.Weight, wa.Weight) << "wavelength " << i;
        if (c.UsedWavelengths) {
            EXPECT_EQ(wb.Used, wa.Used) << "wavelength " << i;
        } else if (!wa.Used) {
            ExpectAnnounced(c, b, {"Wavelength " + std::to_string(order[static_cast<size_t>(i)] + 1) + " is written as used"});
        }
        if (c.Colours && !c.PrimaryFirst) {
            EXPECT_EQ(wb.Color, wa.Color) << "wavelength " << i;
        }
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
    if (c.CatalogData) {
        EXPECT_EQ(b.StockNumber, a.StockNumber);
        EXPECT_SAME_REAL(b.LensFocalLength, a.LensFocalLength);
        EXPECT_SAME_REAL(b.LensDiameter, a.LensDiameter);
    }
    EXPECT_EQ(b.LensUnit, c.LensUnit ? a.LensUnit : unitMillimetre);
    if (!c.LensUnit && a.LensUnit != unitMillimetre) {
        ExpectAnnounced(c, b, {"The lengths are written in millimetres without the lens unit"});
    }
    if (c.ApertureKind) {
        EXPECT_EQ(b.ApertureKind, a.ApertureKind);
        EXPECT_SAME_REAL(b.ApertureValue, a.ApertureValue);
    } else {
        EXPECT_EQ(b.ApertureKind, apertureEPD);
        EXPECT_SAME_REAL(b.ApertureValue, a.ApertureKind == apertureEPD ? a.ApertureValue : a.EPD);
        if (a.ApertureKind != apertureEPD) {
            ExpectAnnounced(c, b, {"is written as the entrance beam radius"});
        }
    }
    ExpectSameFields(a, b, c);
    ExpectSameWavelengths(a, b, c);
    ASSERT_EQ(b.Surfaces.Count(), a.Surfaces.Count());
    for (int i = 0; i < a.Surfaces.Count(); ++i) ExpectSameSurface(a, b, i, c);
}
