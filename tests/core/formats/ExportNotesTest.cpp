// What the files of other programs cannot hold of a design, each writer
// says: in a comment of the file, which the read log shows when the file
// is opened, and in the debug log when the file is saved. And what they can
// hold comes back: OSLO's primary wavelength and lens unit, ZEMAX's user
// apertures, OpTaliX's semi-diameters.
#include <gtest/gtest.h>

#include <functional>

#include "base/DebugLog.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"
#include "core/formats/FormatTexts.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"
#include "optics/DesignFiles.h"

namespace {

class ExportNotes : public ShippedGlassesTest {
protected:
    void SetUp() override
    {
        ShippedGlassesTest::SetUp();
        DebugLogState.DebugFlags = dfDebugger;
        DebugLogState.DebugThreshold = 1;  // not the objects' lives
        Load();
    }
    // A biconvex singlet of N-BK7: three fields, the wavelengths F, d and C
    // with d the primary; its semi-diameters are fixed (no solve).
    void Load()
    {
        ASSERT_TRUE(LoadDesignFile(d, ShippedDataDir() + "Examples/Singlet.dsg"));
        for (int i = 0; i < d.Surfaces.Count(); ++i) S(i).HeightSolve.SolveType = solveNone;
    }
    void TearDown() override
    {
        DebugLogState = {};
        ShippedGlassesTest::TearDown();
    }

    // Saves the design as the program saves it and opens the file again.
    void SaveAndOpen(const std::string& ext)
    {
        file = GetProgramFolder() + "notes." + ext;
        TestUi().DebugLines.clear();
        d.SaveToFile(file);
        back.Clear();
        ASSERT_TRUE(LoadDesignFile(back, file));
        lines = TextLines(ReadBytes(file));
    }

    bool Logged(const std::string& line) const
    {
        const auto& log = TestUi().DebugLines;
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }

    TSurfDataObj& S(int i) { return *d.Surfaces.GetItem(i); }

    TDsgDataObj d, back;
    std::string file;
    std::vector<std::string> lines;
};

}  // namespace

// OSLO's wavelength 1 is the primary one: the design's primary wavelength
// is written first, so the primary analyses of the opened file are those of
// the design (they moved to the F line before).
TEST_F(ExportNotes, OsloFilesKeepThePrimaryWavelength)
{
    ASSERT_EQ(d.PrimaryWL, 2);
    SaveAndOpen("len");
    EXPECT_TRUE(HasLine(lines, "WV 0.58756 0.48613 0.65627 "));
    EXPECT_TRUE(HasLine(lines, "// Wavelength 2 is the primary and is written first"));
    EXPECT_EQ(back.PrimaryWL, 1);
    EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(0)->Value, 0.58756);
    EXPECT_TRUE(LogHas(back, "Wavelength 2 is the primary and is written first"));
    // The focal length at the primary wavelength (a thick lens, nd 1.5168).
    EXPECT_DOUBLE_EQ(back.EFL, d.EFL);
    EXPECT_NEAR(back.EFL, 100.83093, 5e-5);

    // A primary wavelength 1 keeps the order, and nothing is said.
    d.PrimaryWL = 1;
    SaveAndOpen("len");
    EXPECT_TRUE(HasLine(lines, "WV 0.48613 0.58756 0.65627 "));
    EXPECT_EQ(CountLines(lines, "// Wavelength"), 0);
    EXPECT_EQ(back.PrimaryWL, 1);
}

// Inch lengths are written in inches with the unit OSLO names by its
// millimetres, and come back whole.
TEST_F(ExportNotes, OsloFilesKeepTheLensUnit)
{
    d.LensUnit = unitInch;
    S(1).Radius = 103.36 / 3;
    S(1).SurfaceType = surfEvenAsphere;
    S(1).Prm[2] = 1.2345678901234e-5;
    SaveAndOpen("len");
    EXPECT_TRUE(HasLine(lines, "UNI 25.4"));
    EXPECT_EQ(back.LensUnit, unitInch);
    EXPECT_EQ(back.Surfaces.GetItem(1)->Radius, S(1).Radius);
    EXPECT_EQ(back.Surfaces.GetItem(1)->Prm[2], S(1).Prm[2]);
    EXPECT_EQ(back.Surfaces.GetItem(2)->Thickness, S(2).Thickness);
    EXPECT_EQ(back.EPD, d.EPD);
    EXPECT_GE(back.Surfaces.GetItem(0)->Thickness, InfiniteThickness);  // the object at infinity stays there
}

