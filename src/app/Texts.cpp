/*
 * Finds form texts by number in one block of bytes that is loaded on the first lookup and kept in
 * Table. ParseTextRef takes the id out of a reference, GetLangText chooses between the language's
 * id and the base id, and GetTableText follows the id's offset to its record. Exceptions from the
 * lower levels end in ParseTextRef, which reports them as not found.
 */
#include "app/Texts.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "base/SameText.h"
#include "base/UiServices.h"
#include "core/Settings.h"

namespace {

// The unit's state: the table's bytes once loaded, and whether a load was
// tried (a failed load is not tried again).
struct TStringTableState {
    std::optional<std::string> Block;
    bool LoadAttempted = false;
};

TStringTableState Table;

// Goes from the highest address down, so the bytes 0x34 0x12 give 0x1234. The caller checks
// beforehand that they lie inside the block.
uint32_t ReadUInt(const std::string& block, std::size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(block[at + static_cast<std::size_t>(i)]);
    return v;
}

[[noreturn]] void CorruptTable(int id)
{
    throw Exception("Assertion failed: the language table has no room for the text of id " + std::to_string(id));
}

// "419" -> 419; anything but an optional sign and decimal digits gives 0.
int RefId(std::string_view digits)
{
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int id = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(digits.data(), last, id);
    return ec == std::errc() && end == last ? id : 0;
}

}  // namespace

void LoadStringTable()
{
    if (Table.Block) throw Exception("Internal stringtable already loaded");
    std::string data;
    if (!Ui().ProgramResource(StringTableResource, data)) return;
    if (data.empty()) throw Exception("Failed to determine resource size");
    Table.Block = std::move(data);
}

void EnsureStringTable()
{
    if (Table.LoadAttempted) return;
    try {
        LoadStringTable();
    } catch (...) {
        // Set before the exception goes on, so later lookups find no table instead of trying the
        // load again.
        Table.LoadAttempted = true;
        throw;
    }
    Table.LoadAttempted = true;
}

std::string GetTableText(int id)
{
    if (!Table.LoadAttempted) EnsureStringTable();
    // Without a table there are no such texts: this platform has no numbered
    // string resources to fall back on.
    if (!Table.Block || id < 0 || id >= TextIdCount) return {};
    const std::string& block = *Table.Block;
    const std::size_t slot = static_cast<std::size_t>(id) * 4;
    if (slot + 4 > block.size()) CorruptTable(id);
    const auto offset = static_cast<int32_t>(ReadUInt(block, slot, 4));
    if (offset == -1) return {};
    // Unsigned and wide: every other negative offset fails as well.
    const uint64_t at = static_cast<uint64_t>(static_cast<uint32_t>(offset)) + TextRecordsStart;
    if (at + 2 >= block.size()) CorruptTable(id);
    const uint32_t length = ReadUInt(block, at, 2);
    // The length comes from the table itself, so the record's end is checked before the copy.
    if (at + 2 + length > block.size()) CorruptTable(id);
    return block.substr(at + 2, length);
}

std::string GetLangText(int id, bool& found)
{
    const int language = Cfg.Language;
    // Id 419 in language 2 looks up 20419; a setting outside 1 to 5 looks up 419 itself.
    std::string text = GetTableText(language >= 1 && language <= 5 ? id + TextLanguageStep * language : id);
    if (text.empty()) text = GetTableText(id);
    // Decided before the marker below becomes an empty text, so that the marker still counts as
    // found.
    found = !text.empty();
    if (SameText(text, EmptyStringText)) return {};
    return text;
}

std::string ParseTextRef(const std::string& text, TShortCut& shortCut, bool& found)
{
    shortCut = 0;
    found = false;
    if (text.empty() || text.front() != '@') return {};
    // In "@419:Open" the colon is at 4, so 3 characters are taken. Without a colon the count is
    // huge and substr stops at the end of the text.
    const std::string_view ref = std::string_view(text).substr(1, text.find(':') - 1);
    const int id = RefId(ref);
    if (id < 1) return {};
    std::string result;
    try {
        result = GetLangText(id, found);
    } catch (...) {
        found = false;
        return {};
    }
    if (found) {
        // "Save@Ctrl+S" gives the text "Save" and the shortcut 0x4053. The shortcut has to be read
        // before resize cuts it off.
        if (const std::size_t at = result.find('@'); at != std::string::npos) {
            shortCut = TextToShortCut(std::string_view(result).substr(at + 1));
            result.resize(at);
        }
    }
    return result;
}

void FinalizeStringTable()
{
    DebugLog("Texts: finalization section", 0);
    // Clears LoadAttempted as well, which is what lets the next lookup load again.
    Table = TStringTableState();
    DebugLog("Texts: finalization section finished", 0);
}
