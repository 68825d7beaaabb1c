/*
 * Moves the records in SettingsRecs to and from two files, each one run of fixed-size blocks. A
 * load checks the file's size, reads all bytes and then unpacks them; a save packs all records
 * into one buffer and hands it to WriteWholeFile. The dialog functions work on the same shared
 * records, so the valid byte a dialog passes in must be the one of its own record there.
 */
#include "config/SettingsRecords.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/Exceptions.h"
#include "config/SettingsFileNames.h"
#include "base/WholeFile.h"

TSettingsRecords SettingsRecs;

namespace {

namespace fs = std::filesystem;

// A block starts at the sum of the sizes before it, so table order is file order: telescope blocks
// of 24, 32 and 36 bytes start at 0, 24 and 56. Each binder sees its own block alone, which is why
// field offsets count from the record's start.
template <class Records>
void ForEachBlock(std::span<const TRecordBlock<Records>> blocks, Records& records, TRecordBinder::TMode mode,
                  std::span<uint8_t> bytes)
{
    uint32_t offset = 0;
    for (const auto& block : blocks) {
        // Invalidate comes without bytes, and a subspan beyond the end of an empty span would be
        // undefined behaviour.
        TRecordBinder binder(mode, bytes.empty() ? bytes : bytes.subspan(offset, block.Size));
        block.Bind(binder, records);
        offset += block.Size;
    }
}

template <class Records>
bool LoadBlocks(const std::string& fileName, std::span<const TRecordBlock<Records>> blocks, uint32_t fileSize,
                Records& records)
{
    std::error_code ec;
    // An error while looking for the file also counts as missing, and the records stay as they
    // are.
    if (!fs::exists(fileName, ec)) return false;
    const auto cannotOpen = [&] { return EInOutError("Cannot open file \"" + fileName + "\""); };
    if (fs::is_directory(fileName, ec)) throw cannotOpen();
    std::ifstream f(fileName, std::ios::binary);
    if (!f) throw cannotOpen();
    // A file of another size is no file of these records (an older layout,
    // a damaged or foreign file): none of its bytes is taken.
    if (fs::file_size(fileName, ec) != fileSize || ec) {
        ForEachBlock(blocks, records, TRecordBinder::Invalidate, {});
        return false;
    }
    std::vector<uint8_t> bytes(fileSize);
    f.read(reinterpret_cast<char*>(bytes.data()), fileSize);
    // A short read is treated like a wrong size. Unpacking waits until all bytes are here, so no
    // record is filled from part of a file.
    if (f.gcount() != static_cast<std::streamsize>(fileSize)) {
        ForEachBlock(blocks, records, TRecordBinder::Invalidate, {});
        return false;
    }
    ForEachBlock(blocks, records, TRecordBinder::Unpack, std::span(bytes));
    return true;
}

template <class Records>
bool SaveBlocks(const std::string& fileName, std::span<const TRecordBlock<Records>> blocks, uint32_t fileSize,
                Records& records)
{
    // Zeroed first, so gaps between fields, text slots and the tails of short strings are 0 in the
    // file.
    std::vector<uint8_t> bytes(fileSize, 0);
    ForEachBlock(blocks, records, TRecordBinder::Pack, std::span(bytes));
    switch (WriteWholeFile(fileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
    case TWholeFileResult::Written: return true;
    case TWholeFileResult::CannotCreate: throw EInOutError("Cannot create file \"" + fileName + "\"");
    default: return false;
    }
}

bool LoadSettingsFile(TSettingsFileKind kind)
{
    const std::string name = SettingsFileName(kind);
    return kind == TSettingsFileKind::Analysis ? LoadAnalysisSettings(name) : LoadTelescopeSettings(name);
}

bool SaveSettingsFile(TSettingsFileKind kind)
{
    const std::string name = SettingsFileName(kind);
    return kind == TSettingsFileKind::Analysis ? SaveAnalysisSettings(name) : SaveTelescopeSettings(name);
}

}  // namespace

bool LoadAnalysisSettings(const std::string& fileName)
{
    return LoadBlocks(fileName, AnalysisBlocks(), AnalysisSettingsFileSize, SettingsRecs.Analysis);
}

bool LoadTelescopeSettings(const std::string& fileName)
{
    return LoadBlocks(fileName, TelescopeBlocks(), TelescopeSettingsFileSize, SettingsRecs.Telescope);
}

bool SaveAnalysisSettings(const std::string& fileName)
{
    return SaveBlocks(fileName, AnalysisBlocks(), AnalysisSettingsFileSize, SettingsRecs.Analysis);
}

bool SaveTelescopeSettings(const std::string& fileName)
{
    return SaveBlocks(fileName, TelescopeBlocks(), TelescopeSettingsFileSize, SettingsRecs.Telescope);
}

std::string SettingsFileName(TSettingsFileKind kind)
{
    return kind == TSettingsFileKind::Analysis ? GetDsgCfgFileName() : GetTelDsgCfgFileName();
}

bool CanLoadSettings(TSettingsFileKind kind)
{
    std::error_code ec;
    return fs::exists(SettingsFileName(kind), ec);
}

bool LoadDialogRecord(TSettingsFileKind kind, const uint8_t& valid)
{
    // The result is not needed, since valid tells the outcome: a wrong size clears it, and a
    // missing file leaves it as it was in memory.
    LoadSettingsFile(kind);
    return valid != 0;
}

void SaveDialogRecord(TSettingsFileKind kind, uint8_t& valid, const std::function<void()>& storeControls)
{
    const std::string name = SettingsFileName(kind);
    // Writing all records over a file that could not be read would throw
    // away what the other dialogs saved in it.
    if (CanLoadSettings(kind) && !LoadSettingsFile(kind))
        throw EInOutError("The settings file " + name +
                          " cannot be read, so nothing was saved. Rename or remove it to save new settings.");
    // This and storeControls must follow the load, which overwrites every record of the file; done
    // earlier, the old file values would replace the dialog's new ones.
    valid = 1;
    storeControls();
    if (!SaveSettingsFile(kind)) throw EInOutError("In " + name + " kann nicht geschrieben werden");
}
