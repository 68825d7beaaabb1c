// Every save of the program, driven into a full disk: the save says that it
// failed, the file it was to replace keeps its bytes and no hidden sibling
// stays behind; with room again the same save replaces the file.
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <filesystem>

#include "analysis/frame/CsvExport.h"
#include "app/DataModule.h"
#include "app/DesignFileOps.h"
#include "app/HistoryFiles.h"
#include "app/ToolbarLayout.h"
#include "app/console/ZorMacroFile.h"
#include "app/controls/GridFixture.h"
#include "app/controls/xpGridExport.h"
#include "app/optimize/MeritFuncFile.h"
#include "app/ui/FrmMain.h"
#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "config/ConfigTemplates.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/GlassData.h"
#include "core/Settings.h"
#include "core/formats/DesignCatalog.h"
#include "core/formats/GlassCatalogFile.h"
#include "optics/OpdGridExport.h"
#include "platform/GifWriter.h"
#include "platform/QtUiServices.h"
#include "support/FullDisk.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"
#include "zor/ZorEngine.h"

namespace fs = std::filesystem;

namespace {

// What the saves work on: a design read from an example, the main window
// (made when a save needs it), a picture.
class TSaveWorld {
public:
    // The cases join this folder to bare file names with no separator between, so it has to end in
    // a slash.
    explicit TSaveWorld(std::string folder) : Folder(std::move(folder))
    {
        // The GlassCatalog case appends "misc.gls" straight to this path. The normalising folds
        // the "../.." steps away and keeps the slash at the end, which that joining needs.
        Cfg.GlassCatPath = fs::path(TestDataDir() + "../../data/GlassCat/").lexically_normal().string();
        const std::string example = TestDataDir() + "../../data/Examples/CookeTriplet.dsg";
        // Thrown from the constructor, this ends the test before any save has run, so an empty
        // design is never saved in place of the example.
        if (!ReadDesignFile(Design, example)) throw Exception("the example does not read");
    }
    // Makes the window at the first call and hands out the same one afterwards. The InMain targets
    // make that first call while the disk still has room, and the save then finds the window
    // ready.
    TFrmMain& Main()
    {
        if (!main_) main_ = std::make_unique<TFrmMain>();
        return *main_;
    }
    QImage Picture() const
    {
        QImage picture(120, 80, QImage::Format_RGB32);
        // Each colour stays within a byte: red reaches 2 * 119 = 238, green 3 * 79 = 237 and blue
        // at most 127. The pixel at x 10, y 20 becomes red 20, green 60, blue 30. Blue changes
        // from one pixel to the next, so the picture has no flat areas.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(2 * x, 3 * y, x ^ y));
        return picture;
    }

