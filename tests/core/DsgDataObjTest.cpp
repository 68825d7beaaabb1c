/*
 * Checks a design object from the outside: reset, deep copy, aperture and focus arithmetic, lookup
 * of the primary wavelength, and queries over the active records. Tests that need a particular
 * lens build it with the two helpers, which move ownership of the new records into the design's
 * lists; others start from NewDefault or an empty design. Wavelengths are stored in micrometres
 * but come back in nanometres or as millimetre results, so the expected numbers carry the
 * conversion. The last test switches on the global DebugLogState and puts it back, because other
 * tests share that state.
 */
#include "core/DsgDataObj.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "support/ScriptedUiServices.h"

namespace {
// A design whose surfaces have the given thicknesses (object first).
std::unique_ptr<TDsgDataObj> DesignWithThicknesses(std::initializer_list<double> thicknesses)
{
    // Surfaces are filled in but no field or wavelength, so the result serves for lengths, stops
    // and ray positions, not for calls that need a primary wavelength.
    auto d = std::make_unique<TDsgDataObj>();
    for (double t : thicknesses) {
        auto s = std::make_unique<TSurfDataObj>();
        s->Thickness = t;
        d->Surfaces.Add(std::move(s));
    }
    return d;
}

// Takes micrometres, while the design's queries answer in nanometres: 0.5876 stored here reads
// back as 587.6.
void AddWavelength(TDsgDataObj& d, double micrometres, uint8_t active = 1)
{
    auto w = std::make_unique<TWLDataObj>();
    w->Value = micrometres;
    w->Active = active;
    d.Wavelengths.Add(std::move(w));
}
}  // namespace

