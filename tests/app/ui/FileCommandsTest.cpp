// The File menu of the main window, run as a user would, with the scripted
// UiServices answering the dialogs and questions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "app/DataModule.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/AppendDlg.h"
#include "app/ui/FrmMain.h"
#include "app/forms/ui/OverwriteDlg.h"
#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

using TLog = std::vector<std::string>;

// Resolves the ".." on the text alone and keeps the closing slash, which the callers need because
// they append names directly.
std::string ShippedData() { return fs::path(TestDataDir() + "../../data/").lexically_normal().string(); }

// Binary mode keeps the line ends as they are on disk, so two results can be compared to the byte.
// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The message boxes among the recorded calls.
TLog Messages()
{
    TLog boxes;
    // rfind limited to position 0 can match at the start of the call alone, so this is a prefix
    // test; an entry such as "RunModal FrmLensCatAddDlg" is passed over.
    for (const std::string& call : TestUi().Calls)
        if (call.rfind("MessageBox ", 0) == 0) boxes.push_back(call);
    return boxes;
}

// Gives a test a main window with no design opened yet, over its own program folder. Tests script
// the answers in TestUi(), call the menu handlers of main_ and then check the title, the recent
// files, the disk and the recorded calls.
class FileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        // Designs are read with the glass catalogs that ship with the program.
        fs::create_directory_symlink(ShippedData() + "GlassCat", folder_ + "GlassCat");
        fs::create_directory(folder_ + "Examples");
        // The catalog link and the Examples folder have to be there before the window and the data
        // module start up.
        main_ = std::make_unique<TFrmMain>();
        DM().DMCreate();
        TestUi().Calls.clear();
    }
    void TearDown() override
    {
        // The window is destroyed before Cfg and the globals are put back, so nothing it does on
        // the way out can survive into the next test.
        main_.reset();
        Cfg = savedCfg_;
        Globals.DesignModified = false;
        Globals.DsgFileName = savedName_;
    }

    // An example design copied to Name below the program folder.
    std::string Example(const std::string& name, const char* example = "CookeTriplet.dsg")
    {
        const fs::path file = folder_ + name;
        fs::create_directories(file.parent_path());
        // overwrite_existing lets a test ask for the same name again and get a fresh copy.
        fs::copy_file(ShippedData() + "Examples/" + example, file, fs::copy_options::overwrite_existing);
        return file.string();
    }
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    std::string Title() const { return main_->windowTitle().toStdString(); }
    std::vector<std::string> Recent() const { return main_->HistoryFiles.Files(); }
    // Opens a file through File > Open.
    void Open(const std::string& file)
    {
        // The name is added behind the answers already waiting, so a name left over from an
        // earlier step would be taken before this one.
        TestUi().FileNames.push_back(file);
        main_->MiOpenClick();
    }
    void SaveAs(const std::string& file)
    {
        TestUi().FileNames.push_back(file);
        main_->MiSaveAsClick();
    }
    std::vector<std::string> TextWindows() const
    {
        std::vector<std::string> captions;
        // ApplicationForms holds windows of other classes too; qobject_cast gives null for those
        // and they are skipped.
        for (QWidget* form : ApplicationForms())
            if (auto* viewer = qobject_cast<TFrmTextViewer*>(form)) captions.push_back(viewer->windowTitle().toStdString());
        return captions;
    }

    std::string folder_;
    std::unique_ptr<TFrmMain> main_;
    // Member initialisers run before SetUp, so these copies are taken before the window can change
    // the settings.
    TConfig savedCfg_ = Cfg;
    std::string savedName_ = Globals.DsgFileName;
};

