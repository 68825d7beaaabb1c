// A design written in each format of another program and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"

namespace {

// The ID is one above the highest already in the list, so it must be read before the new field is
// added; the three calls in MakeDesign give ascending IDs.
void AddField(TDsgDataObj& d, double x, double y, double weight)
{
    auto f = std::make_unique<TFLDDataObj>();
    f->ID = d.Fields.GetMaxID() + 1;
    f->XField = x;
    f->YField = y;
    f->Weight = weight;
    d.Fields.Add(std::move(f));
}

void AddWavelength(TDsgDataObj& d, double value, double weight)
{
    auto w = std::make_unique<TWLDataObj>();
    w->ID = d.Wavelengths.GetMaxID() + 1;
    w->Value = value;
    w->Weight = weight;
    d.Wavelengths.Add(std::move(w));
}

// Surfaces are numbered by position: the ID is the count before adding, so the object surface gets
// 0. The returned reference is the surface now held by the design, which lets a caller set the
// conic, stop or comment that has no parameter here.
TSurfDataObj& AddSurface(TDsgDataObj& d, double radius, double thickness, const std::string& glass = "",
                         double semi = 0)
{
    auto s = std::make_unique<TSurfDataObj>();
    s->ID = d.Surfaces.Count();
    s->Radius = radius;
    s->Thickness = thickness;
    s->Glass = glass;
    s->SemiDiameter = semi;
    return *d.Surfaces.GetItem(d.Surfaces.Add(std::move(s)));
}

// A cemented doublet with an aspheric rear lens and a stop between them.
void MakeDesign(TDsgDataObj& d)
{
    // Clearing first lets the same object be filled again without doubling its fields, wavelengths
    // and surfaces.
    d.Clear();
    // The colon, semicolon and equals sign must survive as plain text in the formats that keep the
    // title.
    d.Title = "Round trip: test; a=b";
    d.Notes = {"note one", "note two"};
    d.Designer = "Jane Doe";
    d.ApertureKind = apertureEPD;
    d.ApertureValue = d.EPD = 12.3456789;
    AddField(d, 0, 0, 1);
    AddField(d, 0, 5.25, 0.5);
    // The largest Y angle, and so the one field expected back from a format without AllFields.
    AddField(d, 1.5, 7.123456789, 0.25);
    AddWavelength(d, 0.4861327, 0.5);
    AddWavelength(d, 0.5875618, 1);
    AddWavelength(d, 0.6562725, 2);
    d.PrimaryWL = 2;
    AddSurface(d, 0, 1e10);
    AddSurface(d, 50.123456, 5.5, "N-BK7", 12.5).Comment = "front: crown";
    AddSurface(d, -40, 2, "F2", 12).Conic = -0.5;
    // Radius 0 is a plane: the stop lies on the flat rear face of the doublet, surface 3.
    AddSurface(d, 0, 10, "", 8).Stop = 1;
    TSurfDataObj& asphere = AddSurface(d, 80, 45, "N-SF6", 10);
    asphere.SurfaceType = surfEvenAsphere;
    asphere.Conic = -1.2;
    // Prm[k] belongs to r^(2k), so these are the r^4 and r^6 terms, inside the r^4 to r^10 range
    // that an OSLO file can hold.
    asphere.Prm[2] = 1e-5;
    asphere.Prm[3] = -2.5e-8;
    AddSurface(d, 0, 30, "", 9);
    AddSurface(d, 0, 0);
}

// One format under test: how to write and read it, and which parts of the design are expected to
// come back. The flags choose the expectations, so a new format needs only a row in Formats.
struct TFormat {
    const char* Name;
    std::function<void(const TDsgDataObj&, const std::string&)> Save;
    std::function<void(TDsgDataObj&, const std::string&)> Read;
    bool AllFields;  // else the largest field angle only
    bool Title;
    bool PrimaryFirst;  // the primary wavelength is wavelength 1 of the file
};

// The lambdas fit the readers that take a third argument to the two-argument Read; ReadLen fits as
// it is.
const TFormat Formats[] = {
    {"lens.zmx", SaveZmx, [](TDsgDataObj& d, const std::string& f) { ReadZmx(d, f, ""); }, true, true, false},
    {"lens.otx", SaveOtx, [](TDsgDataObj& d, const std::string& f) { ReadOtx(d, f, ""); }, true, false, false},
    {"lens.len", SaveLen, ReadLen, false, true, true},
};

class ForeignRoundTrip : public ShippedGlassesTest {};

}  // namespace

