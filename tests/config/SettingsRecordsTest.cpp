/*
 * Tests the binary settings files, in which each dialog record is a block of fixed size at a fixed
 * place. The first part asks each block for its layout and compares it with the tables of sizes
 * and valid-byte offsets; the second saves and loads real files and looks at single bytes. Memory
 * and file meet in the global SettingsRecs, so tests empty it between a save and a load to stand
 * for a new program run. The last tests go through SaveDialogRecord and LoadDialogRecord, which
 * handle one dialog's record but work on the whole file.
 */
#include "config/SettingsRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

namespace fs = std::filesystem;

using TBytes = std::vector<uint8_t>;

TBytes ReadBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void WriteBytes(const std::string& path, const TBytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Runs Bind without any data, in Describe mode, to collect the fields of one block in the order it
// binds them.
template <class Records>
std::vector<TFieldInfo> LayoutOf(const TRecordBlock<Records>& block)
{
    Records records;
    TRecordBinder binder(TRecordBinder::Describe, {});
    block.Bind(binder, records);
    return binder.Layout();
}

// Name, size and valid-byte offset of every block, in file order.
struct TBlockCase {
    const char* Name;
    uint32_t Size;
    uint32_t Valid;
};

// The order matters: blocks carry no tag in the file, so a block's place is the sum of the sizes
// before it. TInitRec takes bytes 0 to 35, for example, and TConfigDlgRec starts at 36.
constexpr TBlockCase AnalysisCases[] = {
    {"TInitRec", 36, 32},        {"TConfigDlgRec", 204, 200}, {"TViewerRec", 80, 76},
    {"TMeritFuncRec", 32, 31},   {"TAberrCalcRec", 36, 35},   {"TComaRec", 20, 19},
    {"TDistortionRec", 16, 15},  {"TSphAberrRec", 16, 15},    {"TSphChrAberrRec", 16, 15},
    {"TAstigmFCRec", 20, 19},    {"TChrAberrRec", 12, 11},    {"TDetailSDRec", 52, 50},
    {"TRayFansRec", 52, 48},     {"TMatrixSDRec", 48, 47},    {"TMultiSDRec", 52, 50},
    {"TFullFieldSDRec", 48, 46}, {"TRayAberrRec", 36, 32},    {"TSSvsFieldRec", 40, 36},
    {"TSSvsFocusRec", 40, 39},   {"TSSvsWLRec", 32, 31},      {"TVignettingRec", 48, 45},
    {"TSurfaceWFRec", 24, 20},   {"TWFMapRec", 20, 18},       {"TWFFansRec", 32, 28},
    {"TWFvsFieldRec", 36, 32},   {"TWFvsFocusRec", 36, 35},   {"TWFvsWLRec", 28, 27},
    {"TGeomSurfPSFRec", 48, 46}, {"TGeomEERec", 56, 52},      {"TGeomMTFRec", 48, 44},
    {"TGeomTFMTFRec", 56, 52},   {"TMatrixPSFRec", 32, 29},   {"TMultiPlotRec", 36, 33},
    {"TDetailPSFRec", 36, 33},   {"TOpt2DLayoutRec", 44, 40}, {"TOpt3DLayoutRec", 56, 55},
};

constexpr TBlockCase TelescopeCases[] = {
    {"TOneMirrorRec", 24, 21},    {"TTwoMirrorRec", 32, 31},    {"TMaksutovCamRec", 36, 32},
    {"TMaksutovCassRec", 44, 42}, {"TSchmidtCamRec", 44, 40},   {"TSchmidtCassRec", 56, 54},
    {"THoughtonCamRec", 40, 36},  {"THoughtonCassRec", 44, 42}, {"TDoubletRec", 1092, 1088},
    {"TTripletRec", 1632, 1628},  {"TStevickPaulRec", 20, 16},  {"TRonchigramRec", 72, 71},
    {"TFoucaultgramRec", 72, 71}, {"TMosbyNullRec", 56, 54},    {"TTerebizhNullRec", 40, 38},
};

// N is deduced from the table, and the ASSERT on the count returns before the loop could index
// past the end of blocks.
template <class Records, size_t N>
void ExpectBlocks(std::span<const TRecordBlock<Records>> blocks, const TBlockCase (&cases)[N], uint32_t total)
{
    ASSERT_EQ(blocks.size(), N);
    uint32_t sum = 0;
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_STREQ(blocks[i].Name, cases[i].Name);
        EXPECT_EQ(blocks[i].Size, cases[i].Size);
        sum += blocks[i].Size;
        auto layout = LayoutOf(blocks[i]);
        // Bind may name the fields in any order; the overlap check needs them by rising offset.
        std::sort(layout.begin(), layout.end(), [](auto& a, auto& b) { return a.Offset < b.Offset; });
        int valid = 0;
        uint32_t end = 0;
        for (const auto& field : layout) {
            // end is the first byte behind the previous field. After a field at 0 of size 4 the
            // next may start at 4 or later; gaps are allowed, overlaps are not.
            EXPECT_GE(field.Offset, end) << field.Name << " overlaps the field before it";
            end = field.Offset + field.Size;
            EXPECT_LE(end, cases[i].Size) << field.Name;
            if (field.Kind == TFieldKind::Valid) {
                ++valid;
                EXPECT_EQ(field.Offset, cases[i].Valid);
            }
            // These kinds take four bytes and must start at a multiple of four.
            if (field.Kind == TFieldKind::Int32 || field.Kind == TFieldKind::Single || field.Kind == TFieldKind::Colour) {
                EXPECT_EQ(field.Offset % 4, 0u) << field.Name;
            }
        }
        // Exactly one valid byte per block, as it alone tells whether the record was ever saved.
        EXPECT_EQ(valid, 1);
    }
    EXPECT_EQ(sum, total);
}

