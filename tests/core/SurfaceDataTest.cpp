/*
 * Checks the data of one optical surface and the list that holds such surfaces. The first tests
 * cover the tables that turn type words and aperture codes of several file formats into the
 * program's own codes. The others cover the index checks of the accessors, what Clear resets and
 * what it keeps, copying with Assign, the values derived from radius and conic, and which glass
 * names count as glass. The last one reads the debug log to pin down the parts a surface is made
 * of.
 */
#include "core/SurfaceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/DebugLog.h"
#include "support/ScriptedUiServices.h"

TEST(SurfaceNames, TypeWordsOfTheThreeFormats)
{
    struct Case {
        const char* word;
        int native, old, zemax;
    };
    // The same word can mean different things: ODDASPHR is type 2 in the native format only,
    // ODDASPHE only in Zemax files. Case is ignored, but the whole word has to match, so EVENASPHX
    // falls back to 0, as every unknown word here does.
    const Case cases[] = {
        {"STANDARD", 0, 0, 0}, {"evenasph", 1, 0, 1}, {"ODDASPHR", 2, 0, 0}, {"ODDASPHE", 0, 0, 2},
        {"Toroidal", 3, 3, 3}, {"COORDBRK", 4, 0, 4}, {"STOPSURF", 0, 0, 0}, {"ASPHSURF", 0, 1, 0},
        {"conisurf", 0, 0, 0}, {"", 0, 0, 0},         {"EVENASPHX", 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSurfDataObj::TypeFromName(c.word), c.native) << c.word;
        EXPECT_EQ(TSurfDataObj::TypeFromOldName(c.word), c.old) << c.word;
        EXPECT_EQ(TSurfDataObj::TypeFromZemaxName(c.word), c.zemax) << c.word;
    }
}

TEST(SurfaceNames, TypeNameOfEachCode)
{
    const char* names[] = {"STANDARD", "EVENASPH", "ODDASPHR", "TOROIDAL", "COORDBRK", "STANDARD", "STANDARD"};
    TSurfDataObj s;
    for (int code = 0; code <= 4; ++code) {
        s.SurfaceType = static_cast<uint8_t>(code);
        EXPECT_EQ(s.GetTypeName(), names[code]);
    }
    // A code beyond the table must still give a name.
    s.SurfaceType = 7;
    EXPECT_EQ(s.GetTypeName(), "STANDARD");
}