    const std::string Folder;
    // Shared by both runs of a case's save, so what the first run changes in the design is still
    // there in the second.
    TDsgDataObj Design;

private:
    // Null until Main() is first called; many cases never make a window.
    std::unique_ptr<TFrmMain> main_;
};

// One row of the table. The test calls Target once, before the disk is full, and Save twice with
// the path it returned: first without room, then with it. Save must therefore be able to run again
// after it has failed.
struct TSaveCase {
    const char* Name;
    // The file the save replaces; it may write the old file itself.
    std::function<std::string(TSaveWorld&)> Target;
    std::function<void(TSaveWorld&, const std::string& file)> Save;
};

// GoogleTest finds this function through the namespace of TSaveCase and prints the name in its
// messages, where it would otherwise print the raw bytes of the struct.
void PrintTo(const TSaveCase& c, std::ostream* os) { *os << c.Name; }

// Gives back a function and not a path, because the folder is known only when a test has made its
// world. With the folder "/tmp/disk/", In("lens.dsg") later yields "/tmp/disk/lens.dsg".
std::function<std::string(TSaveWorld&)> In(const char* name)
{
    // Only the pointer is captured. That holds because the names are string literals, which live
    // as long as the program.
    return [name](TSaveWorld& w) { return w.Folder + name; };
}

// The same for a save of the main window, which is made before the disk is
// full (it reads its settings when it starts).
std::function<std::string(TSaveWorld&)> InMain(const char* name)
{
    return [name](TSaveWorld& w) {
        w.Main();
        return w.Folder + name;
    };
}

// The macro console's file commands without its window.
class TConsoleView : public TZorConsoleView {
public:
    std::vector<std::string> EditorLines() const override { return {"Program Test;", "Begin", "End."}; }
    void SetEditorLines(const std::vector<std::string>&) override {}
    void ClearOutput() override {}
    void ShowCaption(const std::string&) override {}
    void ShowRecentFiles() override {}
    int AskOverwrite() override { return 0; }
};

// Runs a macro; a run-time error is its report to the user.
void RunMacro(const std::string& text)
{
    TZorEngine engine;
    TZorSourceRequest source;
    source.MainFileName = "/macros/Save.zor";
    source.MainText = text;
    std::vector<std::string> output;
    TZorConsoleIo io;
    // Collects the output by reference, so the lines can be searched after the run has ended.
    io.WriteLine = [&](const std::string& line) { output.push_back(line); };
    ZorCompileAndRun(engine, source, io);
    // The result of the run is not looked at; the error is found in the output. The first line
    // that contains "Error]" becomes an exception, which SaysItFailed counts as a report.
    for (const std::string& line : output)
        if (line.find("Error]") != std::string::npos) throw Exception(line);
}

// Wraps a case's statements in a complete program. The body runs after the list has got its two
// lines, one of 300 characters and "two", and before the list is freed, so it may use sl but must
// not free it. All three variables are declared for every case, though a body uses only some of
// them.
std::string MacroLines(const std::string& body)
{
    return "var sl: TStringList; ms: TMemoryStream; fs: TFileStream; begin\n"
           "  sl := TStringList.Create;\n"
           "  sl.Add('" + std::string(300, 'm') + "'); sl.Add('two');\n" + body + "  sl.Free;\nend.";
}

// Serves the five design cases, which differ only in the extension of the file name.
void SaveDesignAs(TSaveWorld& w, const std::string& file)
{
    w.Design.Title = "Saved again";
    WriteDesignFile(w.Design, file);
}

// The picture types of Save Graphic As, by the save dialog's filter.
void SaveGraphic(TSaveWorld& w, const std::string& file, int filter)
{
    // The number has to agree with the extension in the case's row: 1 goes with plot.pdf, 2 with
    // plot.bmp and so on to 6 with plot.gif. The path itself reaches the window as the scripted
    // answer of the file dialog, set anew on each call because SaysItFailed resets the services
    // before the save.
    DM().SaveImgDlg.FilterIndex = filter;
    TestUi().FileNames = {file};
    w.Main().SaveGraphicAs(w.Picture());
}

// Builds the grid afresh on each call, so both runs of a case export the same rows.
void SaveGrid(const std::string& file, int kind)
{
    TGridView view;
    gridfixture::AddColumns(view);
    gridfixture::Fill(view.Data(), 3);
    ExportGridFile(view, kind, file);
}

// A settings file of the right size, with no record valid yet.
std::string SettingsFile(TSaveWorld& w, TSettingsFileKind kind)
{
    // SettingsFileName is given nothing but the kind, so the folder has to be in the globals
    // before it is asked. The file must land on the test's disk, or filling that disk would not
    // touch it.
    Cfg.ConfigPath = w.Folder;
    Globals.DsgFileName = w.Folder + "lens.dsg";
    const std::string file = SettingsFileName(kind);
    // Writes a real settings file while there is room. The test then finds the target in place and
    // does not put its placeholder text there, which would not have the layout of a settings file.
    if (kind == TSettingsFileKind::Analysis ? !SaveAnalysisSettings(file) : !SaveTelescopeSettings(file))
        throw Exception("no settings file");
    return file;
}

const std::vector<TSaveCase>& SaveCases()
{
    // Built once, at the first call. The rows hold names and functions only, so building them
    // needs no design, window or folder; those exist when a test calls the functions.
    static const std::vector<TSaveCase> cases = {
        {"DesignDsg", In("lens.dsg"), SaveDesignAs},
        {"DesignZmx", In("lens.zmx"), SaveDesignAs},
        {"DesignOtx", In("lens.otx"), SaveDesignAs},
        {"DesignLen", In("lens.len"), SaveDesignAs},
        {"DesignSeq", In("lens.seq"), SaveDesignAs},
        {"DesignCatalogLns", In("stock.lns"),
         [](TSaveWorld& w, const std::string& file) {
             TDsgCatObj catalog;
             for (int i = 0; i < 2; ++i) {
                 auto design = std::make_unique<TDsgDataObj>();
                 // Each entry is a copy of its own, because Add takes ownership of the object
                 // moved into it and the world's design must stay usable for the next run.
                 design->Assign(w.Design);
                 catalog.Add(std::move(design));
             }
             catalog.SaveLnsFile(file);
         }},
        {"GlassCatalog", In("mine.gls"),
         [](TSaveWorld&, const std::string& file) {
             TGlassObj glasses;
             // The source lies outside the full disk. A failure to load would look like a failed
             // save in the first run, but the second run, which must not fail, would show it.
             if (!LoadCatalog(glasses, Cfg.GlassCatPath + "misc.gls")) throw Exception("no glasses");
             SaveCatalog(glasses, file);
         }},
        {"MeritFunction", In("merit.mrf"),
         [](TSaveWorld& w, const std::string& file) {
             // Adds operands with the targets 0 to 39 to the world's design. They stay there after
             // a failed save, so the second run adds another 40 and writes both lots.
             for (int i = 0; i < 40; ++i) {
                 auto o = std::make_unique<TOperandObj>();
                 o->Target = i;
                 w.Design.MeritFunc.Add(std::move(o));
             }
             // Done after all the operands are in, so that the numbering covers the whole list
             // before it is written.
             w.Design.MeritFunc.Renumber();
             SaveMeritFunction(w.Design.MeritFunc, file);
         }},
        {"Macro", In("macro.zor"),
         [](TSaveWorld&, const std::string& file) {
             TConsoleView view;
             TZorMacroFile macro(view);
             TestUi().FileNames = {file};
             macro.SaveAs();
         }},
        {"TextWindowSaveTextAs", InMain("report.txt"),
         [](TSaveWorld& w, const std::string& file) {
             QPlainTextEdit memo(QString(3000, 'r') + "\nsecond line");
             TestUi().FileNames = {file};
             w.Main().SaveMemoAs(memo);
         }},
        {"RichTextSaveAs", InMain("rich.txt"),
         [](TSaveWorld& w, const std::string& file) {
             QTextEdit rich;
             rich.setPlainText(QString(3000, 'r') + "\nsecond line");
             TestUi().FileNames = {file};
             w.Main().SaveRichTextAs(rich);
         }},
        {"CsvExport", In("table.CSV"),
         [](TSaveWorld&, const std::string& file) {
             TestUi().FileNames = {file};
             // The callback supplies 200 lines of 9 characters, 1800 in all without the line ends.
             // The path is not an argument; it comes from the dialog's answer set above.
             ExportCsv([] { return std::vector<std::string>(200, "1;2;3;4;5"); });
         }},
        {"GridExcel", In("grid.xlsx"), [](TSaveWorld&, const std::string& file) { SaveGrid(file, ekExcel); }},
        {"GridHtml", In("grid.html"), [](TSaveWorld&, const std::string& file) { SaveGrid(file, ekHtml); }},
        {"GridText", In("grid.txt"), [](TSaveWorld&, const std::string& file) { SaveGrid(file, ekText); }},
        {"GridXml", In("grid.xml"), [](TSaveWorld&, const std::string& file) { SaveGrid(file, ekXml); }},
        {"GridCsv", In("grid.csv"), [](TSaveWorld&, const std::string& file) { SaveGrid(file, ekCsv); }},
        {"PicturePdf", InMain("plot.pdf"), [](TSaveWorld& w, const std::string& file) { SaveGraphic(w, file, 1); }},
        {"PictureBmp", InMain("plot.bmp"), [](TSaveWorld& w, const std::string& file) { SaveGraphic(w, file, 2); }},
        {"PictureTif", InMain("plot.tif"), [](TSaveWorld& w, const std::string& file) { SaveGraphic(w, file, 3); }},
        {"PictureEmf", InMain("plot.emf"), [](TSaveWorld& w, const std::string& file) { SaveGraphic(w, file, 4); }},
        {"PictureJpg", InMain("plot.jpg"), [](TSaveWorld& w, const std::string& file) { SaveGraphic(w, file, 5); }},
        {"PictureGif", InMain("plot.gif"), [](TSaveWorld& w, const std::string& file) { SaveGraphic(w, file, 6); }},
        {"GifAnimation", In("frames.gif"),
         [](TSaveWorld& w, const std::string& file) {
             // Needs no main window, since Picture() draws its image by itself; the row can
             // therefore use In.
             TGifImage gif;
             for (int i = 0; i < 3; ++i) AddGifFrame(gif, FromQImage(w.Picture()), false, 10);
             gif.SaveToFile(file);
         }},
        {"Configuration", In("VIRON.INI"), [](TSaveWorld&, const std::string& file) { SaveConfig(file); }},
        {"ConfigurationTemplate", In("dark.tpl"),
         [](TSaveWorld& w, const std::string& file) {
             SaveTemplateFile(w.Folder, file, SettingsRecs.Analysis.ConfigDlg, Cfg);
         }},
        {"RecentFiles", In("recent.ini"),
         [](TSaveWorld& w, const std::string& file) {
             THistoryFiles history;
             history.IniFileName = file;
             // The design named in Add is not created on the disk by this case, so the list is
             // told beforehand not to insist on its files existing.
             history.MustExist = false;
             history.Add(w.Folder + "lens.dsg");
         }},
        {"ToolbarLayout", In("toolbars.ini"),
         [](TSaveWorld&, const std::string& file) {
             WriteToolbarLayout(file, {{"ToolBarFile", TToolbarPlace{1, 0, tdTop, true}}});
         }},
        {"AnalysisSettingsRecord", [](TSaveWorld& w) { return SettingsFile(w, TSettingsFileKind::Analysis); },
         [](TSaveWorld&, const std::string&) {
             // The path is not passed on: the call names the settings file by its kind, and the
             // globals that SettingsFile set lead to the same file that Target returned.
             SaveDialogRecord(TSettingsFileKind::Analysis, SettingsRecs.Analysis.Coma.Valid, [] {});
         }},
        {"TelescopeSettingsRecord", [](TSaveWorld& w) { return SettingsFile(w, TSettingsFileKind::Telescope); },
         [](TSaveWorld&, const std::string&) {
             SaveDialogRecord(TSettingsFileKind::Telescope, SettingsRecs.Telescope.OneMirror.Valid, [] {});
         }},
        {"OpdGrid",
         [](TSaveWorld& w) {
             // ExportOpdGrids takes no arguments, so the design, the folder and the grid size are
             // set in globals here. They stay set for both runs.
             Globals.CurrentDesign = &w.Design;
             Globals.DsgFileName = w.Folder + "lens.dsg";
             Cfg.DataPath = w.Folder;
             Cfg.OPDGridSize = 8;
             // Names the one grid file that the test watches, for the indices 0 and 0. The last
             // argument tells whether the design has more than one active field, so the name is
             // asked for with the same design that is exported.
             return OpdGridFileName(0, 0, w.Design.GetActiveFieldCount() > 1);
         },
         [](TSaveWorld&, const std::string&) { ExportOpdGrids(); }},
        {"MacroStringList", In("list.txt"),
         [](TSaveWorld&, const std::string& file) { RunMacro(MacroLines("  sl.SaveToFile('" + file + "');\n")); }},
        {"MacroMemoryStream", In("memory.bin"),
         [](TSaveWorld&, const std::string& file) {
             // The list goes into memory first, which needs no disk; SaveToFile is the step that
             // meets the full one. The path stands between single quotes in the macro text, so it
             // must not contain one.
             RunMacro(MacroLines("  ms := TMemoryStream.Create; sl.SaveToStream(ms);\n  ms.SaveToFile('" + file +
                                 "'); ms.Free;\n"));
         }},
        {"MacroFileStream", In("stream.bin"),
         [](TSaveWorld&, const std::string& file) {
             // Here the list is written through an open file stream. The error has to reach the
             // macro's output by the time the program ends, since RunMacro looks for it only
             // there.
             RunMacro(MacroLines("  fs := TFileStream.Create('" + file + "', fmCreate); sl.SaveToStream(fs);\n"
                                 "  fs.Free;\n"));
         }},
    };
    return cases;
}

// True when the save told the user that it failed: an error raised to the
// application's event filter, or an error box of its own.
bool SaysItFailed(const std::function<void()>& save)
{
    // Clears the recorded calls, so an error box from the full-disk run is not counted against the
    // run with room. It comes before the save, which then sets its own dialog answers.
    TestUi().Reset();
    try {
        save();
    } catch (const Exception&) {
        // Only Exception and types derived from it count as a report. Anything else passes through
        // and fails the test.
        return true;
    }
    // rfind with position 0 tests how the text begins: "MessageBox Error [...]" counts, while
    // "MessageBox Info [...]" does not.
    for (const std::string& call : TestUi().Calls)
        if (call.rfind("MessageBox Error", 0) == 0) return true;
    return false;
}

std::vector<std::string> HiddenFiles(const std::string& folder)
{
    std::vector<std::string> hidden;
    // Looks at the folder itself and not at folders below it, where a sibling of the saved file
    // could not be.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') hidden.push_back(entry.path().filename().string());
    return hidden;
}

class FullDiskSave : public ::testing::TestWithParam<TSaveCase> {};

}  // namespace

