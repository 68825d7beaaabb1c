/*
 * Packs the calculator's lens and document into one byte image and reads such an image back. Both
 * directions go through a record whose bind functions serve packing and unpacking alike. Saving
 * refreshes the values, fills the record and writes the image whole; loading measures the file,
 * unpacks it, checks the list indices and only then copies the record to the calculator. That
 * order matters, since a refused file has to leave the calculator unchanged.
 */
#include "catalogs/LensFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/Exceptions.h"
#include "base/WholeFile.h"
#include "catalogs/LensCalc.h"
#include "config/RecordBinder.h"

namespace {

// The fixed fields before the description, and those after it.
constexpr uint32_t HeadSize = 2344;
constexpr uint32_t LengthSize = 4;
// 2380 - 2344 - 4 = 32 bytes: the four 4-byte integers and the 16 flag bytes that BindTail places.
constexpr uint32_t TailSize = LensFileFixedSize - HeadSize - LengthSize;
constexpr int FlagCount = 16;

// The file's fields in file order, flags as their bytes.
struct TLensRecord {
    int32_t Version = 1;
    TLensValues V;
    std::array<std::string, LensTextCount> Texts;
    std::string Description;
    int32_t InputMode = 0, Shape = 0, Catalog = 0, Glass = 0;
    // Logo, Date, comments 1 to 5, Title, Designer, Project, Revision, glass
    // catalog, Tick Lines, Bold Font, Symbols, Portrait.
    std::array<uint8_t, FlagCount> Flags{};
};

// Offsets count from the start of the file. The binder's mode decides whether a field is written
// to the bytes or read from them, so a change here alters saving and loading together.
void BindHead(TRecordBinder& b, TLensRecord& r)
{
    FIELD(Int32, 0, Version);
    FIELD(Single, 4, V.D);
    FIELD(Single, 8, V.FL);
    FIELD(Single, 12, V.Tc);
    FIELD(Single, 16, V.Te);
    FIELD(Single, 20, V.WL);
    FIELD(Single, 24, V.N);
    FIELD(Single, 28, V.R1);
    FIELD(Single, 32, V.R2);
    FIELD(Single, 36, V.BFL);
    // Each text has a slot of 256 bytes: text 5 starts at 40 + 5 * 256 = 1320, and nine slots end
    // at 2344, the HeadSize.
    for (uint32_t i = 0; i < LensTextCount; ++i) b.ShortString(40 + 256 * i, r.Texts[i], "Texts");
}

void BindTail(TRecordBinder& b, TLensRecord& r)
{
    FIELD(Int32, 0, InputMode);
    FIELD(Int32, 4, Shape);
    FIELD(Int32, 8, Catalog);
    FIELD(Int32, 12, Glass);
    b.Raw(16, r.Flags, "Flags");
}

// The flags in file order: the glass-catalog flag before the sheet options.
std::array<bool*, FlagCount> Flags(TLensDocument& d)
{
    // The pointers lead into the document, so one order serves reading in RecordOf and writing in
    // Store; moving an entry changes the meaning of files already saved.
    return {&d.LensShowLogo, &d.LensShowDate, &d.ShowTexts[0], &d.ShowTexts[1], &d.ShowTexts[2], &d.ShowTexts[3],
            &d.ShowTexts[4], &d.ShowTexts[LensTitleText], &d.ShowTexts[LensDesignerText],
            &d.ShowTexts[LensProjectText], &d.ShowTexts[LensRevisionText], &d.LensUseGlassCatalog,
            &d.LensTickLines, &d.LensBoldFont, &d.LensSymbols, &d.LensPortrait};
}

TLensRecord RecordOf(TLensCalc& calc)
{
    TLensRecord r;
    TLensDocument& d = calc.Document();
    r.Version = d.LensVersion;
    r.V = calc.Values();
    r.Texts = d.Texts;
    r.Description = d.LensDescription;
    r.InputMode = d.LensInputMode;
    r.Shape = d.LensShape;
    r.Catalog = d.LensCatalogIndex;
    r.Glass = d.LensGlassIndex;
    const auto flags = Flags(d);
    for (int i = 0; i < FlagCount; ++i) r.Flags[i] = *flags[i] ? 1 : 0;
    return r;
}

void Store(const TLensRecord& r, TLensCalc& calc)
{
    TLensDocument& d = calc.Document();
    d.LensVersion = r.Version;
    TLensValues& v = calc.Values();
    // Only the nine values the file holds are copied; X1, X2 and FFL of the calculator keep what
    // they had.
    for (auto field : {&TLensValues::D, &TLensValues::FL, &TLensValues::Tc, &TLensValues::Te, &TLensValues::WL,
                       &TLensValues::N, &TLensValues::R1, &TLensValues::R2, &TLensValues::BFL})
        v.*field = r.V.*field;
    d.Texts = r.Texts;
    d.LensDescription = r.Description;
    d.LensInputMode = r.InputMode;
    d.LensShape = r.Shape;
    d.LensCatalogIndex = r.Catalog;
    d.LensGlassIndex = r.Glass;
    const auto flags = Flags(d);
    for (int i = 0; i < FlagCount; ++i) *flags[i] = r.Flags[i] != 0;
}

// Lowest byte first whatever the machine: 300 becomes 2C 01 00 00. The unsigned cast lets a
// negative value shift as its bit pattern.
void PutInt32(std::vector<uint8_t>& bytes, uint32_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

int32_t GetInt32(const std::vector<uint8_t>& bytes, uint32_t offset)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason)
{
    throw EInOutError("Cannot read lens file \"" + fileName + "\": " + reason);
}

// A list index the file gives, within 0 .. Count - 1.
void CheckIndex(const std::string& fileName, int32_t index, int count, const char* what)
{
    if (index < 0 || index >= count) Refuse(fileName, std::string(what) + " " + std::to_string(index) + " is not in its list");
}

void CheckLists(const std::string& fileName, const TLensRecord& r)
{
    CheckIndex(fileName, r.InputMode, LensInputModeCount, "data entering");
    CheckIndex(fileName, r.Shape, LensShapeCount, "lens type");
    const auto tables = GlassTables();
    // Has to come before the glass check, which indexes the tables with this catalog number.
    // RowCount also counts rows that are not carried, so a row number without a glass can pass.
    CheckIndex(fileName, r.Catalog, static_cast<int>(tables.size()), "glass catalog");
    // -1: no glass was chosen when the file was saved.
    if (r.Glass != -1) CheckIndex(fileName, r.Glass, tables[r.Catalog].RowCount, "glass row");
}

}  // namespace

