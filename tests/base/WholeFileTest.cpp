/*
 * Checks that a save either replaces a file whole or leaves it as it was. Where the folder allows
 * it, the new text goes into a hidden sibling that then takes the file's place, so the tests look
 * at the bytes of the file and also for names starting with "." that were left behind. Three ways
 * of saving share the full-disk test through SaveWays; the other tests cover modes, links, refused
 * targets and writers that fail.
 */
#include "base/WholeFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "support/FullDisk.h"
#include "support/OrdinaryUser.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

const std::string OldBytes = "the old file\r\n";
// More than a page, so that a write in place cannot fit into the old file's room.
const std::string NewBytes(10000, 'n');

// The files of Folder whose names start with ".": siblings a save left.
std::vector<std::string> HiddenFiles(const std::string& folder)
{
    std::vector<std::string> hidden;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') hidden.push_back(entry.path().filename().string());
    return hidden;
}

// Brings the three functions to one signature, since one reports failure by its result and the
// others by an exception. Name goes into the trace of a failed check.
struct TSaveWay {
    const char* Name;
    // True when the save said it failed.
    bool (*Fails)(const std::string& file);
};

// The lambdas capture nothing and so turn into plain function pointers. An EInOutError with an
// unexpected text gives false, which the full-disk test then reports as a save that did not fail.
const TSaveWay SaveWays[] = {
    {"WriteWholeFile", [](const std::string& f) { return WriteWholeFile(f, NewBytes) != TWholeFileResult::Written; }},
    {"SaveWholeFile",
     [](const std::string& f) {
         try {
             SaveWholeFile(f, NewBytes);
             return false;
         } catch (const EInOutError& e) {
             // A result of 0 means that the message starts this way; the reason after the colon is
             // left open.
             return std::string(e.what()).find("Cannot write file \"" + f + "\": ") == 0;
         }
     }},
    {"SaveFileThrough",
     [](const std::string& f) {
         try {
             // SaveWholeFile serves as the writer here, so its own error speaks of part, the name
             // it was handed, and has to be reworded on the way out.
             SaveFileThrough(f, [](const std::string& part) { SaveWholeFile(part, NewBytes); });
             return false;
         } catch (const EInOutError& e) {
             // The message names the file saved, not the sibling.
             return std::string(e.what()).find("Cannot write file \"" + f + "\": ") == 0;
         }
     }},
};

}  // namespace

TEST(WholeFile, AFullDiskLeavesTheOldFileWholeAndNoSiblingBehind)
{
    for (const TFullDisk::TKind kind : {TFullDisk::TKind::Tmpfs, TFullDisk::TKind::FileSizeLimit}) {
        TFullDisk disk(GetProgramFolder() + (kind == TFullDisk::TKind::Tmpfs ? "tmpfs/" : "limit/"), kind);
        for (const TSaveWay& way : SaveWays) {
            SCOPED_TRACE(std::string(way.Name) + (disk.Kind() == TFullDisk::TKind::Tmpfs ? " on a tmpfs" : " under a limit"));
            const std::string file = disk.Folder() + "lens.txt";
            // The round before ended with NewBytes in this very file, so each way starts anew.
            WriteFileText(file, OldBytes);
            bool failed = false;
            // Only the save runs while room is short; the old file is written before, and the
            // checks come when there is room again.
            disk.WhileFull([&] { failed = way.Fails(file); });
            EXPECT_TRUE(failed);
            EXPECT_EQ(ReadFileText(file), OldBytes);
            EXPECT_TRUE(HiddenFiles(disk.Folder()).empty());
            // With room, the same save replaces the file.
            EXPECT_FALSE(way.Fails(file));
            EXPECT_EQ(ReadFileText(file), NewBytes);
            EXPECT_TRUE(HiddenFiles(disk.Folder()).empty());
        }
    }
}

