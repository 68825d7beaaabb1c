/*
 * Saves small catalogs of lens designs to disk, loads them back and checks what arrives, together
 * with how the loaders split a file into designs and react to missing or malformed input. One
 * table of member-function pointers drives the same round trip through the LNS, ZMF and CAT
 * formats. The remaining tests write short files by hand and look at the designs and the count
 * that loading leaves in the catalog.
 */
#include "core/formats/DesignCatalog.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/Exceptions.h"
#include "core/formats/DsgFile.h"
#include "core/formats/ForeignTestSupport.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/ZemaxFile.h"

namespace {

// A one-lens design of the catalog.
std::unique_ptr<TDsgDataObj> Lens(const std::string& stock, double focal)
{
    // Radius and thickness both derive from the focal length (100 gives 50 and 100), so designs
    // loaded in the wrong order show up in the surface data as well as in the stock number.
    auto d = std::make_unique<TDsgDataObj>();
    d->NewDefault();
    d->Title = "Lens " + stock;
    d->StockNumber = stock;
    d->Keyword = "SINGLET";
    d->LensFocalLength = focal;
    d->LensDiameter = 25;
    d->ElementCount = 1;
    d->Surfaces.GetItem(1)->Radius = focal / 2;
    d->Surfaces.GetItem(1)->Thickness = focal;
    return d;
}

struct TCatalogFormat {
    const char* File;
    void (TDsgCatObj::*Save)(const std::string&) const;
    void (TDsgCatObj::*Load)(const std::string&);
};

// File is also the expected CatalogName after loading, so it must stay a bare name without a
// folder.
const TCatalogFormat Formats[] = {
    {"lenses.lns", &TDsgCatObj::SaveLnsFile, &TDsgCatObj::LoadLnsFile},
    {"lenses.zmf", &TDsgCatObj::SaveZmfFile, &TDsgCatObj::LoadZmfFile},
    {"lenses.cat", &TDsgCatObj::SaveCatFile, &TDsgCatObj::LoadCatFile},
};

class DesignCatalog : public ShippedGlassesTest {};

}  // namespace

TEST_F(DesignCatalog, SavedCatalogsLoadBackInOrder)
{
    TDsgCatObj catalog;
    catalog.Add(Lens("A100", 100));
    catalog.Add(Lens("B50", 50));
    catalog.Add(Lens("C25", 25));
    for (const TCatalogFormat& format : Formats) {
        SCOPED_TRACE(format.File);
        const std::string file = GetProgramFolder() + format.File;
        (catalog.*format.Save)(file);
        TDsgCatObj loaded;
        (loaded.*format.Load)(file);
        // Stops the test on a wrong count, before GetItem is called with indices that may not
        // exist.
        ASSERT_EQ(loaded.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const TDsgDataObj& a = *catalog.GetItem(i);
            const TDsgDataObj& b = *loaded.GetItem(i);
            EXPECT_EQ(b.CatalogID, i + 1);
            EXPECT_EQ(b.CatalogName, format.File);
            EXPECT_EQ(b.StockNumber, a.StockNumber);
            EXPECT_EQ(b.Keyword, a.Keyword);
            EXPECT_DOUBLE_EQ(b.LensFocalLength, a.LensFocalLength);
            EXPECT_DOUBLE_EQ(b.LensDiameter, a.LensDiameter);
            ASSERT_EQ(b.Surfaces.Count(), 3);
            EXPECT_DOUBLE_EQ(b.Surfaces.GetItem(1)->Radius, a.Surfaces.GetItem(1)->Radius);
            EXPECT_DOUBLE_EQ(b.Surfaces.GetItem(1)->Thickness, a.Surfaces.GetItem(1)->Thickness);
        }
        // A second catalog continues behind the largest ID.
        loaded.Delete(0);
        (loaded.*format.Load)(file);
        // Two designs remain with IDs 2 and 3, and three more are appended as 4, 5 and 6.
        // Numbering by count instead would give the first new one 3, a duplicate.
        ASSERT_EQ(loaded.Count(), 5);
        EXPECT_EQ(loaded.GetItem(2)->CatalogID, 4);
        EXPECT_EQ(loaded.GetItem(4)->CatalogID, 6);
        EXPECT_EQ(loaded.GetItem(4)->StockNumber, "C25");
    }
}

TEST_F(DesignCatalog, BlocksStartAtEveryVersLine)
{
    // Text ahead of the first VERS line belongs to no design, blank lines do not end a block, and
    // the lower-case "vers" starts one too.
    const std::string file = TestFile("mixed.zmf", Crlf({"text before the first design", "VERS 1", "NAME one", "",
                                                         "SURF 0", "", "", "vers 2", "NAME two", "SURF 0",
                                                         "SURF 1", "  DISZ 4"}));
    TDsgCatObj catalog;
    catalog.LoadZmfFile(file);
    ASSERT_EQ(catalog.Count(), 2);
    EXPECT_EQ(catalog.GetItem(0)->Title, "one");
    EXPECT_EQ(catalog.GetItem(0)->Surfaces.Count(), 1);
    EXPECT_EQ(catalog.GetItem(1)->Title, "two");
    ASSERT_EQ(catalog.GetItem(1)->Surfaces.Count(), 2);
    EXPECT_DOUBLE_EQ(catalog.GetItem(1)->Surfaces.GetItem(1)->Thickness, 4);  // the block's last line
}

TEST_F(DesignCatalog, NothingIsAddedWithoutDesigns)
{
    TDsgCatObj catalog;
    // A file that does not exist must leave the catalog empty without throwing, since an exception
    // would fail this test.
    catalog.LoadLnsFile(GetProgramFolder() + "missing.lns");
    catalog.LoadCatFile(TestFile("empty.cat", Crlf({"no design", "here"})));
    EXPECT_EQ(catalog.Count(), 0);
}

TEST_F(DesignCatalog, AReaderErrorStopsTheLoadingAtItsDesign)
{
    // The "x" after FTYP is not a number, so the second of three blocks throws. The first design
    // is already in the catalog and stays; the third is never added.
    const std::string file = TestFile("bad.cat", Crlf({"VERS 5.88", "SUR 0", "VERS 5.88", "FTYP x", "VERS 5.88"}));
    TDsgCatObj catalog;
    EXPECT_THROW(catalog.LoadCatFile(file), EConvertError);
    EXPECT_EQ(catalog.Count(), 1);
}
