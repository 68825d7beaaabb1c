/*
 * Checks TIniFile against real files in the program folder: what FindValue makes of each form of
 * line, and what UpdateFile puts on disk after WriteString. Reading and writing follow different
 * rules: a lookup takes the first matching key in any section, while a write is bound to the
 * section it names. WriteString changes only the lines in memory, so each test of the file's
 * content calls UpdateFile first. The later tests cover refused keys and values, files that cannot
 * be written, and symbolic links.
 */
#include "config/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "support/OrdinaryUser.h"
#include "support/TestData.h"

namespace {

std::string FileIn(const std::string& name) { return GetProgramFolder() + name; }

// Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
// flushed and closed when the statement ends and can be read straight away.
void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Reads in binary too, so that comparisons see the line ends that were really written.
std::string ReadText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct TReadCase {
    const char* Name;
    const char* File;
    const char* Key;
    // nullopt means the key is not found; an empty string means it is there with nothing after the
    // "=".
    std::optional<std::string> Value;
};

TEST(IniFile, ReadingRule)
{
    const TReadCase cases[] = {
        {"plain", "[Configuration]\r\nShowDlg=-1\r\n", "ShowDlg", "-1"},
        {"key in capitals", "[Configuration]\r\nSHOWDLG=1\r\n", "ShowDlg", "1"},
        {"blank before the key", "[Configuration]\r\n ShowDlg=1\r\n", "ShowDlg", std::nullopt},
        {"blank after the key", "ShowDlg =1\r\n", "ShowDlg", std::nullopt},
        {"first line wins, whatever its section", "[Toolbar]\r\nShowDlg=0\r\n[Configuration]\r\nShowDlg=-1\r\n",
         "ShowDlg", "0"},
        {"no section at all", "ShowDlg=-1", "ShowDlg", "-1"},
        {"LF line ends", "[Configuration]\nNr=7\nNa=9\n", "Na", "9"},
        {"CR line ends", "[Configuration]\rNr=7\rNa=9\r", "Na", "9"},
        {"value after the first =", "ExamplesPath=a=b\r\n", "ExamplesPath", "a=b"},
        {"value kept untrimmed", "PlotCaption= x \r\n", "PlotCaption", " x "},
        {"empty value", "PlotCaption=\r\n", "PlotCaption", ""},
        {"line without =", "ShowDlg\r\n", "ShowDlg", std::nullopt},
        {"section line", "[ShowDlg]\r\n", "ShowDlg", std::nullopt},
        {"key is a prefix only", "ShowDlgX=1\r\n", "ShowDlg", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case overwrites the same file, so the TIniFile is constructed anew after it to
        // read the current text.
        WriteText(FileIn("t.ini"), c.File);
        const TIniFile ini(FileIn("t.ini"));
        EXPECT_EQ(ini.FindValue(c.Key), c.Value);
    }
}

TEST(IniFile, MissingFileHasNoLines)
{
    const TIniFile ini(FileIn("none.ini"));
    EXPECT_TRUE(ini.Lines().empty());
    EXPECT_EQ(ini.FindValue("ShowDlg"), std::nullopt);
    // Opening a missing file for reading must not create it.
    EXPECT_FALSE(std::filesystem::exists(FileIn("none.ini")));
}

TEST(IniFile, UnreadableFileRaises)
{
    // A directory of that name exists but cannot be read as a file. This raises an error, unlike a
    // missing file, which just counts as empty.
    std::filesystem::create_directory(FileIn("dir.ini"));
    EXPECT_THROW(TIniFile(FileIn("dir.ini")), EInOutError);
}

TEST(IniFile, WritingKeepsOtherSectionsAndUnknownLines)
{
    // One line of the history section ends in a bare LF. The expected text below has CRLF there,
    // as saving gives all lines the same ending.
    WriteText(FileIn("t.ini"),
              "[Toolbar]\r\nDock=Top\r\n\r\n"
              "[Configuration]\r\n; a comment\r\nshowdlg=0\r\nUnknownKey=5\r\n\r\n"
              "[History Files]\r\nFile1=/a.dsg\nFile2=/b.dsg\r\n");
    TIniFile ini(FileIn("t.ini"));
    ini.WriteString("Configuration", "ShowDlg", "-1");  // in place, keeping the file's spelling
    ini.WriteString("Configuration", "Nr", "5");        // new: after the section's last line
    ini.WriteString("History Macros", "Macro1", "m.zor");  // new section at the end
    ini.UpdateFile();
    // Nr=5 stands before the blank line that closes the section, so the gap to the next header is
    // kept.
    EXPECT_EQ(ReadText(FileIn("t.ini")),
              "[Toolbar]\r\nDock=Top\r\n\r\n"
              "[Configuration]\r\n; a comment\r\nshowdlg=-1\r\nUnknownKey=5\r\nNr=5\r\n\r\n"
              "[History Files]\r\nFile1=/a.dsg\r\nFile2=/b.dsg\r\n"
              "[History Macros]\r\nMacro1=m.zor\r\n");
}

TEST(IniFile, WritingOnlyTouchesTheNamedSection)
{
    // FindValue would meet the ShowDlg of [Toolbar] first. The write must pass it by and add its
    // own line under [configuration], whose header matches without regard to case and keeps its
    // spelling.
    WriteText(FileIn("t.ini"), "[Toolbar]\r\nShowDlg=keep\r\n[configuration]\r\nNa=1\r\n");
    TIniFile ini(FileIn("t.ini"));
    ini.WriteString("Configuration", "ShowDlg", "-1");
    ini.UpdateFile();
    EXPECT_EQ(ReadText(FileIn("t.ini")), "[Toolbar]\r\nShowDlg=keep\r\n[configuration]\r\nNa=1\r\nShowDlg=-1\r\n");
}

// An editor's byte-order mark must not hide the section from the writer:
// a second "[Configuration]" behind the first would never be read.
TEST(IniFile, ByteOrderMarkIsNoPartOfTheFirstLine)
{
    WriteText(FileIn("t.ini"), "\xEF\xBB\xBF[Configuration]\r\nShowDlg=0\r\n");
    TIniFile ini(FileIn("t.ini"));
    ini.WriteString("Configuration", "ShowDlg", "-1");
    ini.UpdateFile();
    // The mark is gone from the saved file and there is still only one header.
    EXPECT_EQ(ReadText(FileIn("t.ini")), "[Configuration]\r\nShowDlg=-1\r\n");
    EXPECT_EQ(TIniFile(FileIn("t.ini")).FindValue("ShowDlg"), "-1");
}

TEST(IniFile, NewFileHoldsTheOneSection)
{
    // The file does not exist yet; the lines are gathered in memory and UpdateFile creates it.
    TIniFile ini(FileIn("new.ini"));
    ini.WriteString("Configuration", "ShowDlg", "0");
    ini.WriteString("Configuration", "Nr", "5");
    ini.UpdateFile();
    EXPECT_EQ(ReadText(FileIn("new.ini")), "[Configuration]\r\nShowDlg=0\r\nNr=5\r\n");
    EXPECT_EQ(TIniFile(FileIn("new.ini")).FindValue("nr"), "5");
}

TEST(IniFile, LineBreaksWouldAddLinesAndAreRefused)
{
    WriteText(FileIn("t.ini"), "[Configuration]\r\nZEMAXPath=/opt/zemax\r\n");
    TIniFile ini(FileIn("t.ini"));
    // Written out as it is, this value would end its line and start a second entry, VIRONPath.
    EXPECT_THROW(ini.WriteString("Configuration", "ZEMAXPath", "/x\r\nVIRONPath=/evil"), EConvertError);
    EXPECT_THROW(ini.WriteString("Configuration", "A\nB", "1"), EConvertError);
    // A line "A=B=1" would be read back as key A with value B=1, so a key may not hold an equals
    // sign.
    EXPECT_THROW(ini.WriteString("Configuration", "A=B", "1"), EConvertError);
    EXPECT_THROW(ini.WriteString("Configuration", "", "1"), EConvertError);
    // The refused calls left the stored value as it was.
    EXPECT_EQ(ini.FindValue("ZEMAXPath"), "/opt/zemax");
}

TEST(IniFile, RefusedWriteNamesTheFile)
{
    // The constructor takes this as a missing file and the key is accepted in memory; the absent
    // folder is only noticed when UpdateFile writes.
    const std::string name = FileIn("no-such-folder/t.ini");
    TIniFile ini(name);
    ini.WriteString("Configuration", "Nr", "5");
    try {
        ini.UpdateFile();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message, "In " + name + " kann nicht geschrieben werden");
    }
}

// Whether writing Nr=2 into the file is refused, as an ordinary user.
std::optional<bool> WriteIsRefused(const std::string& name)
{
    // The object is built inside the lambda, so reading the file and writing it both happen as the
    // ordinary user. Catching the error here turns it into a plain true or false for
    // AsOrdinaryUser to pass back.
    const auto write = [&name] {
        TIniFile ini(name);
        ini.WriteString("Configuration", "Nr", "2");
        try {
            ini.UpdateFile();
        } catch (const EInOutError&) {
            return true;
        }
        return false;
    };
    // Empty when there is no such user to run as, which is why the result is optional.
    return AsOrdinaryUser(write);
}

TEST(IniFile, ReadOnlyFileIsRefusedAndKept)
{
    // The folder lets everybody write; only the file is read-only.
    namespace fs = std::filesystem;
    const std::string folder = MakeTempFolder();
    // With the folder open to everybody, replacing the file by a new one would succeed, so a
    // refusal has to come from the mode of the file itself.
    fs::permissions(folder, fs::perms::all);
    const std::string name = folder + "locked.ini";
    WriteText(name, "[Configuration]\r\nNr=1\r\n");
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::optional<bool> refused = WriteIsRefused(name);
    // Root is not held back by mode bits, so without an ordinary user the test would prove nothing
    // and is skipped.
    if (!refused) GTEST_SKIP() << "no ordinary user to write as";
    EXPECT_TRUE(*refused);
    EXPECT_EQ(ReadText(name), "[Configuration]\r\nNr=1\r\n");
}

TEST(IniFile, WritingThroughALinkReplacesItsTarget)
{
    WriteText(FileIn("real.ini"), "[Configuration]\r\nNr=1\r\n");
    std::filesystem::create_symlink(FileIn("real.ini"), FileIn("link.ini"));
    TIniFile ini(FileIn("link.ini"));
    ini.WriteString("Configuration", "Nr", "2");
    ini.UpdateFile();
    // Had the save renamed a new file over the link's own name, the link would be a regular file
    // now and real.ini would still hold Nr=1.
    EXPECT_TRUE(std::filesystem::is_symlink(FileIn("link.ini")));
    EXPECT_EQ(ReadText(FileIn("real.ini")), "[Configuration]\r\nNr=2\r\n");
}

}  // namespace