TEST_F(FileCommands, NewAsksToSaveAModifiedDesignYesNoCancel)
{
    const std::string lens = Example("lens.dsg");
    Open(lens);
    Cfg.ShowModifyDlg = true;
    // With this option off, answering Yes writes straight over lens.dsg, without the dialog that
    // offers to overwrite or make a new version.
    Cfg.ShowUniqueNameDlg = false;
    const std::string saved = ReadBytes(lens);
    const std::string noname = "VIRON KX - [" + Cfg.ExamplesPath + "noname.dsg]";
    struct TCase {
        int Answer;
        bool Saved, Replaced;
    };
    // Cancel keeps both the file and the design, No drops the changes and starts the new design,
    // and Yes writes the file first and then starts it.
    for (const TCase c : {TCase{mrCancel, false, false}, TCase{mrNo, false, true}, TCase{mrYes, true, true}}) {
        // After a No the current file is noname.dsg, so the name is set back for the next round.
        // This sets the name without reading the file; the title and the flag on the next lines
        // make the design a modified one again.
        main_->SetCurrentFile(lens);
        Design().Title = "Changed";
        Globals.DesignModified = true;
        TestUi().Calls.clear();
        TestUi().MessageResults = {c.Answer};
        main_->MiNewClick();
        EXPECT_EQ(Messages(), TLog{"MessageBox YesNoCancel [ Confirmation] Save current file?"}) << c.Answer;
        EXPECT_EQ(ReadBytes(lens).find("Changed") != std::string::npos, c.Saved) << c.Answer;
        EXPECT_EQ(Title(), c.Replaced ? noname : "VIRON KX - [" + lens + "]") << c.Answer;
        EXPECT_EQ(Design().Title, c.Replaced ? "Design has no title" : "Changed") << c.Answer;
        // Puts the original bytes back, so that the "Changed" written by one round cannot be found
        // by another. The temporary stream is closed at the end of the statement.
        std::ofstream(lens, std::ios::binary) << saved;
    }
    // A new design has the four default fields and, with the option off,
    // asks nothing while unchanged.
    EXPECT_EQ(Design().Fields.Count(), 4);
    EXPECT_FALSE(Globals.DesignModified);
    Cfg.ShowModifyDlg = false;
    TestUi().Calls.clear();
    main_->MiNewClick();
    EXPECT_TRUE(Messages().empty());
}

// Sets one option of the analysis and three of the user's own: New must put the first back to 0
// and leave the export folder, the row colour and the hints alone.
TEST_F(FileCommands, NewResetsOnlyWhatDescribesTheAnalysis)
{
    Cfg.AutoFocus = 1;
    Cfg.ExportPath = "/my/exports/";
    Cfg.RowLensColor = 0x123456;
    // Flipped instead of set to a fixed value, so it surely differs from what the test began with
    // and a reset to that would show.
    Cfg.ShowHints = !Cfg.ShowHints;
    const bool hints = Cfg.ShowHints;
    main_->MiNewClick();
    EXPECT_EQ(Cfg.AutoFocus, 0);
    EXPECT_EQ(Cfg.ExportPath, "/my/exports/");
    EXPECT_EQ(Cfg.RowLensColor, 0x123456u);
    EXPECT_EQ(Cfg.ShowHints, hints);
}

TEST_F(FileCommands, OpenEveryExampleAndEveryFormatTheProgramWrites)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(ShippedData() + "Examples")) files.push_back(entry.path().string());
    // directory_iterator gives no fixed order; sorting makes the run and its failures repeatable.
    std::sort(files.begin(), files.end());
    // The exchange formats, written from one example.
    Open(Example("Examples/Cooke.dsg"));
    for (const char* ext : {".zmx", ".len", ".otx"}) {
        // Save As changes the name but keeps the design, so all three formats are written from the
        // same Cooke triplet.
        SaveAs(folder_ + "Export/cooke" + ext);
        files.push_back(folder_ + "Export/cooke" + ext);
    }
    for (const std::string& file : files) {
        TestUi().Calls.clear();
        Open(file);
        EXPECT_TRUE(Messages().empty()) << file << ": " << (Messages().empty() ? "" : Messages()[0]);
        EXPECT_EQ(Title(), "VIRON KX - [" + file + "]");
        EXPECT_EQ(main_->CurrentFile, file);
        EXPECT_EQ(Recent().front(), file);
        // The title and the name alone could change without a design being read, so the surfaces
        // and the focal length are checked as well.
        EXPECT_GT(Design().GetSurfaceCount(), 2) << file;
        EXPECT_GT(Design().EFL, 0) << file;
    }
}

