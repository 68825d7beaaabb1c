// The lens file: its layout byte by byte, a round trip of every field, and
// files whose description length or list indices do not fit refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "catalogs/LensCalc.h"
#include "catalogs/LensFile.h"
#include "support/ScriptedUiServices.h"

namespace {

// Saves a filled calculator with SaveLensFile, then either checks the raw bytes at fixed offsets
// or loads the file into a second calculator and compares the two. The LensFile fixture supplies
// the calculator, the file path and FillLens, which runs before a save because the controls feed
// it. LensFileDamage builds on that: each TDamage case patches or cuts a good file, and the load
// must throw EInOutError and leave the target calculator as it was.
std::string ReadBytes(const std::string& name)
{
    // Binary mode keeps "\r\n" as two bytes; text mode on Windows would join them and shift every
    // offset behind a description.
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, const std::string& bytes)
{
    // The temporary stream dies at the end of the statement, which flushes and closes the file
    // before a load opens it.
    std::ofstream(name, std::ios::binary) << bytes;
}

int32_t Int32At(const std::string& b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

float SingleAt(const std::string& b, size_t at)
{
    float v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// memcpy works at any alignment: the damage cases write at 2348 + 3 = 2351, where an int32_t
// pointer would be misaligned. The string must already reach at + 4.
void PutInt32(std::string& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

class LensFile : public ::testing::Test {
protected:
    void SetUp() override { calc.FormShow(); }

    // A lens with every field set to a value of its own; the controls are
    // what GetLensData reads, so they carry it.
    void FillLens(const std::string& description)
    {
        TLensControls& c = calc.Controls();
        // Te (2) comes before Tc (8.5) here, but the file stores Tc first; unequal numbers make a
        // swap visible.
        const char* numbers[LensEditCount] = {"50", "100", "2", "8.5", "51.5", "-120", "", "", "", "94.2", "1.51680"};
        for (int e = 0; e < LensEditCount; ++e) c.Edits[e].Text = numbers[e];
        c.Wavelength = "587.56";
        for (int i = 0; i < LensTextCount; ++i) c.Texts[i] = "text " + std::to_string(i + 1);
        // Set after the loop, which would otherwise put the short text back. A text's length is
        // held in one byte, so 255 characters are the most it can store.
        c.Texts[LensDesignerText] = std::string(300, 'd');  // cut to 255
        c.ShowTexts = {true, false, true, false, true, false, true, false, true};
        c.Description = description;
        c.Logo = false, c.Date = true, c.TickLines = true, c.BoldFont = false, c.Symbols = true, c.Portrait = true;
        c.UseGlassCatalog = false;
        c.InputMode = 3;
        c.LensType = 4;
        c.Catalog = 1;
    }

    std::string file = GetProgramFolder() + "lens.clc";
    TLensCalc calc;
};

TEST_F(LensFile, EmptyDescriptionGivesTheFixedSizeAndTheFieldsStandAtTheirOffsets)
{
    FillLens("");
    SaveLensFile(calc, file);
    const std::string b = ReadBytes(file);
    // 4 for the version, 9 singles (36), 9 texts of a length byte and 255 characters (2304), the
    // description length (4), four Int32 (16) and 16 flag bytes make 2380. ASSERT stops on a wrong
    // size before the reads below can run past the end.
    ASSERT_EQ(b.size(), 2380u);
    EXPECT_EQ(Int32At(b, 0), 1);
    EXPECT_FLOAT_EQ(SingleAt(b, 4), 50);     // D
    EXPECT_FLOAT_EQ(SingleAt(b, 8), 100);    // FL
    EXPECT_FLOAT_EQ(SingleAt(b, 12), 8.5f);  // Tc
    EXPECT_FLOAT_EQ(SingleAt(b, 16), 2);     // Te
    EXPECT_FLOAT_EQ(SingleAt(b, 20), 587.56f);
    EXPECT_FLOAT_EQ(SingleAt(b, 24), 1.5168f);
    EXPECT_FLOAT_EQ(SingleAt(b, 28), 51.5f);
    EXPECT_FLOAT_EQ(SingleAt(b, 32), -120);
    EXPECT_FLOAT_EQ(SingleAt(b, 36), 94.2f);
    EXPECT_EQ(b[40], 6);
    EXPECT_EQ(b.substr(41, 6), "text 1");
    EXPECT_EQ(b.substr(1320 + 1, 6), "text 6");  // the title
    EXPECT_EQ(static_cast<uint8_t>(b[1576]), 255);  // the designer, cut
    EXPECT_EQ(Int32At(b, 2344), 0);
    EXPECT_EQ(Int32At(b, 2348), 3);  // input mode
    EXPECT_EQ(Int32At(b, 2352), 4);  // lens type
    EXPECT_EQ(Int32At(b, 2356), 1);  // glass table
    // Logo, Date, comments 1-5, Title, Designer, Project, Revision, glass catalog, Tick, Bold, Symbols, Portrait.
    const std::string flags = b.substr(2364, 16);
    // The explicit length is needed because the first byte is zero, which would end a plain C
    // string at once.
    EXPECT_EQ(flags, std::string("\0\1\1\0\1\0\1\0\1\0\1\0\1\0\1\1", 16));
}

TEST_F(LensFile, DescriptionAddsItsLengthAndEveryFieldReadsBack)
{
    const std::string description = "first line\r\nsecond line";
    FillLens(description);
    SaveLensFile(calc, file);
    EXPECT_EQ(ReadBytes(file).size(), 2380u + description.size());
    const TLensValues saved = calc.Values();
    const TLensDocument savedDoc = calc.Document();

    TLensCalc other;
    other.FormShow();
    ASSERT_TRUE(LoadLensFile(other, file));
    const TLensValues& v = other.Values();
    for (auto f : {&TLensValues::D, &TLensValues::FL, &TLensValues::Tc, &TLensValues::Te, &TLensValues::WL,
                   &TLensValues::N, &TLensValues::R1, &TLensValues::R2, &TLensValues::BFL})
        EXPECT_EQ(v.*f, saved.*f);
    const TLensDocument& d = other.Document();
    EXPECT_EQ(d.Texts, savedDoc.Texts);
    EXPECT_EQ(d.Texts[LensDesignerText], std::string(255, 'd'));
    EXPECT_EQ(d.ShowTexts, savedDoc.ShowTexts);
    EXPECT_EQ(d.LensDescription, description);
    EXPECT_EQ(d.LensInputMode, 3);
    EXPECT_EQ(d.LensShape, 4);
    EXPECT_EQ(d.LensCatalogIndex, 1);
    EXPECT_EQ(d.LensGlassIndex, savedDoc.LensGlassIndex);
    EXPECT_EQ(std::tie(d.LensShowLogo, d.LensShowDate, d.LensUseGlassCatalog, d.LensTickLines, d.LensBoldFont,
                       d.LensSymbols, d.LensPortrait),
              std::make_tuple(false, true, false, true, false, true, true));
    EXPECT_EQ(d.LensFileName, file);
}

TEST_F(LensFile, AVersionReadIsWrittenBack)
{
    FillLens("");
    SaveLensFile(calc, file);
    std::string b = ReadBytes(file);
    // A number other than the usual 1 shows that the save writes the version the load kept, not a
    // constant.
    PutInt32(b, 0, 7);
    WriteBytes(file, b);
    ASSERT_TRUE(LoadLensFile(calc, file));
    SaveLensFile(calc, file);
    EXPECT_EQ(Int32At(ReadBytes(file), 0), 7);
}

// No file is an ordinary outcome reported by false, whereas a damaged one throws.
TEST_F(LensFile, AMissingFileReadsNothing)
{
    EXPECT_FALSE(LoadLensFile(calc, GetProgramFolder() + "none.clc"));
}

// Each case damages a good file; loading it raises the reason and leaves
// the calculator's lens as it was.
struct TDamage {
    const char* Name;
    size_t Offset;  // an Int32 put there (SIZE_MAX: the file is cut to Value bytes)
    int32_t Value;
    const char* Reason;
};

class LensFileDamage : public LensFile, public ::testing::WithParamInterface<TDamage> {};

TEST_P(LensFileDamage, IsRefusedAndChangesNothing)
{
    // Three characters of description move everything behind them by 3, which the offsets of the
    // cases add.
    FillLens("abc");
    SaveLensFile(calc, file);
    std::string b = ReadBytes(file);
    const TDamage& d = GetParam();
    if (d.Offset == SIZE_MAX)
        b.resize(static_cast<size_t>(d.Value));
    else
        PutInt32(b, d.Offset, d.Value);
    WriteBytes(file, b);

    TLensCalc other;
    other.FormShow();
    // Copies, not references, so a load that changed the calculator could not change these as
    // well.
    const TLensValues before = other.Values();
    const TLensDocument docBefore = other.Document();
    try {
        LoadLensFile(other, file);
        FAIL() << "accepted";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(d.Reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(other.Values().D, before.D);
    EXPECT_EQ(other.Document().Texts, docBefore.Texts);
    EXPECT_EQ(other.Document().LensDescription, docBefore.LensDescription);
    EXPECT_EQ(other.Document().LensInputMode, docBefore.LensInputMode);
    EXPECT_EQ(other.Document().LensVersion, docBefore.LensVersion);
}

// The good file has 2383 bytes. A length of 4 needs 2348 + 4 + 32 = 2384, so an excess of a single
// byte is caught. 0x7fffffff would overflow a 32-bit sum if anything were added to it. The cut to
// 10 bytes ends inside FL, which takes bytes 8 to 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, LensFileDamage,
    ::testing::Values(TDamage{"LengthBeyondTheFile", 2344, 4, "description length 4"},
                      TDamage{"NegativeLength", 2344, -1, "description length -1"},
                      TDamage{"HugeLength", 2344, 0x7fffffff, "beyond the end"},
                      TDamage{"InputModeOutside", 2348 + 3, 6, "data entering 6"},
                      TDamage{"LensTypeOutside", 2352 + 3, -2, "lens type -2"},
                      TDamage{"GlassTableOutside", 2356 + 3, 7, "glass catalog 7"},
                      TDamage{"GlassRowOutside", 2360 + 3, 100000, "glass row 100000"},
                      TDamage{"EndsEarly", SIZE_MAX, 10, "ends early"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