TEST(SettingsRecordLayout, AnalysisFileHas36BlocksOf1524Bytes)
{
    ExpectBlocks(AnalysisBlocks(), AnalysisCases, 1524);
    EXPECT_EQ(AnalysisSettingsFileSize, 1524u);
}

TEST(SettingsRecordLayout, TelescopeFileHas15BlocksOf3304Bytes)
{
    ExpectBlocks(TelescopeBlocks(), TelescopeCases, 3304);
    EXPECT_EQ(TelescopeSettingsFileSize, 3304u);
}

// Gives each test empty records and a design name that leads to DOUBLET.CFG in the program folder.
// SettingsRecs, Cfg and Globals are global, so TearDown clears or restores them for the tests that
// follow.
class SettingsRecordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsRecs = {};
        savedPath_ = Cfg.ConfigPath;
        savedName_ = Globals.DsgFileName;
        Cfg.ConfigPath = GetProgramFolder();
        Globals.DsgFileName = "DOUBLET.DSG";
    }
    void TearDown() override
    {
        SettingsRecs = {};
        Cfg.ConfigPath = savedPath_;
        Globals.DsgFileName = savedName_;
    }
    std::string DesignFile() const { return GetProgramFolder() + "DOUBLET.CFG"; }
    std::string TelescopeFile() const { return GetProgramFolder() + "TELDSG.CFG"; }

    // Offset of block Index (0-based) in its file.
    template <class Records>
    static uint32_t BlockOffset(std::span<const TRecordBlock<Records>> blocks, size_t index)
    {
        // Sums the sizes of the blocks before index; index 0 gives 0.
        uint32_t offset = 0;
        for (size_t i = 0; i < index; ++i) offset += blocks[i].Size;
        return offset;
    }

    std::string savedPath_, savedName_;
};

TEST_F(SettingsRecordFiles, FieldsLieLittleEndianAtTheirOffsets)
{
    auto& coma = SettingsRecs.Analysis.Coma;
    coma.EdBFL = 1.5f;     // 0x3FC00000
    coma.EdScale = -2.0f;  // 0xC0000000
    coma.ComboWL = -1;
    coma.ComboUnits = 0x01020304;
    coma.CbShowTable = 1;
    coma.Valid = 1;
    ASSERT_TRUE(SaveAnalysisSettings(DesignFile()));
    const TBytes bytes = ReadBytes(DesignFile());
    ASSERT_EQ(bytes.size(), 1524u);
    // The sum is 388, reached a second time through BlockOffset, so the table and the hand-written
    // sizes must agree.
    const uint32_t at = 36 + 204 + 80 + 32 + 36;  // block 6 follows blocks 1 to 5
    EXPECT_EQ(BlockOffset(AnalysisBlocks(), 5), at);
    // Low byte first: 1.5f is 0x3FC00000 and gives 00 00 C0 3F, -1 gives four FF, and 0x01020304
    // gives 04 03 02 01. Of the last four bytes, the one at 18 is CbShowTable and the one at 19
    // Valid.
    const TBytes expected = {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0xFF,
                             0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x01, 0x01};
    EXPECT_EQ(TBytes(bytes.begin() + at, bytes.begin() + at + 20), expected);
    // Nothing else was set: every other byte is 0.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 1524 - std::count_if(expected.begin(), expected.end(),
                                                                               [](uint8_t v) { return v != 0; }));
}