TEST_F(FileCommands, OpenTheFilesOfOtherPrograms)
{
    // Needs the shared test data and is skipped without it, as it is when this one Zemax file is
    // absent.
    SKIP_WITHOUT_SHARED();
    const std::string zemax = SharedDir() + "testdata/external/zemax/354710-C-Zemax(ZMX).zmx";
    if (!fs::exists(zemax)) GTEST_SKIP() << zemax << " is not there";
    Open(zemax);
    EXPECT_EQ(main_->CurrentFile, zemax);
    EXPECT_GT(Design().GetSurfaceCount(), 2);
    // What the reader did not use is listed in a text window.
    if (!Design().ReadLog.empty()) EXPECT_EQ(TextWindows(), TLog{"Log List 1"});
    // CODE V files are written, never read: the design stays.
    for (const auto& entry : fs::directory_iterator(SharedDir() + "testdata/external/codev")) {
        if (entry.path().extension() != ".seq") continue;
        TestUi().Calls.clear();
        Open(entry.path().string());
        EXPECT_EQ(Messages(), TLog{"MessageBox Error [ Error] Design files .seq can be written but not read!"});
        // The refused file must not become the current one, so the name of the Zemax file read
        // before is still there after each round.
        EXPECT_EQ(main_->CurrentFile, zemax);
    }
}

TEST_F(FileCommands, DialogsOfOpenImportSaveAsAndExport)
{
    Open(Example("Examples/Cooke.dsg"));
    // Four empty answers cancel the four dialogs below. The requests are recorded all the same,
    // and it is these that the test looks at.
    TestUi().FileNames = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // Drops the request of the Open above, so that index 0 is the Open Design dialog and the
    // entries line up with the expected table.
    TestUi().FileDialogs.clear();
    main_->MiOpenClick();
    main_->MiImportClick();
    main_->MiSaveAsClick();
    main_->MiExportClick();
    const auto& d = TestUi().FileDialogs;
    ASSERT_EQ(d.size(), 4u);
    // In the order of the four calls. The extension and the filter index go together: .dsg with 1
    // and .zmx with 3.
    const struct {
        const char* Title;
        std::string Folder;
        const char* Ext;
        int Index;
    } expected[] = {
        {"Open Design", Cfg.ExamplesPath, ".dsg", 1},
        {"Import Design", Cfg.ImportPath, ".zmx", 3},
        {"Save as", Cfg.ExamplesPath, ".dsg", 1},
        {"Export as", Cfg.ExportPath, ".zmx", 3},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d[i].Title, expected[i].Title);
        EXPECT_EQ(d[i].InitialDir, expected[i].Folder) << d[i].Title;
        EXPECT_EQ(d[i].DefaultExt, expected[i].Ext) << d[i].Title;
        EXPECT_EQ(d[i].FilterIndex, expected[i].Index) << d[i].Title;
        EXPECT_EQ(d[i].Filter, DesignFileFilter) << d[i].Title;
        EXPECT_FALSE(d[i].OverwritePrompt) << "the program asks its own question";
    }
    EXPECT_EQ(d[2].FileName, "Cooke") << "the design's own name, without folder and extension";
    EXPECT_EQ(main_->CurrentFile, Cfg.ExamplesPath + "Cooke.dsg") << "cancelled dialogs change nothing";
}