TEST(SurfaceNames, OpTaliXApertures)
{
    struct Case { int shape, obscuration, type; };
    // For shapes 1 to 4 with obscuration 0 or 1 the type is 2 * shape + 1 + obscuration, so shape
    // 3 with obscuration 1 gives 8. The remaining pairs lie outside these ranges and give 0.
    const Case cases[] = {{1, 0, 3}, {1, 1, 4}, {2, 0, 5}, {2, 1, 6}, {3, 0, 7}, {3, 1, 8},
                          {4, 0, 9}, {4, 1, 10}, {1, 2, 0}, {5, 0, 0}, {0, 0, 0}, {2, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TSurfDataObj::ApertureTypeFromOtx(c.shape, c.obscuration), c.type) << c.shape << "," << c.obscuration;
}

TEST(SurfaceData, AccessorsCheckTheirIndex)
{
    TSurfDataObj s;
    // The highest valid indices: parameters run from 1 to 8, index slots from 0 to 999.
    s.SetPrm(8, 2.5);
    s.SetNidx(999, 1.7);
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { s.GetPrm(9); }, "TSurfDataObj GetPrm: Index out of bounds 9"},
        {[&] { s.GetPrm(0); }, "TSurfDataObj GetPrm: Index out of bounds 0"},
        {[&] { s.SetPrm(0, 1); }, "TSurfDataObjSetPrm: Index out of bounds 0"},
        {[&] { s.SetPrm(9, 1); }, "TSurfDataObjSetPrm: Index out of bounds 9"},
        {[&] { s.GetNidx(1000); }, "TSurfDataObj GetNidx: Index out of bounds 1000"},
        {[&] { s.GetNidx(-1); }, "TSurfDataObj GetNidx: Index out of bounds -1"},
        {[&] { s.SetNidx(1000, 1); }, "TSurfDataObj SetNidx: Index out of bounds 1000"},
    };
    for (const Case& c : cases) {
        // These accessors raise a plain Exception, unlike the surface list, whose HasGlass raises
        // EDataClass. FAIL leaves the test at once, so the cases after a failed one are not run.
        try {
            c.call();
            FAIL() << c.message;
        } catch (const EDataClass&) {
            FAIL() << "a plain exception expected for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // The refused calls must not have changed the stored values.
    EXPECT_EQ(s.GetPrm(8), 2.5);
    EXPECT_EQ(s.GetPrm(1), 0);
    EXPECT_EQ(s.GetNidx(999), 1.7);
}

TEST(SurfaceData, ClearKeepsTheIndices)
{
    TSurfDataObj s;
    EXPECT_EQ(s.GetNidx(3), 0);
    s.SetNidx(3, 1.5);
    s.Radius = 50;
    s.Glass = "N-BK7";
    s.UserAperture = {"1 0 0"};
    s.GlassSolve.SolveType = 1;
    s.GlassSolve.VaryVd = 1;
    s.PrmSolve[8].Prm2 = 3;
    s.Color = 0x123456;
    // Clear resets the entered data and the solves, but the calculated indices stay until they are
    // set anew.
    s.Clear();
    EXPECT_EQ(s.GetNidx(3), 1.5);
    EXPECT_EQ(s.Radius, 0);
    EXPECT_EQ(s.Glass, "");
    EXPECT_TRUE(s.UserAperture.empty());
    EXPECT_EQ(s.GlassSolve.SolveType, 0);
    EXPECT_EQ(s.GlassSolve.VaryVd, 0);
    EXPECT_EQ(s.PrmSolve[8].Prm2, 0);
    EXPECT_EQ(s.Color, 0u);
}

TEST(SurfaceData, AssignCopiesIntoSeparateSolves)
{
    TSurfDataObj a;
    a.Radius = -120;
    // The last slot, to show that the index array is copied up to its end.
    a.SetNidx(999, -1.5);
    a.Comment = "first\nsecond";
    a.UserAperture = {"1 -2 3", "2 4 5"};
    a.RadiusSolve.SolveType = 2;
    a.RadiusSolve.Prm1 = 1;
    a.RadiusSolve.Prm2 = -1;
    a.GlassSolve.VaryNd = 1;
    a.TiltSolve[3].Prm1 = 4;
    a.YCosine = 0.25;
    TSurfDataObj b;
    b.Assign(a);
    EXPECT_EQ(b.Radius, -120);
    EXPECT_EQ(b.GetNidx(999), -1.5);
    EXPECT_EQ(b.Comment, a.Comment);
    EXPECT_EQ(b.UserAperture, a.UserAperture);
    EXPECT_EQ(b.RadiusSolve.Prm2, -1);
    EXPECT_EQ(b.GlassSolve.VaryNd, 1);
    EXPECT_EQ(b.TiltSolve[3].Prm1, 4);
    EXPECT_EQ(b.YCosine, 0.25);
    // Changing the copy must not reach the original, which it would if both pointed to the same
    // solve.
    b.RadiusSolve.Prm2 = 5;
    b.RadiusSolve.SolveType = 0;
    EXPECT_EQ(a.RadiusSolve.Prm2, -1);
    EXPECT_EQ(a.RadiusSolve.SolveType, 2);
}

TEST(SurfaceData, CurvatureAndEccentricity)
{
    TSurfDataObj s;
    // Radius 0 stands for a plane: its curvature is 0, and 1 / Radius must not be formed.
    EXPECT_EQ(s.GetCurvature(), 0);
    s.Radius = -50;
    EXPECT_EQ(s.GetCurvature(), -0.02);
    s.Conic = -1;  // paraboloid
    EXPECT_EQ(s.GetEccentricity(), 1);
    s.Conic = 0;
    // Negating 0.0 gives -0.0, which compares equal to 0; only the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(s.GetEccentricity()));
}

TEST(SurfaceList, HasGlass)
{
    TSurfaceObj list;
    // "MIRROR" in any mix of cases is not glass, whereas an index typed as a number is.
    for (const char* glass : {"", "MIRROR", "Mirror", "mirror", "N-BK7", "1.51680"}) {
        auto s = std::make_unique<TSurfDataObj>();
        s->Glass = glass;
        list.Add(std::move(s));
    }
    const bool expected[] = {false, false, false, false, true, true};
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.HasGlass(i), expected[i]) << list.GetItem(i)->Glass;
    EXPECT_THROW(list.HasGlass(6), EDataClass);
}

TEST(SurfaceData, ConstructionLogsTheSurfaceThenItsSolves)
{
    // The inner block ends the life of the surface while logging is still on, so that the log also
    // gets the destructors.
    DebugLogState = {dfDebugger, 0};
    {
        TSurfDataObj s;
    }
    DebugLogState = {};
    std::vector<std::string> lines;
    for (const auto& line : TestUi().DebugLines) lines.push_back(line.substr(line.find("] ") + 2));
    // One surface, five single solves and fourteen TpSolveObj make 20 objects, each logged once
    // when built and once when destroyed. The surface comes first and last, with its solves in
    // between. A new solve member changes these numbers.
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[0], "L0: DataClass \"TSurfDataObj\" - constructed");
    const char* solves[] = {"ThSolveObj", "TrSolveObj", "TcSolveObj", "TdSolveObj", "TnSolveObj"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[1 + i], std::string("L0: DataClass \"") + solves[i] + "\" - constructed");
    for (int i = 6; i <= 19; ++i) EXPECT_EQ(lines[i], "L0: DataClass \"TpSolveObj\" - constructed");
    EXPECT_EQ(lines[39], "L0: DataClass \"TSurfDataObj\" - destructed");
}