void SaveLensFile(TLensCalc& calc, const std::string& fileName)
{
    calc.GetLensData();
    TLensRecord r = RecordOf(calc);
    const auto length = static_cast<uint32_t>(r.Description.size());
    // A description of 10 bytes makes 2390 bytes, with the tail at 2358.
    std::vector<uint8_t> bytes(LensFileFixedSize + length, 0);
    TRecordBinder head(TRecordBinder::Pack, std::span(bytes).first(HeadSize));
    BindHead(head, r);
    PutInt32(bytes, HeadSize, static_cast<int32_t>(length));
    std::copy(r.Description.begin(), r.Description.end(), bytes.begin() + HeadSize + LengthSize);
    TRecordBinder tail(TRecordBinder::Pack, std::span(bytes).last(TailSize));
    BindTail(tail, r);
    SaveWholeFile(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Reached only when the write did not throw, so a failed save keeps the former name.
    calc.Document().LensFileName = fileName;
}

bool LoadLensFile(TLensCalc& calc, const std::string& fileName)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return false;
    std::ifstream in(fileName, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Refuse(fileName, "read error");
    // Must precede GetInt32, which does not check its offset, and keeps the subtraction below from
    // wrapping. A file that could not be opened yields no bytes and is refused here too.
    if (bytes.size() < LensFileFixedSize) Refuse(fileName, "the file ends early");
    // The description's length first: it must leave the fields behind it in the file.
    const int32_t length = GetInt32(bytes, HeadSize);
    if (length < 0 || static_cast<uint64_t>(length) > bytes.size() - LensFileFixedSize)
        Refuse(fileName, "the description length " + std::to_string(length) + " reaches beyond the end of the file");
    TLensRecord r = RecordOf(calc);
    TRecordBinder head(TRecordBinder::Unpack, std::span(bytes).first(HeadSize));
    BindHead(head, r);
    const uint32_t start = HeadSize + LengthSize;
    r.Description.assign(bytes.begin() + start, bytes.begin() + start + length);
    // Found from the description's length, not from the file's end, so extra bytes behind the
    // flags are ignored.
    TRecordBinder tail(TRecordBinder::Unpack, std::span(bytes).subspan(start + length, TailSize));
    BindTail(tail, r);
    CheckLists(fileName, r);
    Store(r, calc);
    calc.Document().LensFileName = fileName;
    return true;
}