TEST_F(FileCommands, SaveAsZemaxThenOpenGivesTheSameDesign)
{
    Open(Example("Examples/Cooke.dsg"));
    // A copy of its own, because the design of the main window is replaced by the New and the Open
    // that follow.
    TDsgDataObj before;
    before.Assign(Design());
    const std::string zmx = folder_ + "Export/cooke.zmx";
    SaveAs(zmx);
    EXPECT_EQ(Title(), "VIRON KX - [" + zmx + "]");
    EXPECT_EQ(Recent().front(), Cfg.ExamplesPath + "Cooke.dsg") << "Save As leaves the recent files";
    // New clears the design in between, so that values found after the Open come from the file and
    // not from the design that was saved.
    main_->MiNewClick();
    Open(zmx);
    ASSERT_EQ(Design().GetSurfaceCount(), before.GetSurfaceCount());
    for (int i = 0; i < before.GetSurfaceCount(); ++i) {
        const TSurfDataObj& a = *before.Surfaces.GetItem(i);
        const TSurfDataObj& b = *Design().Surfaces.GetItem(i);
        // EXPECT_DOUBLE_EQ allows 4 units in the last place, so the text of the file has to carry
        // nearly the full precision of a double.
        EXPECT_DOUBLE_EQ(a.Radius, b.Radius) << i;
        // The object distance 0 of a native file stands for infinity.
        if (i == 0)
            EXPECT_TRUE(a.Thickness == 0 || a.Thickness >= InfiniteThickness) << b.Thickness;
        else
            EXPECT_DOUBLE_EQ(a.Thickness, b.Thickness) << i;
        EXPECT_EQ(a.Glass, b.Glass) << i;
        EXPECT_EQ(a.Stop, b.Stop) << i;
    }
    ASSERT_EQ(Design().Fields.Count(), before.Fields.Count());
    for (int i = 0; i < before.Fields.Count(); ++i)
        EXPECT_DOUBLE_EQ(Design().Fields.GetItem(i)->YField, before.Fields.GetItem(i)->YField);
    ASSERT_EQ(Design().Wavelengths.Count(), before.Wavelengths.Count());
    for (int i = 0; i < before.Wavelengths.Count(); ++i)
        EXPECT_DOUBLE_EQ(Design().Wavelengths.GetItem(i)->Value, before.Wavelengths.GetItem(i)->Value);
    EXPECT_DOUBLE_EQ(Design().EPD, before.EPD);
    // The focal length gets a relative tolerance of 1e-9, wider than that of the values above: for
    // 50 it would be 5e-8.
    EXPECT_NEAR(Design().EFL, before.EFL, 1e-9 * before.EFL);
    // Saved again, the file is the same to the byte.
    const std::string first = ReadBytes(zmx);
    // Off, so that Save replaces the file without asking. Reading and writing again must not
    // change a digit, or a design would drift with each save.
    Cfg.ShowUniqueNameDlg = false;
    main_->MiSaveClick();
    EXPECT_EQ(ReadBytes(zmx), first);
}

TEST_F(FileCommands, RecentFilesNewestFirstAtMostTen)
{
    std::vector<std::string> files;
    // Twelve different names, d0 to d11, two more than the list holds.
    for (int i = 0; i < 12; ++i) files.push_back(Example("d" + std::to_string(i) + ".dsg"));
    for (const std::string& file : files) Open(file);
    ASSERT_EQ(Recent().size(), 10u);
    EXPECT_EQ(Recent().front(), files[11]);
    // d0 and d1 have dropped off the end, which leaves d2 as the oldest of the ten.
    EXPECT_EQ(Recent().back(), files[2]);
    // Opened again, an older file moves to the top, once.
    Open(files[5]);
    // The order is now d5, d11, d10 and so on down to d2. The old place of d5 is given up, so the
    // count stays at 10.
    EXPECT_EQ(Recent()[0], files[5]);
    EXPECT_EQ(Recent()[1], files[11]);
    EXPECT_EQ(Recent().size(), 10u);
    // The File menu: 13 fixed items, then the recent files.
    const QList<QAction*> items = main_->MiFile()->actions();
    // 13 fixed items and 10 recent files make 23. Index 12 is the last fixed item, so recent file
    // n, counted from 0, is at index 13 + n.
    ASSERT_EQ(items.size(), 23);
    EXPECT_EQ(items[12]->objectName(), "N1");
    EXPECT_EQ(items[13]->text(), "&1 d5.dsg");
    EXPECT_EQ(items[22]->text(), "&10 d2.dsg");
    // Clicking an entry opens it; the list is kept in VIRON.INI.
    items[14]->trigger();
    EXPECT_EQ(main_->CurrentFile, files[11]);
    // A second list reads the INI file while the window is still open, so the file must already
    // hold the new order and not wait for the program to end.
    THistoryFiles reread;
    reread.IniFileName = folder_ + "VIRON.INI";
    reread.Load();
    EXPECT_EQ(reread.Files(), Recent());
}