TEST_P(FullDiskSave, LeavesTheOldFileWholeAndSaysSo)
{
    const TSaveCase& c = GetParam();
    // Declared before the world, so it is destroyed after it: the main window and the design are
    // gone before the disk is.
    TFullDisk disk(GetProgramFolder() + "disk/");
    TSaveWorld world(disk.Folder());
    // Has to run while there is room, since some targets write a settings file or start the main
    // window.
    const std::string file = c.Target(world);
    // Most targets only name a file; this gives them old bytes to lose. A file that Target wrote
    // itself is kept, and its bytes are read on the next line as the ones to compare with.
    if (!fs::exists(file)) WriteFileText(file, "the old file\r\n");
    const std::string old = ReadFileText(file);

    bool failed = false;
    // SaysItFailed catches the exception inside the callback, so a failing save does not unwind
    // through WhileFull. The result is carried out in the variable.
    disk.WhileFull([&] { failed = SaysItFailed([&] { c.Save(world, file); }); });
    EXPECT_TRUE(failed) << "a save into a full disk passed for success";
    EXPECT_EQ(ReadFileText(file), old);
    EXPECT_EQ(HiddenFiles(disk.Folder()), std::vector<std::string>{});

    // The same world and the same path as before, so this also shows that a failed save leaves
    // nothing behind that blocks the next one.
    EXPECT_FALSE(SaysItFailed([&] { c.Save(world, file); })) << TestUi().Calls.size();
    // Catches a save that reports no error yet writes nothing.
    EXPECT_NE(ReadFileText(file), old);
    EXPECT_EQ(HiddenFiles(disk.Folder()), std::vector<std::string>{});
}

// The row's name ends the test's name, as in
// EverySave/FullDiskSave.LeavesTheOldFileWholeAndSaysSo/DesignDsg. GoogleTest wants these names
// unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(EverySave, FullDiskSave, ::testing::ValuesIn(SaveCases()),
                         [](const ::testing::TestParamInfo<TSaveCase>& info) { return std::string(info.param.Name); });
