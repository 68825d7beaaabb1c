// The lens catalogs: a design added to a small catalog reads back with its
// header and applies as the current design; Append takes the surfaces the
// manager promises; file names formed from stock numbers stay in their folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "catalogs/LensCatalog.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DesignCatalog.h"
#include "core/formats/DsgFile.h"
#include "support/ScriptedUiServices.h"
#include "optics/ShippedDesigns.h"

namespace {

// Each test starts from the shipped singlet, given a known stock number and header values. The
// settings point at the program folder, so catalogs are written and searched there.
class LensCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.LensCatPath = GetProgramFolder();
        Cfg.ExamplesPath = GetProgramFolder() + "Examples/";
        singlet = ShippedDesign("Singlet.dsg");
        singlet->StockNumber = "123";
        singlet->Keyword = "Lens Bi-Convex";
        singlet->LensDiameter = 20;
        singlet->LensFocalLength = 100;
        singlet->ElementCount = 1;
    }

    // The design in a new catalog file of its own, read back.
    void SaveAndReload(TDsgCatObj& readBack)
    {
        TDsgCatObj catalog;
        AddCatalogDesign(catalog, *singlet);
        AddCatalogDesign(catalog, *singlet);
        SaveDesignCatalog(catalog, 0, file);
        LoadDesignCatalog(readBack, 0, file);
    }

    // Applying and appending take a design as its .dsg text rather than as an object, so the tests
    // convert through here.
    std::string DsgText(const TDsgDataObj& d)
    {
        std::string text;
        GetDsgText(d, text);
        return text;
    }

    std::unique_ptr<TDsgDataObj> singlet;
    std::string file = GetProgramFolder() + "mycat.lns";
};

// Reads the second entry on purpose: its ID is 2 while its list index is 1, which shows that IDs
// count from one. Radius and glass are checked too, to prove that the surfaces follow the header.
TEST_F(LensCatalog, AnAddedDesignReadsBackWithItsHeaderAndIDs)
{
    TDsgCatObj readBack;
    SaveAndReload(readBack);
    ASSERT_EQ(readBack.Count(), 2);
    const TDsgDataObj& d = *readBack.GetItem(1);
    EXPECT_EQ(d.CatalogID, 2);
    EXPECT_EQ(d.StockNumber, "123");
    EXPECT_EQ(d.Keyword, "Lens Bi-Convex");
    EXPECT_DOUBLE_EQ(d.LensDiameter, 20);
    EXPECT_DOUBLE_EQ(d.LensFocalLength, 100);
    EXPECT_EQ(d.ElementCount, 1);
    EXPECT_EQ(d.Title, singlet->Title);
    ASSERT_EQ(d.GetSurfaceCount(), 4);
    EXPECT_DOUBLE_EQ(d.Surfaces.GetItem(1)->Radius, 103.36);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Glass, "N-BK7");
}

TEST_F(LensCatalog, ApplyGivesTheDefaultFieldsLinesFocusAndName)
{
    TDsgCatObj readBack;
    SaveAndReload(readBack);
    TDsgDataObj design;
    ApplyCatalogDesign(design, DsgText(*readBack.GetItem(0)), "mycat.lns");

    // The name is the catalog's file name without extension in capitals, an underscore and the
    // stock number: mycat.lns and 123 give MYCAT_123.dsg. The path is the examples folder, not the
    // catalog's.
    EXPECT_EQ(design.FileName, "MYCAT_123.dsg");
    EXPECT_EQ(design.FilePath, Cfg.ExamplesPath);
    ASSERT_FALSE(design.Description.empty());
    EXPECT_EQ(design.Description.back(), "Singlet 100 mm f/5 N-BK7 design, imported from mycat.lns");
    ASSERT_EQ(design.Fields.Count(), 4);
    EXPECT_DOUBLE_EQ(design.Fields.GetItem(0)->YField, 0);
    EXPECT_DOUBLE_EQ(design.Fields.GetItem(3)->YField, 0.45);
    EXPECT_DOUBLE_EQ(design.Fields.GetItem(3)->XField, 0);
    ASSERT_EQ(design.Wavelengths.Count(), 3);
    const double lines[] = {486.13, 546.07, 656.27};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(design.Wavelengths.GetItem(i)->GetValueNm(), lines[i], 1e-9);

    // The back focus of the thick lens at the primary line, closed form.
    const double wl = design.Wavelengths.GetItem(design.GetPrimaryWLIndex())->Value;
    const double n = design.GetGlassIndex("N-BK7", wl);
    // Stops before the closed form if no real glass index came back; at n = 1 the power would be
    // zero and the division below meaningless.
    ASSERT_GT(n, 1.5);
    const double r1 = 103.36, r2 = -103.36, t = 5;
    // The thick-lens power, with r2 negative for the biconvex back. At n = 1.5187 it is about
    // 0.00995, a focal length near 100.5, and the back focus comes to about 98.8. The result is
    // compared with what the design finds from its own surfaces.
    const double power = (n - 1) * (1 / r1 - 1 / r2 + (n - 1) * t / (n * r1 * r2));
    const double bfl = (1 - (n - 1) * t / (n * r1)) / power;
    EXPECT_NEAR(design.GetBFL(), bfl, 1e-6);
}