TEST(DsgDataObj, NewDefault)
{
    TDsgDataObj d;
    // Set before the reset to show that NewDefault leaves the folder alone although it rewrites
    // both file names.
    d.FilePath = "/home/user/lenses/";
    d.NewDefault();
    EXPECT_EQ(d.GetSurfaceCount(), 3);
    EXPECT_EQ(d.Fields.Count(), 1);
    ASSERT_EQ(d.Wavelengths.Count(), 1);
    EXPECT_EQ(d.Wavelengths.GetItem(0)->Value, 0.555);
    EXPECT_EQ(d.PrimaryWL, 0);
    EXPECT_EQ(d.Valid, 1);
    EXPECT_EQ(d.Title, "Design has no title");
    EXPECT_EQ(d.FileName, "noname.dsg");
    EXPECT_EQ(d.StoredFileName, "noname.dsg");
    EXPECT_EQ(d.Designer, "VIRON");
    EXPECT_EQ(d.LensUnit, unitMillimetre);
    EXPECT_EQ(d.UnitFactor, 1.0);
    for (const std::string* text : {&d.CatalogName, &d.StockNumber, &d.Keyword}) EXPECT_EQ(*text, "na");
    EXPECT_EQ(d.FilePath, "/home/user/lenses/");
    // All air: each surface is ready for the trace at the one wavelength.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.Surfaces.GetItem(i)->GetNidx(0), 1.0);
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST(DsgDataObj, ClearRestoresDefaultsButKeepsTheFolder)
{
    TDsgDataObj d;
    d.NewDefault();
    d.FilePath = "/data/";
    // The title, notes, catalogs and merit operand get content by hand, so that a part which Clear
    // skips is noticed below.
    d.Title = "Cooke triplet";
    d.PrimaryWL = 2;
    d.Notes = {"note"};
    d.GlassSet.Catalogs = {"schott.gls"};
    d.MeritFunc.Add(std::make_unique<TOperandObj>());
    d.Clear();
    EXPECT_EQ(d.GetSurfaceCount(), 0);
    EXPECT_EQ(d.Fields.Count(), 0);
    EXPECT_EQ(d.Wavelengths.Count(), 0);
    EXPECT_EQ(d.MeritFunc.Count(), 0);
    EXPECT_TRUE(d.GlassSet.Catalogs.empty());
    EXPECT_TRUE(d.Notes.empty());
    EXPECT_EQ(d.Title, "Design has no title");
    EXPECT_EQ(d.PrimaryWL, 0);
    // Clear ends with Valid at 0 and NewDefault with 1, so the flag tells an emptied design from a
    // filled one.
    EXPECT_EQ(d.Valid, 0);
    EXPECT_EQ(d.FilePath, "/data/");
}

TEST(DsgDataObj, AssignSharesNothing)
{
    TDsgDataObj a;
    a.NewDefault();
    a.Surfaces.GetItem(1)->Radius = 50;
    a.Surfaces.GetItem(1)->Glass = "N-BK7";
    a.FilePath = "/lenses/";
    a.Title = "Singlet";
    a.EFL = 98.5;
    a.PrimaryWL = 1;
    a.Description = {"a lens"};
    a.GlassSet.Catalogs = {"schott.gls"};
    auto g = std::make_unique<TGLSDataObj>();
    g->Name = "N-BK7";
    a.GlassSet.Add(std::move(g));
    a.MeritFunc.Add(std::make_unique<TOperandObj>());

    TDsgDataObj b;
    b.NewDefault();
    // The target starts with four surfaces against three in the source. A copy that appended, or
    // overwrote without shrinking the list, would give the wrong count.
    b.Surfaces.Add(std::make_unique<TSurfDataObj>());
    b.Assign(a);
    EXPECT_EQ(b.GetSurfaceCount(), 3);
    EXPECT_EQ(b.FilePath, "/lenses/");
    EXPECT_EQ(b.Title, "Singlet");
    EXPECT_EQ(b.EFL, 98.5);
    EXPECT_EQ(b.PrimaryWL, 1);
    EXPECT_EQ(b.Description, a.Description);
    EXPECT_EQ(b.GlassSet.Catalogs, a.GlassSet.Catalogs);
    EXPECT_EQ(b.GlassSet.Count(), 1);
    EXPECT_EQ(b.MeritFunc.Count(), 1);
    // Different pointers show that the records were cloned. The edits further down then show that
    // writing through b leaves the values in a alone, the nested RadiusSolve included.
    EXPECT_NE(b.Surfaces.GetItem(1), a.Surfaces.GetItem(1));
    EXPECT_NE(b.GlassSet.GetItem(0), a.GlassSet.GetItem(0));
    EXPECT_NE(b.Fields.GetItem(0), a.Fields.GetItem(0));
    EXPECT_NE(b.Wavelengths.GetItem(0), a.Wavelengths.GetItem(0));
    EXPECT_NE(b.MeritFunc.GetItem(0), a.MeritFunc.GetItem(0));

    b.Surfaces.GetItem(1)->Radius = -20;
    b.Surfaces.GetItem(1)->RadiusSolve.SolveType = 2;
    b.Wavelengths.GetItem(0)->Value = 0.6;
    EXPECT_EQ(a.Surfaces.GetItem(1)->Radius, 50);
    EXPECT_EQ(a.Surfaces.GetItem(1)->RadiusSolve.SolveType, 0);
    EXPECT_EQ(a.Wavelengths.GetItem(0)->Value, 0.555);
}

TEST(DsgDataObj, ADesignAssignedToItselfKeepsEverything)
{
    TDsgDataObj d;
    d.NewDefault();
    d.Title = "Kept";
    d.Surfaces.GetItem(1)->Radius = 50;
    // Source and target are one object, so an Assign that emptied its target first would lose the
    // records it is about to copy.
    d.Assign(d);
    EXPECT_EQ(d.Title, "Kept");
    ASSERT_EQ(d.GetSurfaceCount(), 3);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, 50);
    EXPECT_EQ(d.Wavelengths.Count(), 1);
    EXPECT_EQ(d.Valid, 1);
}

TEST(DsgDataObj, UpdateAperture)
{
    struct Case {
        uint8_t kind;
        double value, efl;
        double fnumber, epd;
    };
    // The F-number is focal length / EPD: 100 / 25 = 4, and F-number 8 gives EPD 100 / 8 = 12.5. A
    // numerical aperture is turned into 1 / (2 * 0.125) = 4 first. A negative focal length puts
    // its sign on the quantity that is computed, not on the one entered.
    const Case cases[] = {
        {apertureEPD, 25, 100, 4, 25},
        {apertureFNumber, 8, 100, 8, 12.5},
        {apertureNA, 0.125, 100, 4, 25},
        {apertureEPD, 25, -100, -4, 25},
        {apertureFNumber, 4, -100, 4, -25},
        {apertureEPD, 0, 100, 7, 3},  // no aperture: nothing changes
        {apertureEPD, 25, 0, 7, 3},   // no focal length: nothing changes
        {5, 25, 100, 7, 3},           // unknown kind
    };
    for (const Case& c : cases) {
        TDsgDataObj d;
        d.ApertureKind = c.kind;
        d.ApertureValue = c.value;
        // No valid row yields 7 or 3, so finding both afterwards means that UpdateAperture wrote
        // nothing.
        d.FNumber = 7;
        d.EPD = 3;
        d.UpdateAperture(c.efl);
        EXPECT_DOUBLE_EQ(d.FNumber, c.fnumber) << int(c.kind) << " " << c.value << " " << c.efl;
        EXPECT_DOUBLE_EQ(d.EPD, c.epd) << int(c.kind) << " " << c.value << " " << c.efl;
    }
}