TEST_F(FileCommands, ClearingTheRecentFiles)
{
    main_->MiClearFileHistoryClick();
    EXPECT_EQ(Messages(), TLog{"MessageBox Info [ Information] History list is already empty!"});
    Open(Example("a.dsg"));
    TestUi().Calls.clear();
    // One answer for each of the two calls: No keeps the entry, Yes clears the list and takes its
    // item out of the menu, back to the 13 fixed ones.
    TestUi().MessageResults = {mrNo, mrYes};
    main_->MiClearFileHistoryClick();
    EXPECT_EQ(Recent().size(), 1u);
    main_->MiClearFileHistoryClick();
    EXPECT_TRUE(Recent().empty());
    EXPECT_EQ(main_->MiFile()->actions().size(), 13);
    EXPECT_EQ(Messages().back(), "MessageBox YesNo [ Confirmation] Clear file history list?");
}

TEST_F(FileCommands, DroppedFilesOpenTheFirst)
{
    // Two different designs, so that the name shows which of the two dropped files was opened.
    const std::string a = Example("a.dsg"), b = Example("b.dsg", "Singlet.dsg");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)), QUrl::fromLocalFile(QString::fromStdString(b))});
    // A drop reaches the window that took the drag when it entered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main_.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main_.get(), &drop);
    EXPECT_EQ(main_->CurrentFile, a);
    EXPECT_EQ(Recent().front(), a);
    // A modified design is not dropped without the question.
    Cfg.ShowModifyDlg = true;
    Globals.DesignModified = true;
    TestUi().MessageResults = {mrCancel};
    // Calls the handler directly with the other file. The scripted Cancel has to stop it, and the
    // design flagged as modified stays.
    main_->DMTDrop({b});
    EXPECT_EQ(main_->CurrentFile, a);
    // An empty list of files is accepted and changes nothing.
    main_->DMTDrop({});
    EXPECT_EQ(main_->CurrentFile, a);
}

TEST_F(FileCommands, BadFilesLeaveDesignCaptionAndRecentFiles)
{
    const std::string lens = Example("lens.dsg");
    Open(lens);
    // A folder with the suffix of a design passes a test of the name but cannot be read as a file.
    fs::create_directory(folder_ + "folder.dsg");
    std::ofstream(folder_ + "empty.dsg").close();
    std::ofstream(folder_ + "text.zmx") << "This is a letter, no design.\r\n";
    std::ofstream(folder_ + "text.len") << "This is a letter, no design.\r\n";
    // The length 7 is given because the literal holds zero bytes, at which a plain C string would
    // end: 1 byte, 3 letters, 2 zeros and 1 byte. The literal is split because the E would
    // otherwise be read as part of the hex number.
    std::ofstream(folder_ + "binary.otx", std::ios::binary) << std::string("\x7F" "ELF\0\0\x01", 7);
    std::ofstream(folder_ + "notes.txt") << "notes";
    // "{}" in a message stands for the program folder, filled in below. The other messages name
    // the file without its folder.
    const struct {
        const char* Name;
        const char* Message;
    } cases[] = {
        {"missing.dsg", "File missing.dsg not found!"},
        {"folder.dsg", "Cannot read design file {}folder.dsg!"},
        {"empty.dsg", "File empty.dsg holds no design!"},
        {"text.zmx", "File text.zmx holds no design!"},
        {"text.len", "File text.len holds no design!"},
        {"binary.otx", "File \"{}binary.otx\" holds no design text"},
        {"notes.txt", "Unknown design file format .txt!"},
    };
    for (const auto& c : cases) {
        // Marks the design in memory, so that a failed Open which had already cleared or replaced
        // it would be noticed.
        Design().Title = "Kept";
        TestUi().Calls.clear();
        Open(folder_ + c.Name);
        const std::string message = ReplaceAll(c.Message, "{}", folder_);
        EXPECT_EQ(Messages(), TLog{"MessageBox Error [ Error] " + message}) << c.Name;
        EXPECT_EQ(Design().Title, "Kept") << c.Name;
        EXPECT_EQ(main_->CurrentFile, lens) << c.Name;
        EXPECT_EQ(Title(), "VIRON KX - [" + lens + "]") << c.Name;
        EXPECT_EQ(Recent(), TLog{lens}) << c.Name;
    }
}