// Letters, digits, dots, hyphens and underscores pass unchanged; a slash, backslash, colon, space
// or byte above ASCII becomes an underscore, one for one. Dots may stay because ".." means the
// parent folder only when it stands as a whole path component, and no separator is left to make it
// one.
TEST_F(LensCatalog, AStockNumberCannotNameAnotherFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"../../etc/passwd", ".._.._etc_passwd"}, {"a\\b:c", "a_b_c"}, {"AB-12_x.5", "AB-12_x.5"}, {"", ""},
        {"n\xe9 1", "n__1"}};
    for (const auto& [stock, safe] : cases) EXPECT_EQ(SafeFileNamePart(stock), safe) << stock;

    singlet->StockNumber = "../evil";
    TDsgDataObj design;
    // The folder in front of the catalog name must not reach the file name either: "sub/mycat.lns"
    // contributes just MYCAT.
    ApplyCatalogDesign(design, DsgText(*singlet), "sub/mycat.lns");
    EXPECT_EQ(design.FileName, "MYCAT_.._evil.dsg");
}

// A five-surface design appended before surface 1 of the singlet: with
// "Ignore Object" its surfaces 1 to 3, else 0 to 3, in their order, none a stop.
TEST_F(LensCatalog, AppendInsertsTheSurfacesButTheImage)
{
    TDsgDataObj five;
    five.NewDefault();
    five.Surfaces.GetItem(1)->Radius = 11;
    // Copies surface 1 and inserts each copy just before the last surface, the image, so the radii
    // run 10, 11, 12, 13 from the object on. They serve as labels that show which surfaces were
    // taken and in which order.
    for (int r = 12; r <= 13; ++r) {
        auto s = std::make_unique<TSurfDataObj>();
        s->Assign(*five.Surfaces.GetItem(1));
        s->Radius = r;
        five.Surfaces.Insert(five.GetSurfaceCount() - 1, std::move(s));
    }
    five.Surfaces.GetItem(0)->Radius = 10;
    ASSERT_EQ(five.GetSurfaceCount(), 5);
    // The stop is put on a surface that is inserted in both passes, so the check for Stop 0 fails
    // if the flag is carried over into a design that has its own.
    five.SetStopSurface(2);
    const std::string text = DsgText(five);

    for (const bool ignoreObject : {true, false}) {
        // A fresh singlet for each pass, as appending changes the design in place.
        auto design = ShippedDesign("Singlet.dsg");
        AppendCatalogDesign(*design, text, 1, ignoreObject);
        const std::vector<double> inserted = ignoreObject ? std::vector<double>{11, 12, 13}
                                                          : std::vector<double>{10, 11, 12, 13};
        ASSERT_EQ(design->GetSurfaceCount(), 4 + static_cast<int>(inserted.size())) << ignoreObject;
        for (size_t i = 0; i < inserted.size(); ++i) {
            EXPECT_DOUBLE_EQ(design->Surfaces.GetItem(1 + static_cast<int>(i))->Radius, inserted[i]);
            EXPECT_EQ(design->Surfaces.GetItem(1 + static_cast<int>(i))->Stop, 0);
        }
        // The singlet's former surface 1 must follow directly after the inserted ones, at index 4
        // when the object is ignored and at 5 when it is not.
        EXPECT_DOUBLE_EQ(design->Surfaces.GetItem(1 + static_cast<int>(inserted.size()))->Radius, 103.36);
    }
}

TEST_F(LensCatalog, CatalogsAreFoundByExtensionInAnyCase)
{
    for (const char* name : {"MyLens.LNS", "b.lns", "c.zmf", "d.txt"}) std::ofstream(GetProgramFolder() + name) << "";
    std::vector<std::string> found = FindLensCatalogs(GetProgramFolder(), 0);
    // A folder listing has no guaranteed order, so the names are sorted before comparing. Capitals
    // sort before small letters, which puts MyLens.LNS ahead of b.lns.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"MyLens.LNS", "b.lns"}));
    EXPECT_EQ(FindLensCatalogs(GetProgramFolder(), 1), std::vector<std::string>{"c.zmf"});
}

TEST_F(LensCatalog, DesignCatalogCommandAppendsToTheChosenFile)
{
    TDsgCatObj one;
    AddCatalogDesign(one, *singlet);
    SaveDesignCatalog(one, 0, file);
    // AppendToCatalogFile takes its target from the design's own CatalogName, so the path has to
    // be set before the call. The first entry was already saved with stock number 123, and
    // changing the singlet now must leave that one as it is.
    singlet->CatalogName = Cfg.LensCatPath + "mycat.lns";
    singlet->StockNumber = "456";
    AppendToCatalogFile(*singlet);
    TDsgCatObj readBack;
    LoadDesignCatalog(readBack, 0, file);
    ASSERT_EQ(readBack.Count(), 2);
    EXPECT_EQ(readBack.GetItem(0)->StockNumber, "123");
    EXPECT_EQ(readBack.GetItem(1)->StockNumber, "456");

    singlet->CatalogName = Cfg.LensCatPath + "none.lns";
    // Appending needs an existing catalog: a missing one raises an error, and no file may be
    // created on the way.
    EXPECT_THROW(AppendToCatalogFile(*singlet), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(Cfg.LensCatPath + "none.lns"));
}

TEST_F(LensCatalog, NewCatalogAsksBeforeReplacing)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the question is asked. A no has to keep them and return false; a yes leaves a file of length
    // zero.
    std::ofstream(file) << "VERS 1\r\n";
    TestUi().MessageResults = {mrNo};
    EXPECT_FALSE(CreateEmptyLensCatalog(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(CreateEmptyLensCatalog(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

}  // namespace
