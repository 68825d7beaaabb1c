/*
 * Runs the OPD grid export on a Cooke triplet and reads back what it writes: file names, header,
 * row order and one value recomputed with CalcOPD. ExportOpdGrids takes no arguments, so the
 * fixture passes everything through shared state: the current design, the data folder, the grid
 * size and the design's file name. Tests that need other conditions change that state before they
 * export.
 */
#include "optics/OpdGridExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/DesignFixtures.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "support/TestData.h"

namespace {

using OpdGridExport = KernelTest;

std::string FileText(const std::string& name)
{
    // Binary mode keeps the CR LF pairs on which the tests split the text. A file that can't be
    // opened gives an empty string, so check that it exists first.
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A Cooke triplet at the field (3, 8) degrees, which is not symmetric in x,
// writing into a fresh data folder.
class OpdGridExportFixture : public KernelTest {
protected:
    void SetUp() override
    {
        design_ = DesignOfReference(CookeTriplet());
        design_->Fields.GetItem(0)->XField = 3;
        design_->Fields.GetItem(0)->YField = 8;
        current_ = std::make_unique<CurrentDesignScope>(*design_);
        folder_ = MakeTempFolder();
        Cfg.DataPath = folder_;
        Cfg.OPDGridSize = 8;
        Globals.DsgFileName = "C:\\Lenses\\COOKE.DSG";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::unique_ptr<TDsgDataObj> design_;
    // Declared after design_ so that it is destroyed first, while the design it refers to still
    // exists.
    std::unique_ptr<CurrentDesignScope> current_;
    std::string folder_;
    // These are initialized before SetUp runs, so they hold the values from before the fixture's
    // changes.
    TKeepValue<std::string> dataPath_{Cfg.DataPath}, name_{Globals.DsgFileName};
    TKeepValue<int32_t> size_{Cfg.OPDGridSize};
};

TEST_F(OpdGridExportFixture, GridOfOneFieldAndWavelength)
{
    ExportOpdGrids();
    // Folder parts of the design's name are dropped.
    const std::string name = folder_ + "COOKEW0.OPD";
    ASSERT_TRUE(std::filesystem::exists(name));
    const std::vector<std::string> lines = SplitToList(FileText(name), "\r\n");
    EXPECT_EQ(lines[0], "550.00 +  10.00");
    // 9 x 9 grid points from -4 to 4; inside the pupil (radius 4 steps) are
    // 49, less the centre, whose OPD is 0.
    EXPECT_EQ(lines.size(), 1u + 48);
    // The first index varies slowest. At -4 only j = 0 lies in the pupil, since 16 + j * j may not
    // exceed 16.
    EXPECT_EQ(lines[1].substr(0, 15), "    -4,      0,");
    // The point (i, j) = (1, 3) carries the OPD of the pupil point (x, y) =
    // (1.25, 3.75), at its own angle.
    SetFieldPoint(0, *design_);
    // Four steps of 1.25 reach the pupil's edge at 5, so indices (1, 3) mean (1.25, 3.75).
    const double R = CalcExitPupilDistance(0, *design_), x = 1.25, y = 3.75;
    Cfg.RayPattern = 0;
    RaySampling.PupilRadius = static_cast<float>(std::hypot(x, y));
    // Pupil angles count from the y axis, hence atan2(x, y): about 18.4 degrees here.
    RaySampling.PupilAngle = static_cast<float>(std::atan2(x, y) * 180 / std::acos(-1.0));
    const float opd = static_cast<float>(
        CalcOPD(0, *design_, 0.00055, R, std::hypot(x, y), std::atan2(x, y) * 180 / std::acos(-1.0)));
    const std::string want = "     1,      3,  " + FormatReal(15, 8, opd);
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    // The mirror point (-x, y) differs: the grid is not mirrored.
    const std::string mirrored = "    -1,      3,  " + FormatReal(15, 8, opd);
    // This needs the field's x angle of 3 degrees; with 0 the two halves would agree.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), mirrored), lines.end());
}

TEST_F(OpdGridExportFixture, SeveralFieldsGetFilesOfTheirOwn)
{
    auto second = std::make_unique<TFLDDataObj>();
    design_->Fields.Add(std::move(second));
    auto third = std::make_unique<TFLDDataObj>();
    third->Active = 0;
    design_->Fields.Add(std::move(third));
    ExportOpdGrids();
    EXPECT_TRUE(std::filesystem::exists(folder_ + "COOKEF0W0.OPD"));
    EXPECT_TRUE(std::filesystem::exists(folder_ + "COOKEF1W0.OPD"));
    EXPECT_FALSE(std::filesystem::exists(folder_ + "COOKEF2W0.OPD"));
    // Equal texts would mean that both files were traced at the same field.
    EXPECT_NE(FileText(folder_ + "COOKEF0W0.OPD"), FileText(folder_ + "COOKEF1W0.OPD"));
    EXPECT_EQ(OpdGridFileName(3, 2, false), folder_ + "COOKEW2.OPD");
    Globals.DsgFileName = "../../etc/x.dsg";
    EXPECT_EQ(OpdGridFileName(0, 1, true), folder_ + "xF0W1.OPD");
}

TEST_F(OpdGridExportFixture, AFolderThatCannotBeWrittenRaises)
{
    // The export doesn't create the folder.
    Cfg.DataPath = folder_ + "missing/";
    EXPECT_THROW(ExportOpdGrids(), EInOutError);
}

TEST_F(OpdGridExportFixture, GridIndicesRunFromMinusHalfToHalf)
{
    Cfg.OPDGridSize = 128;
    design_->Fields.GetItem(0)->XField = design_->Fields.GetItem(0)->YField = 0;
    ExportOpdGrids();
    const std::vector<std::string> lines = SplitToList(FileText(folder_ + "COOKEW0.OPD"), "\r\n");
    EXPECT_EQ(lines[1].substr(0, 7), "   -64,");
    EXPECT_EQ(lines.back().substr(0, 7), "    64,");
}

}  // namespace