TEST_F(FileCommands, AFailedSaveKeepsTheCaptionAndSaysSo)
{
    const std::string lens = Example("lens.dsg");
    Open(lens);
    // A plain file in the place of a folder: no folder can be made under that name, so saving
    // "plain/lens.dsg" fails.
    std::ofstream(folder_ + "plain") << "a file, no folder";
    const struct {
        std::string File;
        const char* Message;
    } cases[] = {
        {folder_ + "plain/lens.dsg", "Cannot save lens.dsg!"},
        {folder_ + "lens.abc", "Unknown design file format .abc!"},
    };
    for (const auto& c : cases) {
        TestUi().Calls.clear();
        SaveAs(c.File);
        ASSERT_EQ(Messages().size(), 1u) << c.File;
        // Only the start of the message is compared; what may follow it is left open.
        EXPECT_EQ(Messages()[0].rfind(std::string("MessageBox Error [ Error] ") + c.Message, 0), 0u) << Messages()[0];
        EXPECT_EQ(main_->CurrentFile, lens);
        EXPECT_FALSE(fs::exists(c.File));
    }
    // A default constructed directory_iterator is the end iterator, so equality means that the
    // Export folder is empty. The folder itself must exist, or the iterator would throw.
    EXPECT_EQ(fs::directory_iterator(folder_ + "Export"), fs::directory_iterator()) << "no file left behind";
}

// A new window has no current file, so Save has to ask for a name first and then carries on as
// Save As does.
TEST_F(FileCommands, SaveWithoutAFileNameIsSaveAs)
{
    TestUi().FileNames = {folder_ + "first.dsg"};
    main_->MiSaveClick();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].Title, "Save as");
    EXPECT_EQ(main_->CurrentFile, folder_ + "first.dsg");
    EXPECT_TRUE(fs::exists(folder_ + "first.dsg"));
}

TEST_F(FileCommands, SaveOverAnExistingFileAsksOverwriteNewVersionCatalogOrCancel)
{
    const std::string lens = Example("lens.dsg");
    Open(lens);
    const std::string old = ReadBytes(lens);
    // Installs a hook that clicks the named button of the next dialogs. The inner lambda copies
    // the pointer, because it outlives this call, and the hook stays in place until it is
    // replaced.
    const auto answer = [](const char* button) {
        TestUi().OnModal = [button](TModalDialog& d) {
            // "Add to Catalog" runs the catalog entry dialog, which is cancelled.
            if (d.DialogName() == "FrmLensCatAddDlg") return;
            dynamic_cast<QWidget&>(d).findChild<QAbstractButton*>(button)->click();
        };
    };
    Design().Title = "Changed";
    Globals.DesignModified = true;
    // Neither button may write the design's file or clear the modified flag, since the changes
    // have not been saved to it.
    for (const char* button : {"BtCancel", "BtAddToCatalog"}) {
        answer(button);
        main_->MiSaveClick();
        EXPECT_EQ(ReadBytes(lens), old) << button;
        EXPECT_TRUE(Globals.DesignModified) << button;
    }
    EXPECT_EQ(Messages(), TLog{});
    // Shows that the catalog button did go on to the entry dialog; the unchanged file alone would
    // not tell it from Cancel.
    EXPECT_NE(std::find(TestUi().Calls.begin(), TestUi().Calls.end(), "RunModal FrmLensCatAddDlg"),
              TestUi().Calls.end());
    // A new version beside the file; the caption and the recent files name it.
    answer("BtNewVersion");
    main_->MiSaveClick();
    EXPECT_EQ(ReadBytes(lens), old);
    EXPECT_EQ(main_->CurrentFile, folder_ + "lens_1.dsg");
    EXPECT_EQ(Recent().front(), folder_ + "lens_1.dsg");
    EXPECT_FALSE(Globals.DesignModified);
    answer("BtOverwrite");
    // Goes back from lens_1.dsg to the first name without reading the file, so the design titled
    // "Changed" is still in memory and is what Overwrite must write.
    main_->SetCurrentFile(lens);
    main_->MiSaveClick();
    EXPECT_NE(ReadBytes(lens).find("Changed"), std::string::npos);
    // Takes the hook away, so that it cannot answer a dialog that is opened later.
    TestUi().OnModal = nullptr;
}