TEST_F(ForeignRoundTrip, SurfacesFieldsWavelengthsAndApertureComeBack)
{
    TDsgDataObj d;
    MakeDesign(d);
    for (const TFormat& format : Formats) {
        SCOPED_TRACE(format.Name);
        const std::string file = GetProgramFolder() + format.Name;
        format.Save(d, file);
        TDsgDataObj back;
        format.Read(back, file);

        EXPECT_EQ(back.ApertureKind, apertureEPD);
        EXPECT_DOUBLE_EQ(back.ApertureValue, 12.3456789);
        EXPECT_EQ(back.Notes, d.Notes);
        if (format.Title) {
            EXPECT_EQ(back.Title, d.Title);
        }
        ASSERT_EQ(back.Wavelengths.Count(), 3);
        // Row 0 keeps the design's order, row 1 puts the primary first. With PrimaryFirst the
        // file's values are 0.5875618, 0.4861327, 0.6562725 and their weights 1, 0.5, 2: each
        // weight must move with its wavelength.
        const int order[2][3] = {{0, 1, 2}, {1, 0, 2}};
        for (int i = 0; i < 3; ++i) {
            const TWLDataObj& w = *d.Wavelengths.GetItem(order[format.PrimaryFirst][i]);
            EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(i)->Value, w.Value);
            EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(i)->Weight, w.Weight);
        }
        EXPECT_EQ(back.PrimaryWL, format.PrimaryFirst ? 1 : 2);
        // PrimaryWL counts from 1 and GetItem from 0. Whether it comes back as 2 or 1, it must
        // select the same d line.
        EXPECT_DOUBLE_EQ(back.Wavelengths.GetItem(back.PrimaryWL - 1)->Value, 0.5875618);
        if (format.AllFields) {
            ASSERT_EQ(back.Fields.Count(), 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_DOUBLE_EQ(back.Fields.GetItem(i)->XField, d.Fields.GetItem(i)->XField);
                EXPECT_DOUBLE_EQ(back.Fields.GetItem(i)->YField, d.Fields.GetItem(i)->YField);
                EXPECT_DOUBLE_EQ(back.Fields.GetItem(i)->Weight, d.Fields.GetItem(i)->Weight);
            }
        } else {
            ASSERT_EQ(back.Fields.Count(), 1);
            EXPECT_DOUBLE_EQ(back.Fields.GetItem(0)->YField, 7.123456789);
        }

        // An assertion, since the loop reads both designs by the same index.
        ASSERT_EQ(back.Surfaces.Count(), d.Surfaces.Count());
        for (int i = 0; i < d.Surfaces.Count(); ++i) {
            SCOPED_TRACE(i);
            const TSurfDataObj& a = *d.Surfaces.GetItem(i);
            const TSurfDataObj& b = *back.Surfaces.GetItem(i);
            EXPECT_EQ(b.SurfaceType, a.SurfaceType);
            EXPECT_NEAR(b.Radius, a.Radius, 1e-8);
            // For the object distance of 1e10 this means exact equality, as neighbouring doubles
            // there lie about 2e-6 apart.
            EXPECT_NEAR(b.Thickness, a.Thickness, 1e-8);
            EXPECT_NEAR(b.Conic, a.Conic, 1e-8);
            EXPECT_NEAR(b.SemiDiameter, a.SemiDiameter, 1e-5);
            EXPECT_EQ(b.Glass, a.Glass);
            EXPECT_EQ(b.Stop, a.Stop);
            EXPECT_EQ(b.Comment, a.Comment);
            EXPECT_EQ(b.ApertureType, a.ApertureType);
            // The tolerance is relative: 1e-19 for the 1e-5 term. For an unused parameter it is 0,
            // so a zero must come back as exactly zero.
            for (int k = 1; k <= 8; ++k) EXPECT_NEAR(b.Prm[k], a.Prm[k], 1e-14 * std::fabs(a.Prm[k])) << k;
        }
        // Each catalog is read once: no glass stands twice in the design's set.
        std::set<std::pair<std::string, std::string>> glasses;
        // Catalog and name together form the key, so the same glass name in two catalogs is no
        // duplicate.
        for (int i = 0; i < back.GlassSet.Count(); ++i)
            glasses.emplace(back.GlassSet.GetItem(i)->Catalog, back.GlassSet.GetItem(i)->Name);
        EXPECT_EQ(static_cast<int>(glasses.size()), back.GlassSet.Count());
        // Without this an empty set would pass the comparison above.
        EXPECT_GT(back.GlassSet.Count(), 0);
        // The indices come from the catalogs.
        EXPECT_NEAR(back.Surfaces.GetItem(1)->GetNidx(back.GetPrimaryWLIndex()), 1.5168, 1e-4);
    }
}

// A glass no catalog holds is reported once per surface, not once for every
// index update of the read.
TEST_F(ForeignRoundTrip, AMissingGlassIsReportedOnce)
{
    TDsgDataObj d;
    MakeDesign(d);
    // Surface 2 alone gets the unknown name, so one report is due per read.
    d.Surfaces.GetItem(2)->Glass = "UNHEARD";
    for (const TFormat& format : Formats) {
        SCOPED_TRACE(format.Name);
        const std::string file = GetProgramFolder() + format.Name;
        format.Save(d, file);
        // Reset after saving, so that only messages from this read are counted, not those of the
        // writer or of the previous format.
        TestUi().Reset();
        TDsgDataObj back;
        format.Read(back, file);
        const auto& calls = TestUi().Calls;
        // Exactly one: a reader that stays silent about the glass fails as well as one that
        // repeats itself.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.find("Cannot find glass UNHEARD!") != std::string::npos; }),
                  1);
    }
}