// Each item an OSLO file cannot hold, with the note its file gives.
TEST_F(ExportNotes, OsloFilesSayWhatTheyCannotHold)
{
    const struct {
        const char* What;
        std::function<void(TDsgDataObj&)> Change;
        const char* Note;
    } cases[] = {
        {"sixth term",
         [](TDsgDataObj& x) {
             TSurfDataObj& s = *x.Surfaces.GetItem(1);
             s.SurfaceType = surfEvenAsphere;
             s.Prm[2] = 1e-5;
             s.Prm[6] = -2.5e-15;
         },
         "Surface 1 is written without its r^12 term"},
        {"terms outside AD .. AG",
         [](TDsgDataObj& x) {
             TSurfDataObj& s = *x.Surfaces.GetItem(2);
             s.SurfaceType = surfEvenAsphere;
             s.Prm[1] = 1e-3;
             s.Prm[7] = 1e-18;
         },
         "Surface 2 is written without its r^2 and r^14 terms"},
        {"aperture",
         [](TDsgDataObj& x) {
             TSurfDataObj& s = *x.Surfaces.GetItem(2);
             s.ApertureType = aperRectangular;
             s.AperPrm1 = 8;
             s.AperPrm2 = 5;
         },
         "Surface 2 is written without its rectangular aperture"},
        {"F-number",
         [](TDsgDataObj& x) {
             x.ApertureKind = apertureFNumber;
             x.ApertureValue = 5.5;
         },
         "The F-number 5.5 is written as the entrance beam radius"},
        {"image heights", [](TDsgDataObj& x) { x.FieldType = fieldImageHeight; },
         "The fields are image heights and are written as field angles"},
        {"fields", [](TDsgDataObj&) {}, "Only the largest Y field value 5 is written of the 3 fields"},
        {"solve",
         [](TDsgDataObj& x) {
             TSurfDataObj& s = *x.Surfaces.GetItem(2);
             s.ThicknessSolve.SolveType = solvePickup;
             s.ThicknessSolve.Prm1 = 1;
             s.ThicknessSolve.Prm2 = 2;
         },
         "Surface 2 is written without the solves of its thickness"},
        {"automatic semi-diameter", [](TDsgDataObj& x) { x.Surfaces.GetItem(3)->HeightSolve.SolveType = solveVariable; },
         "Surface 3 is written without the solves of its semi-diameter"},
        {"unused wavelength", [](TDsgDataObj& x) { x.Wavelengths.GetItem(2)->Used = 0; },
         "Wavelength 3 is written as used although the design does not use it"},
        {"model glass",
         [](TDsgDataObj& x) {
             TSurfDataObj& s = *x.Surfaces.GetItem(1);
             s.Glass = "1.60100";
             s.GlassSolve.Prm1 = 1.601;
             s.GlassSolve.Prm2 = 38.5;
         },
         "Surface 1 is written without the dispersion of its model glass 1.60100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Load();
        c.Change(d);
        SaveAndOpen("len");
        EXPECT_TRUE(HasLine(lines, std::string("// ") + c.Note));
        EXPECT_TRUE(LogHas(back, std::string("-----> Comment  ") + c.Note));
        EXPECT_TRUE(Logged(std::string("Not in the OSLO file - ") + c.Note));
    }
    // What the format holds is said of nothing: the terms r^4 to r^10, the
    // largest field alone.
    Load();
    d.PrimaryWL = 1;
    while (d.Fields.Count() > 1) d.Fields.Delete(0);
    S(1).SurfaceType = surfEvenAsphere;
    for (int k = 2; k <= 5; ++k) S(1).Prm[k] = k * 1e-7;
    SaveAndOpen("len");
    EXPECT_EQ(CountLines(lines, "// Surface"), 0);
    EXPECT_EQ(TestUi().DebugLines, std::vector<std::string>{});
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(back.Surfaces.GetItem(1)->Prm[k], k * 1e-7) << k;
}

// Semi-diameters and aperture values to the last digit; what the format has
// no place for is said.
TEST_F(ExportNotes, OptalixFilesKeepSemiDiametersWhole)
{
    S(1).SemiDiameter = 10.042786464366452;
    S(2).ApertureType = aperElliptical;
    S(2).AperPrm1 = 9.87654321;
    S(2).AperPrm2 = 7.123456789;
    S(2).AperPrm4 = 0.0123456789;
    S(3).ApertureType = aperFloating;
    S(3).AperPrm2 = 10;
    SaveAndOpen("otx");
    EXPECT_TRUE(HasLine(lines, "  APE 1 10.042786464366452 10.042786464366452 0 0 0 1 0 0"));
    EXPECT_EQ(back.Surfaces.GetItem(1)->SemiDiameter, 10.042786464366452);
    const TSurfDataObj& b = *back.Surfaces.GetItem(2);
    EXPECT_EQ(b.ApertureType, aperElliptical);
    EXPECT_EQ(b.AperPrm1, 9.87654321);
    EXPECT_EQ(b.AperPrm2, 7.123456789);
    EXPECT_EQ(b.AperPrm4, 0.0123456789);
    for (const std::string& note : {"Surface 2 is written without its semi-diameter " + FormatExactReal(S(2).SemiDiameter) +
                                       " (its aperture gives 7.123456789)",
                                   std::string("Surface 3 is written without its floating aperture")}) {
        EXPECT_TRUE(HasLine(lines, "! " + note));
        EXPECT_TRUE(LogHas(back, "[COMMENT] " + note));
        EXPECT_TRUE(Logged("Not in the OpTaliX file - " + note));
    }
}

// A user aperture's two values come back (they came back 0), in the lens
// unit of the file.
TEST_F(ExportNotes, ZemaxUserAperturesKeepTheirValues)
{
    d.LensUnit = unitInch;
    S(2).ApertureType = aperUserObscuration;
    S(2).AperPrm1 = 1.5;
    S(2).AperPrm2 = 2.54;
    S(2).AperPrm3 = 0.25;
    S(2).UserAperture = {"1 0 0", "2 1 0", "3 0 1"};
    SaveAndOpen("zmx");
    EXPECT_TRUE(HasLine(lines, "  USOB " + ScaledReal(1.5, 25.4) + " 0.1"));
    const TSurfDataObj& b = *back.Surfaces.GetItem(2);
    EXPECT_EQ(b.ApertureType, aperUserObscuration);
    EXPECT_EQ(b.AperPrm1, 1.5);
    EXPECT_EQ(b.AperPrm2, 2.54);
    EXPECT_EQ(b.AperPrm3, 0.25);
    EXPECT_EQ(b.UserAperture, S(2).UserAperture);
    // A file without the values gives 0.
    ReadZmx(back, TestFile("bare.zmx", Crlf({"SURF 0", "SURF 1", "  USAP", "SURF 2", ""})), "");
    EXPECT_EQ(back.Surfaces.GetItem(1)->ApertureType, aperUser);
    EXPECT_EQ(back.Surfaces.GetItem(1)->AperPrm1, 0);
    EXPECT_EQ(back.Surfaces.GetItem(1)->AperPrm2, 0);
}

// ZEMAX files have no comments: what they cannot hold is logged when the
// file is saved.
TEST_F(ExportNotes, ZemaxFilesLogWhatTheyCannotHold)
{
    S(2).RadiusSolve.SolveType = solvePickup;
    S(2).RadiusSolve.Prm1 = 1;
    S(2).RadiusSolve.Prm2 = -1;
    S(1).ThicknessSolve.SolveType = solveVariable;  // a VDSZ line holds it
    SaveAndOpen("zmx");
    EXPECT_TRUE(Logged("Not in the ZEMAX file - Surface 2 is written without the solves of its radius"));
    EXPECT_FALSE(Logged("Surface 1 is written"));
    EXPECT_TRUE(HasLine(lines, "  VDSZ"));
}