TEST_F(FileCommands, ExportAllWritesEveryFormatBesideTheName)
{
    // Only the suffix changes, whatever dots the folder and the name hold.
    Open(Example("my.designs/lens.v2.dsg"));
    // The folder "my.designs" and the name "lens.v2.dsg" both hold dots: just the last suffix may
    // go, which gives "lens.v2.otx" and not "lens.otx".
    main_->MiExportAllClick();
    for (const char* ext : {".otx", ".zmx", ".len", ".seq"})
        EXPECT_TRUE(fs::exists(Cfg.ExportPath + "lens.v2" + ext)) << ext;
    // The formats without a writer are named once.
    EXPECT_EQ(Messages(), TLog{"MessageBox Info [ Information] ATMOS (.atm) and VOB (.os) design files cannot be "
                               "written: Export All left them out."});
    EXPECT_FALSE(fs::exists(Cfg.ExportPath + "lens.v2.atm"));
    EXPECT_EQ(main_->CurrentFile, folder_ + "my.designs/lens.v2.dsg");
    // A second run asks before each file it would replace; No makes a new version.
    TestUi().Calls.clear();
    main_->MiExportAllClick();
    // The .otx file is the first written and so the first asked about. With no answer scripted the
    // question counts as No, and the file goes to "lens.v2_1.otx".
    EXPECT_EQ(Messages().front(), "MessageBox YesNo [ Confirmation] File \"lens.v2.otx\" exists! Overwrite?");
    EXPECT_TRUE(fs::exists(Cfg.ExportPath + "lens.v2_1.otx"));
}

TEST_F(FileCommands, RestoreReloadsTheCurrentFile)
{
    const std::string a = Example("a.dsg"), b = Example("b.dsg", "Singlet.dsg");
    Open(a);
    Open(b);
    Cfg.ShowUniqueNameDlg = false;
    SaveAs(folder_ + "c.dsg");  // the newest recent file is still b
    // An unsaved change, which a reload from c.dsg must wipe out.
    Design().Title = "Unsaved";
    main_->MiRestoreDsgClick();
    EXPECT_EQ(main_->CurrentFile, folder_ + "c.dsg");
    EXPECT_NE(Design().Title, "Unsaved");
    // c.dsg was saved from the singlet of b.dsg, whose four surfaces must come back.
    EXPECT_EQ(Design().GetSurfaceCount(), 4);
    // With the file gone, Restore has nothing to read and says so, naming the full path.
    fs::remove(folder_ + "c.dsg");
    main_->MiRestoreDsgClick();
    EXPECT_EQ(Messages().back(), "MessageBox Error [ Error] Cannot find " + folder_ + "c.dsg!");
}