TEST(DsgDataObj, SystemLength)
{
    struct Case {
        std::initializer_list<double> thicknesses;
        double length;
    };
    // The object distance and the last thickness are left out: 10 + 5 + 80 = 95, and {0, 50} gives
    // 0. A folded path nets to 120 - 80 = 40, but when the way back is longer the result is that
    // backward total, 80, instead of the net -30.
    const Case cases[] = {
        {{1e10, 10, 5, 80, 0}, 95},
        {{0, 100, -80, 20, 0}, 40},  // folded: 120 forward, 80 back
        {{0, 50, -80, 0}, 80},       // more back than forward
        {{0, 50}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DesignWithThicknesses(c.thicknesses)->GetSystemLength(), c.length);
}

TEST(DsgDataObj, BackFocalDistance)
{
    // The back focal distance is the thickness of the last surface but one, the gap before the
    // image: 95, then 95 + 1.5 = 96.5, then 96.5 - 2 = 94.5.
    auto d = DesignWithThicknesses({1e10, 5, 95, 0});
    EXPECT_EQ(d->GetBFL(), 95);
    d->ShiftFocusPlus(1.5);
    EXPECT_EQ(d->Surfaces.GetItem(2)->Thickness, 96.5);
    d->ShiftFocusMinus(2);
    EXPECT_EQ(d->GetBFL(), 94.5);

    // With two surfaces the last but one is the object, whose distance must not be taken for a
    // back focus.
    auto objectAndImage = DesignWithThicknesses({1e10, 40});
    EXPECT_EQ(objectAndImage->GetBFL(), 0);
    objectAndImage->ShiftFocusPlus(5);  // no back focus to move; the object stays
    EXPECT_EQ(objectAndImage->Surfaces.GetItem(0)->Thickness, 1e10);
    auto none = DesignWithThicknesses({});
    none->SetBFL(10);  // nothing to set
    EXPECT_EQ(none->GetBFL(), 0);
    // A single surface makes SetBFL throw, whereas the same call on the empty design above does
    // nothing.
    EXPECT_THROW(DesignWithThicknesses({5})->SetBFL(10), EDataClass);
}

TEST(DsgDataObj, AiryRadius)
{
    TDsgDataObj d;
    // The radius in millimetres is 1.2197e-6 * nanometres * |F-number|. A negative focal length
    // can make the F-number negative, yet both signs must give the same 0.00268334 mm at 550 nm.
    d.FNumber = -4;
    EXPECT_DOUBLE_EQ(d.GetAiryRadiusAt(550), 1.2197e-6 * 550 * 4);
    d.FNumber = 4;
    EXPECT_DOUBLE_EQ(d.GetAiryRadiusAt(550), 1.2197e-6 * 550 * 4);

    AddWavelength(d, 0.5);
    AddWavelength(d, 0.6);
    // PrimaryWL counts from 1, so 2 picks 0.6 micrometres, which enters the formula as 600 nm.
    d.PrimaryWL = 2;
    EXPECT_DOUBLE_EQ(d.GetAiryRadius(), 1.2197e-6 * 600 * 4);
    EXPECT_DOUBLE_EQ(d.GetAiryDiameter(), 2 * 1.2197e-6 * 600 * 4);
    d.PrimaryWL = 3;  // names no wavelength: the first one is used
    EXPECT_DOUBLE_EQ(d.GetAiryRadius(), 1.2197e-6 * 500 * 4);
}

TEST(DsgDataObj, PrimaryWavelengthZeroMeansTheFirst)
{
    TDsgDataObj d;
    d.FNumber = 4;
    // An empty list has no first wavelength to fall back on, so the call throws instead of
    // returning a number.
    EXPECT_THROW(d.GetAiryRadius(), EDataClass);  // no wavelength at all
    AddWavelength(d, 0.5);
    AddWavelength(d, 0.6);
    d.PrimaryWL = 0;
    EXPECT_EQ(d.GetPrimaryWLIndex(), 0);
    EXPECT_DOUBLE_EQ(d.GetAiryRadius(), 1.2197e-6 * 500 * 4);
    // GetPrimaryWLIndex turns the number counted from 1 into a list index counted from 0, so 2
    // becomes 1.
    d.PrimaryWL = 2;
    EXPECT_EQ(d.GetPrimaryWLIndex(), 1);
    // A number beyond the list (or below 0) would pick a slot that no wavelength fills.
    for (int32_t bad : {3, 1000, -1}) {
        d.PrimaryWL = bad;
        EXPECT_EQ(d.GetPrimaryWLIndex(), 0) << bad;
    }
}

TEST(DsgDataObj, ActiveWavelengthsAndFields)
{
    TDsgDataObj d;
    // An empty list yields these start values, which puts the minimum above the maximum; code that
    // uses the two as a range has to expect that.
    EXPECT_EQ(d.GetMinActiveWavelength(), 2500);
    EXPECT_EQ(d.GetMaxActiveWavelength(), 0);
    // The inactive wavelengths lie at both ends, so ignoring the flag would give 486.1 and 700 nm.
    AddWavelength(d, 0.4861, 0);
    AddWavelength(d, 0.5876);
    AddWavelength(d, 0.6563);
    AddWavelength(d, 0.7, 0);
    EXPECT_EQ(d.GetActiveWavelengthCount(), 2);
    EXPECT_DOUBLE_EQ(d.GetMinActiveWavelength(), 587.6);
    EXPECT_DOUBLE_EQ(d.GetMaxActiveWavelength(), 656.3);

    // The inactive field has the largest x and y and would win if its flag were ignored. The
    // comparison is signed, not by magnitude: of the active y values -5 and 3 the maximum is 3.
    for (auto [x, y, active] : {std::tuple{-2.0, -5.0, 1}, std::tuple{1.0, 20.0, 0}, std::tuple{0.5, 3.0, 1}}) {
        auto f = std::make_unique<TFLDDataObj>();
        f->XField = x;
        f->YField = y;
        f->Active = static_cast<uint8_t>(active);
        d.Fields.Add(std::move(f));
    }
    EXPECT_EQ(d.GetActiveFieldCount(), 2);
    EXPECT_EQ(d.GetMaxActiveFieldX(), 0.5);
    EXPECT_EQ(d.GetMaxActiveFieldY(), 3);
}

TEST(DsgDataObj, StopAndImageRay)
{
    auto d = DesignWithThicknesses({1e10, 5, 10, 0});
    EXPECT_EQ(d->GetImageRayX(), 0);
    // The image ray is read from the last surface in the list, index 3 here; a design without
    // surfaces gives 0.
    d->Surfaces.GetItem(3)->XCoord = 0.25;
    d->Surfaces.GetItem(3)->YCoord = -1.5;
    EXPECT_EQ(d->GetImageRayX(), 0.25);
    EXPECT_EQ(d->GetImageRayY(), -1.5);
    // Another surface already carries the stop, so the loop shows that SetStopSurface clears the
    // old mark as well as setting the new one. Its argument is an index counted from 0.
    d->Surfaces.GetItem(1)->Stop = 1;
    d->SetStopSurface(2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->Surfaces.GetItem(i)->Stop, i == 2 ? 1 : 0);
    EXPECT_EQ(DesignWithThicknesses({})->GetImageRayY(), 0);
}

TEST(DsgDataObj, AssignLogsEachCopyButNotTheSolves)
{
    TDsgDataObj a;
    a.NewDefault();
    TDsgDataObj b;
    // Logging is on for the copy alone, which keeps the lines of the setup out of the record and
    // leaves later tests with the default state.
    DebugLogState = {dfDebugger, 0};
    b.Assign(a);
    DebugLogState = {};
    std::vector<std::string> assigned;
    for (const auto& line : TestUi().DebugLines)
        if (line.find(" - assigned") != std::string::npos) assigned.push_back(line.substr(line.find("] ") + 2));
    const auto line = [](const char* name) { return std::string("L0: DataClass \"") + name + "\" - assigned"; };
    // The order shows how the copy runs: records come before the list that holds them, and the
    // design logs last. The three surfaces give three lines; the merit and glass lists are empty
    // and give one line apiece.
    EXPECT_EQ(assigned, (std::vector<std::string>{line("TSurfDataObj"), line("TSurfDataObj"), line("TSurfDataObj"),
                                                  line("TSurfaceObj"), line("TMeritFuncObj"), line("TGlassObj"),
                                                  line("TFLDDataObj"), line("TFLDObj"), line("TWLDataObj"),
                                                  line("TWLObj"), line("TDsgDataObj")}));
}