TEST_F(SettingsRecordFiles, DoublesAndFixedTextsOfTheTelescopeFile)
{
    auto& t = SettingsRecs.Telescope;
    t.TerebizhNull.EdD1 = 1.0;  // 0x3FF0000000000000
    t.TerebizhNull.EdTitle = "My mirror";
    t.Doublet.Glass[0] = "N-BK7";
    t.Doublet.Catalog[1] = std::string(300, 'x');  // longer than a field holds
    t.Doublet.Lens[1].Index[2] = 1.0f;
    ASSERT_TRUE(SaveTelescopeSettings(TelescopeFile()));
    const TBytes bytes = ReadBytes(TelescopeFile());
    ASSERT_EQ(bytes.size(), 3304u);

    const uint32_t terebizh = 3304 - 40;
    // The double is stored low byte first too, so the 3F of 0x3FF0000000000000 comes last.
    EXPECT_EQ(TBytes(bytes.begin() + terebizh, bytes.begin() + terebizh + 8),
              (TBytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    // These four bytes stay zero although EdTitle is set: this kind of text is not put into the
    // file.
    EXPECT_EQ(TBytes(bytes.begin() + terebizh + 32, bytes.begin() + terebizh + 36), (TBytes{0, 0, 0, 0}));

    const uint32_t doublet = BlockOffset(TelescopeBlocks(), 8);
    EXPECT_EQ(doublet, 24u + 32 + 36 + 44 + 44 + 56 + 40 + 44);
    // Glass and catalog names of the doublet are stored in the file, unlike the title above: a
    // length byte, then the characters, then zeros. Here 5 stands at 64 and "N-BK7" at 65 to 69.
    EXPECT_EQ(bytes[doublet + 64], 5);
    EXPECT_EQ(std::string(bytes.begin() + doublet + 65, bytes.begin() + doublet + 70), "N-BK7");
    EXPECT_EQ(bytes[doublet + 70], 0);
    // 832 is 64 + 3 * 256: each name takes 256 bytes, one for the length and 255 for characters.
    // Of the 300 characters given, 255 are kept, and the last of them is at 832 + 255.
    EXPECT_EQ(bytes[doublet + 832], 255);  // second catalog name, cut to 255 characters
    EXPECT_EQ(bytes[doublet + 832 + 255], 'x');
    EXPECT_EQ(TBytes(bytes.begin() + doublet + 52, bytes.begin() + doublet + 56), (TBytes{0, 0, 0x80, 0x3F}));
}

TEST_F(SettingsRecordFiles, EveryFieldComesBackAfterARestart)
{
    // Distinct bytes in every field: pack a pattern, unpack it into the records.
    for (auto& block : AnalysisBlocks()) {
        TBytes pattern(block.Size);
        // The bytes count up from the block's size and wrap at 256, so blocks of different size
        // start differently and two fields that trade places would show.
        std::iota(pattern.begin(), pattern.end(), uint8_t(block.Size));
        TRecordBinder unpack(TRecordBinder::Unpack, std::span(pattern));
        block.Bind(unpack, SettingsRecs.Analysis);
    }
    ASSERT_TRUE(SaveAnalysisSettings(DesignFile()));
    // The comparison starts from this file and not from the pattern, because bytes that belong to
    // no field are not carried through the records.
    const TBytes first = ReadBytes(DesignFile());

    SettingsRecs = {};  // the next run
    ASSERT_TRUE(LoadAnalysisSettings(DesignFile()));
    ASSERT_TRUE(SaveAnalysisSettings(DesignFile()));
    EXPECT_EQ(ReadBytes(DesignFile()), first);
    // Byte i of the pattern is the size plus i: the block has 56 bytes and this field lies at 54,
    // which gives 110.
    EXPECT_EQ(SettingsRecs.Analysis.Opt3DLayout.CbShowAxis, static_cast<uint8_t>(56 + 54));
}

TEST_F(SettingsRecordFiles, ComaAndDistortionKeepTheirOwnBlocks)
{
    // The last value of each list is Valid, so both records count as saved.
    SettingsRecs.Analysis.Coma = {1.25f, 3.0f, 2, 1, 1, 0, 1, 1};
    SettingsRecs.Analysis.Distortion = {7.0f, 8.0f, 3, 0, 1, 0, 1};
    ASSERT_TRUE(SaveAnalysisSettings(DesignFile()));
    SettingsRecs = {};
    ASSERT_TRUE(LoadAnalysisSettings(DesignFile()));
    const auto& a = SettingsRecs.Analysis;
    EXPECT_EQ(a.Coma.EdBFL, 1.25f);
    EXPECT_EQ(a.Coma.EdScale, 3.0f);
    EXPECT_EQ(a.Coma.ComboWL, 2);
    EXPECT_EQ(a.Coma.Valid, 1);
    EXPECT_EQ(a.Distortion.EdBFL, 7.0f);
    EXPECT_EQ(a.Distortion.Valid, 1);
    // AberrCalc lies directly before Coma in the file; had a block slipped by one place, a
    // neighbour would show a set valid byte.
    EXPECT_EQ(a.AberrCalc.Valid, 0);
    EXPECT_EQ(a.AstigmFC.Valid, 0);
}

TEST_F(SettingsRecordFiles, LayoutRecordsGoToBlocks35And36)
{
    SettingsRecs.Analysis.Opt2DLayout.EdNr = 9;
    SettingsRecs.Analysis.Opt2DLayout.Valid = 1;
    ASSERT_TRUE(SaveAnalysisSettings(DesignFile()));
    const TBytes bytes = ReadBytes(DesignFile());
    // 1524 - 56 - 44 = 1424: the block is counted back from the end, past the 56 bytes of the last
    // one and its own 44.
    const uint32_t block35 = 1524 - 56 - 44;
    // The low byte is stored first, so the 9 appears at the very start of the block.
    EXPECT_EQ(bytes[block35], 9);
    EXPECT_EQ(bytes[block35 + 40], 1);
    EXPECT_TRUE(std::all_of(bytes.begin() + 1524 - 56, bytes.end(), [](uint8_t v) { return v == 0; }));
}

TEST_F(SettingsRecordFiles, TextsSurviveWithinARunOnly)
{
    auto& cam = SettingsRecs.Telescope.MaksutovCam;
    cam.Glass = "BK7";
    cam.GlassCatalog = "SCHOTT";
    cam.EdD1 = 150;
    ASSERT_TRUE(SaveTelescopeSettings(TelescopeFile()));
    // Changed after the save, so that the 150 below must come from the file.
    cam.EdD1 = 0;
    ASSERT_TRUE(LoadTelescopeSettings(TelescopeFile()));
    EXPECT_EQ(cam.EdD1, 150.0f);
    EXPECT_EQ(cam.Glass, "BK7");  // the same run: kept in memory

    SettingsRecs = {};  // the next run
    ASSERT_TRUE(LoadTelescopeSettings(TelescopeFile()));
    EXPECT_EQ(SettingsRecs.Telescope.MaksutovCam.EdD1, 150.0f);
    // The number comes back from the file, but the glass name was only in memory and is empty
    // after the reset.
    EXPECT_EQ(SettingsRecs.Telescope.MaksutovCam.Glass, "");
}

TEST_F(SettingsRecordFiles, MissingFileChangesNothing)
{
    // Marks the record, so that a load which touched it would show.
    SettingsRecs.Analysis.Init.EdCO = 12;
    SettingsRecs.Analysis.Init.Valid = 1;
    EXPECT_FALSE(CanLoadSettings(TSettingsFileKind::Analysis));
    EXPECT_FALSE(LoadAnalysisSettings(DesignFile()));
    EXPECT_EQ(SettingsRecs.Analysis.Init.EdCO, 12);
    EXPECT_EQ(SettingsRecs.Analysis.Init.Valid, 1);
}

// A file of the wrong size used to be read byte-wise into the records; now
// none of it is taken and no record counts as saved.
TEST_F(SettingsRecordFiles, FileOfAnotherSizeIsNotRead)
{
    // One byte short, one byte long, clearly short and empty: only the exact size of 1524 is
    // accepted.
    for (uint32_t size : {1523u, 1525u, 1500u, 0u}) {
        SCOPED_TRACE(size);
        // Filled with 1, so every valid byte would read as set if the content were taken after
        // all.
        WriteBytes(DesignFile(), TBytes(size, 0x01));
        SettingsRecs.Analysis.Init.EdCO = 12;
        SettingsRecs.Analysis.Init.Valid = 1;
        SettingsRecs.Analysis.Opt3DLayout.Valid = 1;
        SettingsRecs.Analysis.SlicesPSF.Valid = 1;
        EXPECT_FALSE(LoadAnalysisSettings(DesignFile()));
        EXPECT_EQ(SettingsRecs.Analysis.Init.EdCO, 12);
        // The old values stay in the fields, but Valid is cleared, which is what makes the dialog
        // ignore them.
        EXPECT_EQ(SettingsRecs.Analysis.Init.Valid, 0);
        EXPECT_EQ(SettingsRecs.Analysis.Opt3DLayout.Valid, 0);
        EXPECT_EQ(SettingsRecs.Analysis.SlicesPSF.Valid, 1);  // no block of the file
        EXPECT_FALSE(LoadDialogRecord(TSettingsFileKind::Analysis, SettingsRecs.Analysis.Init.Valid));
    }
    // The telescope file follows the same rule, here with one byte less than 3304.
    WriteBytes(TelescopeFile(), TBytes(3303, 0x01));
    SettingsRecs.Telescope.Triplet.Valid = 1;
    EXPECT_FALSE(LoadTelescopeSettings(TelescopeFile()));
    EXPECT_EQ(SettingsRecs.Telescope.Triplet.Valid, 0);
}

TEST_F(SettingsRecordFiles, UnopenableFilesRaise)
{
    // A directory stands where the file should be, so the name exists but cannot be read. This
    // raises, while a missing file only returns false.
    fs::create_directory(DesignFile());
    EXPECT_THROW(LoadAnalysisSettings(DesignFile()), EInOutError);
    EXPECT_THROW(SaveAnalysisSettings(GetProgramFolder() + "missing/x.CFG"), EInOutError);
}

TEST_F(SettingsRecordFiles, DialogSaveKeepsTheOtherDialogsRecords)
{
    EXPECT_FALSE(CanLoadSettings(TSettingsFileKind::Analysis));
    auto& a = SettingsRecs.Analysis;
    // The callback fills in the dialog's fields and leaves Valid alone; setting that is up to
    // SaveDialogRecord, as the load further down relies on it.
    SaveDialogRecord(TSettingsFileKind::Analysis, a.Coma.Valid, [&] { a.Coma.EdScale = 4.0f; });
    EXPECT_TRUE(CanLoadSettings(TSettingsFileKind::Analysis));
    EXPECT_EQ(ReadBytes(DesignFile()).size(), 1524u);

    SettingsRecs = {};  // the next run: only the detail spot diagram dialog is saved
    // Coma is zero in memory now, so the save has to read the file before it stores DetailSD.
    // Writing the whole file straight from memory would wipe the Coma block.
    SaveDialogRecord(TSettingsFileKind::Analysis, a.DetailSD.Valid, [&] { a.DetailSD.Nr = 7; });

    SettingsRecs = {};
    // a still refers to the right object, since SettingsRecs is assigned to and not replaced.
    EXPECT_TRUE(LoadDialogRecord(TSettingsFileKind::Analysis, a.Coma.Valid));
    EXPECT_EQ(a.Coma.EdScale, 4.0f);
    EXPECT_TRUE(LoadDialogRecord(TSettingsFileKind::Analysis, a.DetailSD.Valid));
    EXPECT_EQ(a.DetailSD.Nr, 7);
    // The file loads, yet the result is false, because this dialog's own valid byte was never set.
    EXPECT_FALSE(LoadDialogRecord(TSettingsFileKind::Analysis, a.Distortion.Valid));
}

TEST_F(SettingsRecordFiles, DialogSaveStopsOnAnUnreadableFile)
{
    // 1000 bytes instead of 3304, so the load that precedes a save cannot take over the other
    // dialogs' records.
    const TBytes damaged(1000, 0x5A);
    WriteBytes(TelescopeFile(), damaged);
    auto& t = SettingsRecs.Telescope;
    bool stored = false;
    EXPECT_THROW(SaveDialogRecord(TSettingsFileKind::Telescope, t.OneMirror.Valid, [&] { stored = true; }),
                 EInOutError);
    // The error comes before the callback runs, so neither the record nor the file has changed and
    // the user's old file is still there.
    EXPECT_FALSE(stored);
    EXPECT_EQ(t.OneMirror.Valid, 0);
    EXPECT_EQ(ReadBytes(TelescopeFile()), damaged);
}

}  // namespace