TEST(WholeFile, TheReplacedFileKeepsItsModeALinkKeepsPointingAtIt)
{
    const std::string folder = GetProgramFolder();
    WriteFileText(folder + "lens.txt", OldBytes);
    fs::permissions(folder + "lens.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative link: its target has to be looked up from the folder of the link, not from the
    // working folder of the process.
    fs::create_symlink("lens.txt", folder + "link.txt");
    SaveWholeFile(folder + "link.txt", NewBytes);
    EXPECT_TRUE(fs::is_symlink(folder + "link.txt"));
    EXPECT_EQ(ReadFileText(folder + "lens.txt"), NewBytes);
    // Mode 0640. A newly made file would get its mode from the process defaults, so the old mode
    // has to be carried over.
    EXPECT_EQ(fs::status(folder + "lens.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A link to no file: the file it names is made, the link stays.
    fs::create_symlink("made.txt", folder + "dangling.txt");
    SaveWholeFile(folder + "dangling.txt", OldBytes);
    EXPECT_TRUE(fs::is_symlink(folder + "dangling.txt"));
    EXPECT_EQ(ReadFileText(folder + "made.txt"), OldBytes);
    EXPECT_TRUE(HiddenFiles(folder).empty());
}

TEST(WholeFile, ASiblingLeftAsALinkIsNotWrittenThrough)
{
    const std::string folder = GetProgramFolder();
    WriteFileText(folder + "victim.txt", OldBytes);
    // Rebuilds the sibling's name for lens.txt: a dot, the stem, ".saving" with the process id,
    // and the extension. It must follow the naming in the saving code. If the two differ, the save
    // never meets this link, which then stays behind and fails the check for hidden files below.
    fs::create_symlink(folder + "victim.txt", folder + ".lens.saving" + std::to_string(getpid()) + ".txt");
    SaveWholeFile(folder + "lens.txt", NewBytes);
    EXPECT_EQ(ReadFileText(folder + "victim.txt"), OldBytes);
    EXPECT_EQ(ReadFileText(folder + "lens.txt"), NewBytes);
    EXPECT_TRUE(HiddenFiles(folder).empty());
}

TEST(WholeFile, FoldersAndReadOnlyFilesAreRefusedAWritableFileOfALockedFolderIsWrittenInPlace)
{
    const std::string folder = GetProgramFolder();
    fs::create_directory(folder + "taken.txt");
    // The name is taken by a folder, which a save must not replace.
    EXPECT_EQ(WriteWholeFile(folder + "taken.txt", NewBytes), TWholeFileResult::CannotCreate);
    EXPECT_THROW(SaveWholeFile(folder + "no/such/folder/x.txt", NewBytes), EInOutError);
    EXPECT_EQ(WriteWholeFile(folder + "no/such/folder/x.txt", NewBytes), TWholeFileResult::CannotCreate);

    // Only the owner (root when tests run as root) may make files in Locked.
    const std::string locked = folder + "locked/";
    fs::create_directory(locked);
    WriteFileText(locked + "open.txt", OldBytes);
    WriteFileText(locked + "closed.txt", OldBytes);
    // Others must be able to enter the program folder, or the ordinary user would not even reach
    // locked and the refusals would have the wrong cause.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(locked + "open.txt", fs::perms::all);
    fs::permissions(locked + "closed.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // closed.txt gives others no right to write, and new.txt would need the right to make files in
    // the folder. open.txt cannot get a sibling there either, but it may be written itself, so
    // that save succeeds in place.
    const std::optional<bool> asUser = AsOrdinaryUser([&] {
        return WriteWholeFile(locked + "closed.txt", NewBytes) == TWholeFileResult::CannotCreate &&
               WriteWholeFile(locked + "new.txt", NewBytes) == TWholeFileResult::CannotCreate &&
               WriteWholeFile(locked + "open.txt", NewBytes) == TWholeFileResult::Written;
    });
    // GTEST_SKIP leaves the test, so the value is read below only when there is one.
    if (!asUser) GTEST_SKIP() << "no ordinary user to write as";
    EXPECT_TRUE(*asUser);
    EXPECT_EQ(ReadFileText(locked + "closed.txt"), OldBytes);
    EXPECT_EQ(ReadFileText(locked + "open.txt"), NewBytes);
    EXPECT_FALSE(fs::exists(locked + "new.txt"));
}

TEST(WholeFile, AWriterThatFailsOrWritesNothingLeavesTheFile)
{
    const std::string file = GetProgramFolder() + "lens.dsg";
    WriteFileText(file, OldBytes);
    std::string handed;
    try {
        // The writer puts down four bytes and then fails, as a format writer may do halfway. Those
        // bytes must not reach the file, and the sibling has to go.
        SaveFileThrough(file, [&](const std::string& part) {
            handed = part;
            std::ofstream(part, std::ios::binary) << "VERS";
            throw EInOutError("Cannot write file \"" + part + "\"");
        });
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        // The writer's message comes through with the sibling's name exchanged for that of the
        // file.
        EXPECT_EQ(e.Message, "Cannot write file \"" + file + "\"");
    }
    // The writer goes by the extension: the sibling has the file's.
    EXPECT_EQ(fs::path(handed).extension(), ".dsg");
    // The same folder also means the same file system, without which a rename could not put the
    // sibling in place.
    EXPECT_EQ(fs::path(handed).parent_path(), fs::path(file).parent_path());
    // A writer that makes no file is no error: the result is false and nothing is replaced.
    EXPECT_FALSE(SaveFileThrough(file, [](const std::string&) {}));
    EXPECT_EQ(ReadFileText(file), OldBytes);
    EXPECT_TRUE(HiddenFiles(GetProgramFolder()).empty());
}