TEST_F(FileCommands, AppendInsertsTheSurfacesOfAnotherDesign)
{
    // With no design opened the command shows its message and ends with EAbort, which reaches the
    // test because the handler is called directly.
    EXPECT_THROW(main_->MiAppendClick(), EAbort);
    EXPECT_EQ(Messages(), TLog{"MessageBox Error [ Error] Design not created or loaded!"});
    Open(Example("cooke.dsg"));
    const int count = Design().GetSurfaceCount();
    // The appended file is also read into a design of its own, which gives the radii to compare
    // with.
    TDsgDataObj appended;
    ASSERT_TRUE(appended.LoadFromFile(Example("cassegrain.dsg", "Cassegrain.dsg")));
    // Before surface 2, without the object surface.
    TestUi().ModalResults = {mrOk};
    // Entry 0 of the box stands for surface 1, so entry 1 chooses surface 2 as the place to
    // insert.
    TestUi().OnModal = [](TModalDialog& d) { dynamic_cast<TFrmAppendDlg&>(d).ComboSurface()->setCurrentIndex(1); };
    TestUi().FileNames = {folder_ + "cassegrain.dsg"};
    main_->MiAppendClick();
    TestUi().OnModal = nullptr;
    // Surface 0 of the appended design is the object surface and stays out, so the count grows by
    // 3. Its surfaces 1, 2 and 3 land at 2, 3 and 4.
    ASSERT_EQ(Design().GetSurfaceCount(), count + 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(i + 1)->Radius, appended.Surfaces.GetItem(i)->Radius) << i;
        // The inserted surfaces come in with their stop flag at 0, so they bring no second stop
        // into the design.
        EXPECT_EQ(Design().Surfaces.GetItem(i + 1)->Stop, 0) << i;
    }
    EXPECT_TRUE(Globals.DesignModified);
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Append Design");
}

TEST_F(FileCommands, NamesWithLettersBeyondAscii)
{
    // The name is given in UTF-8 bytes, two each for the o with dots and the sharp s. The literal
    // is split before the "e", which is a hex digit and would be taken into the escape.
    const std::string lens = Example("Beispiele-Gr\xC3\xB6\xC3\x9F" "e/Linse-Gr\xC3\xB6\xC3\x9F" "e.dsg");
    Open(lens);
    EXPECT_EQ(main_->windowTitle(), QString::fromUtf8(("VIRON KX - [" + lens + "]").c_str()));
    EXPECT_EQ(main_->MiFile()->actions()[13]->text(), QString::fromUtf8("&1 Linse-Größe.dsg"));
    // With this option off the caption shows the file name without its folder, and the change
    // takes effect at the next save.
    Cfg.ShowTitlebarFullPath = false;
    Cfg.ShowUniqueNameDlg = false;
    Design().Title = "Saved";
    main_->MiSaveClick();
    EXPECT_EQ(main_->windowTitle(), QString::fromUtf8("VIRON KX - [Linse-Größe.dsg]"));
    EXPECT_NE(ReadBytes(lens).find("Saved"), std::string::npos);
    const std::string zmx = fs::path(lens).parent_path().string() + "/Linse-Gr\xC3\xB6\xC3\x9F" "e.zmx";
    SaveAs(zmx);
    // Reads the exported file back, so the name has to survive both the writing and the reading,
    // and the title comes from the file.
    Open(zmx);
    EXPECT_EQ(main_->CurrentFile, zmx);
    EXPECT_EQ(Design().Title, "Saved");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FileCommands, CloseAsksLikeNewAndCatalogAsksForTheEntry)
{
    Open(Example("a.dsg"));
    Cfg.ShowModifyDlg = true;
    Globals.DesignModified = true;
    TestUi().MessageResults = {mrCancel};
    main_->MiCloseClick();
    EXPECT_EQ(main_->CurrentFile, folder_ + "a.dsg");
    // The cancelled Close left the design flagged as modified, so the second one asks again. No
    // then drops the changes and leaves the new, unnamed design.
    TestUi().MessageResults = {mrNo};
    main_->MiCloseClick();
    EXPECT_EQ(main_->CurrentFile, Cfg.ExamplesPath + "noname.dsg");
    TestUi().Calls.clear();
    main_->MiDsgCatalogClick();
    // The whole list of calls is compared, so the entry dialog must be the one thing that opens,
    // with no question before it.
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmLensCatAddDlg"});
}

}  // namespace
