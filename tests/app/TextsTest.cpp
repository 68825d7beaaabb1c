/*
 * Checks how a text reference such as "@419:Programs" becomes a text and a shortcut, and how the
 * string table behind it is loaded, refused and freed. TStringTableScope supplies a table built in
 * memory in place of the program's resource and counts the requests for it. The first lookup loads
 * the table and later ones reuse it, so the load tests depend on the order of their calls. A
 * lookup takes the language from Cfg.Language and falls back to English. The last tests cover the
 * shortcut notation that follows the second "@" of a text.
 */
#include "app/Texts.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "support/StringTables.h"

namespace {

// Texts of a small table: English ids with some German ones, a shortcut, the
// empty-text rule in two letter cases, a record of length 0 and the last id.
const std::map<int, std::string> SampleTexts = {
    {1, "&Open@Ctrl+O"},
    {10001, "\xD6""&ffnen@Ctrl+O"},
    {2, "#emptystring#"},
    {3, "#EmptyString#"},
    {4, "Plain"},
    {10004, ""},
    {5, "Broken@Ctrl+"},
    {6, "Delete@Ctrl+Del"},
    {419, "Programs"},
    {10419, "Programme"},
    {20419, "Programs"},
    {60000, "Far"},
    {65535, "Last"},
};

class TextsTest : public ::testing::Test {
protected:
    // Built anew for each test and alive until its end, so a lookup in a test body reads
    // SampleTexts.
    TStringTableScope table_{BuildStringTable(SampleTexts)};
};

// One reference with the language it is resolved in and the results expected. Found tells an empty
// text that exists from a reference that resolves to nothing.
struct TRefCase {
    int Language;
    const char* Ref;
    const char* Text;
    bool Found;
    TShortCut ShortCut;
};

TEST_F(TextsTest, ReferencesResolveInTheLanguageWithEnglishFallback)
{
    // The id read first is Language * 10000 + id: language 1 with "@419" reads 10419 and gets
    // "Programme", while "@4" finds an empty record at 10004 and goes back to 4. The reference
    // must be "@" and a whole number from 1 to 65535, then the end or ":". A plus sign passes;
    // blanks, letters and a minus do not.
    const TRefCase cases[] = {
        {0, "@419:Programs", "Programs", true, 0},
        {0, "@419:Anything else", "Programs", true, 0},  // the default after ":" is never used
        {0, "@419", "Programs", true, 0},
        {0, "@+419", "Programs", true, 0},
        {1, "@419:Programs", "Programme", true, 0},
        {1, "@4", "Plain", true, 0},          // German record of length 0: English
        {2, "@419", "Programs", true, 0},     // French copy of the English text
        {2, "@4", "Plain", true, 0},          // no French text: English
        {5, "@4", "Plain", true, 0},
        {6, "@419", "Programs", true, 0},     // no language 6: English
        {255, "@419", "Programs", true, 0},
        {5, "@60000", "Far", true, 0},        // 60000 + 50000 is past the last id: English
        {0, "@65535", "Last", true, 0},
        {0, "@1", "&Open", true, scCtrl | 'O'},
        {1, "@1", "\xD6&ffnen", true, scCtrl | 'O'},
        {0, "@6:Delete", "Delete", true, scCtrl | 0x2E},
        {0, "@5", "Broken", true, 0},         // cut before "@" even when no shortcut follows
        {0, "@2", "", true, 0},               // #emptystring#
        {0, "@3", "", true, 0},               // in any letter case
        {0, "@999:Missing", "", false, 0},
        {0, "@65536", "", false, 0},
        {0, "@0:Zero", "", false, 0},
        {0, "@-419", "", false, 0},
        {0, "@abc:Letters", "", false, 0},
        {0, "@419x", "", false, 0},
        {0, "@ 419", "", false, 0},
        {0, "@", "", false, 0},
        {0, "@:Programs", "", false, 0},
        {0, "419:Programs", "", false, 0},
        {0, "Programs", "", false, 0},
        {0, "", "", false, 0},
    };
    for (const TRefCase& c : cases) {
        Cfg.Language = static_cast<uint8_t>(c.Language);
        // Both outputs start with values that no case expects, so a lookup that leaves one of them
        // unwritten fails, also when nothing is found.
        TShortCut shortCut = 0xFFFF;
        bool found = !c.Found;
        EXPECT_EQ(ParseTextRef(c.Ref, shortCut, found), c.Text) << c.Language << " " << c.Ref;
        EXPECT_EQ(found, c.Found) << c.Language << " " << c.Ref;
        EXPECT_EQ(shortCut, c.ShortCut) << c.Language << " " << c.Ref;
    }
}

TEST_F(TextsTest, TableTextsByIdWithoutLanguageOrRules)
{
    // German is chosen to show that GetTableText ignores it: 419 still gives the English text, and
    // neither the empty-text rule nor the cut at the shortcut is applied.
    Cfg.Language = 1;
    EXPECT_EQ(GetTableText(419), "Programs") << "the id itself, whatever the language";
    EXPECT_EQ(GetTableText(10419), "Programme");
    EXPECT_EQ(GetTableText(2), "#emptystring#");
    EXPECT_EQ(GetTableText(1), "&Open@Ctrl+O");
    // Covers ids below the range, ids without a record and ids past 65535. For 1 << 30 the place
    // of the offset, id * 4, would wrap to 0 in 32 bits, so the id itself has to be checked before
    // it is multiplied.
    for (const int id : {-1, 0, 7, 10002, 65536, 1 << 30}) EXPECT_EQ(GetTableText(id), "") << id;

    bool found = false;
    // Unlike GetTableText, GetLangText follows the language and the empty-text rule. Ids 2 and 7
    // both give "", and found is what separates them.
    EXPECT_EQ(GetLangText(419, found), "Programme");
    EXPECT_TRUE(found);
    EXPECT_EQ(GetLangText(2, found), "");
    EXPECT_TRUE(found) << "#emptystring# is found";
    EXPECT_EQ(GetLangText(7, found), "");
    EXPECT_FALSE(found);
}

TEST_F(TextsTest, EqualTextsShareOneRecord)
{
    // What the table builder of the tests does, the tool does too: the
    // French copy of 419 points at the English record.
    const std::string table = BuildStringTable(SampleTexts);
    // Equal offsets mean one shared record. Comparing the texts alone would not show it, since two
    // separate copies would read the same.
    EXPECT_EQ(table.substr(419 * 4, 4), table.substr(20419 * 4, 4));
    EXPECT_EQ(GetTableText(20419), "Programs");
}

TEST(TextsLoadTest, WithoutTheResourceNothingIsFoundAndNothingRaises)
{
    // nullopt plays a program without the resource, which is a quiet case, unlike a resource that
    // exists but cannot be read.
    TStringTableScope none(std::nullopt);
    TShortCut shortCut = 0;
    bool found = true;
    EXPECT_EQ(ParseTextRef("@419:Programs", shortCut, found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(GetTableText(419), "");
    EXPECT_EQ(GetTableText(1), "");
    // Three lookups came before this, yet one request was made. It is checked before
    // LoadStringTable below, which may ask again.
    EXPECT_EQ(none.Requests, 1) << "the missing resource is looked for once";
    EXPECT_NO_THROW(LoadStringTable()) << "no table is loaded, so a load may be tried again";
}

TEST(TextsLoadTest, TheTableIsLoadedOnceByTheFirstLookup)
{
    TStringTableScope table(BuildStringTable({{419, "Programs"}}));
    // Creating the scope must not load anything; the count goes to 1 with the first lookup and
    // stays there through the second one and EnsureStringTable.
    EXPECT_EQ(table.Requests, 0) << "nothing is loaded before a lookup";
    EXPECT_EQ(GetTableText(419), "Programs");
    EXPECT_EQ(GetTableText(419), "Programs");
    EnsureStringTable();
    EXPECT_EQ(table.Requests, 1);
    // EnsureStringTable accepts a table that is already there, LoadStringTable raises. The catch
    // is written out to compare the message too.
    try {
        LoadStringTable();
        ADD_FAILURE() << "a second load raises";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Internal stringtable already loaded");
    }
    EXPECT_EQ(GetTableText(419), "Programs") << "the loaded table stays";
}

// A resource handler that fails in its own way, and the message the first lookup must raise for
// it. One handler throws; the other reports success but delivers no bytes.
struct TLoadFailure {
    const char* What;
    std::function<bool(const std::string&, std::string&)> Resource;
    const char* Message;
};

TEST(TextsLoadTest, AFailedLoadRaisesFromTheFirstLookupAndIsNotTriedAgain)
{
    const TLoadFailure failures[] = {
        {"unreadable", [](const std::string&, std::string&) -> bool { throw Exception("Failed to load resource"); },
         "Failed to load resource"},
        {"empty",
         [](const std::string&, std::string& data) {
             data.clear();
             return true;
         },
         "Failed to determine resource size"},
    };
    for (const TLoadFailure& f : failures) {
        // A new scope for each failure lets the first lookup of that case try a load again; within
        // one scope a failed load is final.
        TStringTableScope scope(std::nullopt);
        int requests = 0;
        // Set after the scope is made, so that this handler answers the load. It holds requests
        // and f by reference and is used just within this pass of the loop.
        TestUi().OnProgramResource = [&](const std::string& name, std::string& data) {
            ++requests;
            return f.Resource(name, data);
        };
        try {
            GetTableText(419);
            ADD_FAILURE() << f.What << ": the first lookup raises";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), f.Message) << f.What;
        }
        // The exception comes once. After it the program goes on without texts, and the count
        // below shows that the resource was not asked for a second time.
        EXPECT_EQ(GetTableText(419), "") << f.What << ": later lookups find nothing";
        TShortCut shortCut = 0;
        bool found = true;
        EXPECT_EQ(ParseTextRef("@419:Programs", shortCut, found), "") << f.What;
        EXPECT_FALSE(found);
        EXPECT_EQ(requests, 1) << f.What << ": the load is not retried";
    }
}

// "Programs" is the last record of this table.
const std::string SoundTable = BuildStringTable({{1, "One"}, {419, "Programs"}});

// The table with the offset of id 419 replaced.
std::string WithOffset(int64_t offset)
{
    std::string table = SoundTable;
    // Writes the offset with its low byte first. The cast to 32 bits keeps the two's complement of
    // a negative value: -2 becomes the bytes FE FF FF FF.
    for (int b = 0; b < 4; ++b) table[419 * 4 + b] = static_cast<char>((static_cast<uint32_t>(offset) >> (8 * b)) & 0xFF);
    return table;
}

TEST(TextsLoadTest, ARecordOutsideTheTableRaisesAndIsNotFound)
{
    // Offsets count from TextRecordsStart, so an offset equal to the size of the record area
    // points just past the last byte. At records - 2 the length word still fits, but no text byte
    // follows it. Minus TextRecordsStart, added to TextRecordsStart in 32 bits, wraps to 0 and
    // would land on the offsets at the table's start.
    const auto records = static_cast<int64_t>(SoundTable.size() - TextRecordsStart);
    const struct {
        const char* What;
        std::string Table;
    } tables[] = {
        {"offset past the end", WithOffset(records)},
        {"length word at the very end", WithOffset(records - 2)},
        {"negative offset", WithOffset(-2)},
        {"negative offset that wraps in 32 bits", WithOffset(-static_cast<int64_t>(TextRecordsStart))},
        {"text bytes past the end", SoundTable.substr(0, SoundTable.size() - 1)},
        {"offsets cut short", SoundTable.substr(0, 419 * 4 + 2)},
    };
    for (const auto& t : tables) {
        TStringTableScope scope(t.Table);
        // A damaged record raises from the direct lookup, but the reference looked up after it
        // just reports that nothing was found.
        EXPECT_THROW(GetTableText(419), Exception) << t.What;
        TShortCut shortCut = 0;
        bool found = true;
        EXPECT_EQ(ParseTextRef("@419:Programs", shortCut, found), "") << t.What;
        EXPECT_FALSE(found) << t.What;
    }
}

TEST(TextsLoadTest, FinalizationFreesTheTableBetweenTwoLogLines)
{
    // Sends the log to the debugger output, which the scripted services collect in DebugLines.
    DebugLogState = {dfDebugger, 0};
    TStringTableScope table(BuildStringTable({{419, "Programs"}}));
    EXPECT_EQ(GetTableText(419), "Programs");
    // Drops what the load may have logged, so that the two lines counted below come from the
    // finalization.
    TestUi().DebugLines.clear();
    FinalizeStringTable();
    ASSERT_EQ(TestUi().DebugLines.size(), 2u);
    EXPECT_NE(TestUi().DebugLines[0].find("L0: Texts: finalization section"), std::string::npos);
    EXPECT_NE(TestUi().DebugLines[1].find("L0: Texts: finalization section finished"), std::string::npos);
    EXPECT_EQ(GetTableText(419), "Programs") << "a lookup after it loads the table again";
    // One request before the finalization and one after it: freeing the table also allows a new
    // load.
    EXPECT_EQ(table.Requests, 2);
}

struct TShortCutCase {
    const char* Text;
    TShortCut ShortCut;
};

TEST(ShortCutTest, TextsOfTheFrameworksNotation)
{
    // A shortcut is a key code with modifier flags. Function keys count up from F1 = 0x70, so F10
    // is 0x70 + 9 = 0x79 and F24 is 0x87. Modifiers may come in either order and letters in either
    // case. A text that is not understood as a whole gives 0, not its modifiers alone: "Ctrl+" has
    // no key, "F01" is no F1, and the key name is "Del", not "Delete".
    const TShortCutCase cases[] = {
        {"Ctrl+S", scCtrl | 'S'},
        {"ctrl+s", scCtrl | 'S'},
        {"^S", scCtrl | 'S'},
        {"Alt+X", scAlt | 'X'},
        {"Shift+F10", scShift | 0x79},
        {"Alt+F3", scAlt | 0x72},
        {"Ctrl+Del", scCtrl | 0x2E},
        {"Shift+Ins", scShift | 0x2D},
        {"Shift+Ctrl+F1", scShift | scCtrl | 0x70},
        {"Ctrl+Shift+F1", scShift | scCtrl | 0x70},
        {"Shift+Alt+F1", scShift | scAlt | 0x70},
        {"F1", 0x70},
        {"F24", 0x87},
        {"Ctrl+7", scCtrl | '7'},
        {"Esc", 0x1B},
        {"Enter", 0x0D},
        {"BkSp", 0x08},
        {"Tab", 0x09},
        {"Space", 0x20},
        {"PgUp", 0x21},
        {"PgDn", 0x22},
        {"End", 0x23},
        {"Home", 0x24},
        {"Left", 0x25},
        {"Up", 0x26},
        {"Right", 0x27},
        {"Down", 0x28},
        {"", 0},
        {"Ctrl+", 0},
        {"F0", 0},
        {"F25", 0},
        {"F01", 0},
        {"Ctrl+Delete", 0},
        {"Ctrl S", 0},
        {"Ctrl+!", 0},
    };
    for (const TShortCutCase& c : cases) EXPECT_EQ(TextToShortCut(c.Text), c.ShortCut) << c.Text;
}

}  // namespace
