// The knife-edge data file: what the writer writes, a written file read
// back unchanged (titles and captions with ":", ";", "=", runs of blanks,
// bars or nothing at all), the reader's statements as a table of cases, the
// series and rows that have no place, and the failures.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "core/formats/CodeScanner.h"
#include "mirrortest/KnifeEdgeFile.h"
#include "optics/common/MirrorSeries.h"
#include "support/ScriptedUiServices.h"

namespace {

// The name is appended as it stands, so the folder has to come with its own trailing separator.
std::string FilePath(const std::string& name) { return GetProgramFolder() + name; }

// Binary mode keeps each CR LF as two characters, so the writer's line ends are compared too. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file with these lines (CR LF), read into the globals.
void ReadLines(const std::vector<std::string>& lines)
{
    // Every line gets its CR LF, the last one too, so no case ends in a line without an end.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::string path = FilePath("case.KED");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // reader opens the same path. A named stream would still hold the text back here.
    std::ofstream(path, std::ios::binary) << text;
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // goes on after a failure. An exception of the reader passes through to the caller, which the
    // failure test relies on.
    ASSERT_TRUE(ReadKnifeEdgeFile(path));
}

// Puts one series straight into the globals. Only the given rows are overwritten, so callers clear
// all series first; neither the series number nor the number of rows is checked against the
// arrays.
void SetSerie(int n, const std::string& caption, bool show, std::vector<std::pair<double, double>> rows,
              std::vector<std::string> description)
{
    TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
    s.Caption = caption;
    s.Show = show ? 1 : 0;
    s.Description = std::move(description);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows count from 1 in the arrays: the first pair lands in Zone[1] and Reading[1]. A pair
        // with zone 0 keeps its place and makes a hole between filled rows.
        s.Zone[i + 1] = rows[i].first;
        s.Reading[i + 1] = rows[i].second;
    }
}

TEST(KnifeEdgeFile, TheWriterWritesTheHeaderAndEverySeriesWithData)
{
    Globals.MirrorDataTitle = "Test: mirror";
    Cfg.D1 = 150;
    Cfg.F1 = 1000.5f;
    Cfg.E1 = 1;
    Cfg.LambdaSrc = 555;
    Globals.LightSourceMode = 1;
    ClearAllSeries();
    // The row with zone 0 is dropped in spite of its reading of 9, and so is the description line
    // of blanks only. The blanks around "a line" must survive, which is what the bars in the file
    // are for.
    SetSerie(2, "First", true, {{45, 0.11}, {0, 9}, {64, 0.5}}, {"  a line  ", "   ", "b"});
    // Without rows the whole series stays out of the file, its caption and description included.
    SetSerie(4, "Hidden", false, {}, {"no rows, so not written"});
    WriteKnifeEdgeFile(FilePath("w.KED"));
    // Compared as one text, so widths and order count as well: 150 and 1000.5 fill the same eight
    // places, as " 150.000" and "1000.500". A shown series is written as -1 although the global
    // holds 1, and the series keeps its number 2 here.
    EXPECT_EQ(ReadAll(FilePath("w.KED")),
              "REM Knife-Edge Data Reading\r\n"
              "TITLE=|Test: mirror|\r\n"
              "DIAM= 150.000\r\n"
              "F=1000.500\r\n"
              "E=   1.000\r\n"
              "WL=  555.00 nm\r\n"
              "SRC=Moved\r\n"
              "\r\n"
              "SERIE 2\r\n"
              "SHOW=-1\r\n"
              "CAPTION=|First|\r\n"
              "REM   Zone       LA\r\n"
              "DATA= 45.00      0.110\r\n"
              "DATA= 64.00      0.500\r\n"
              "DSCR |  a line  |\r\n"
              "DSCR |b|\r\n");
}

// Everything the program writes reads back as it was: series renumbered in
// file order (2 and 5 come back as 1 and 2), rows without a zone left out.
TEST(KnifeEdgeFile, AWrittenFileReadsBackUnchanged)
{
    // Each text serves as title, as caption and as a description line, so it passes through three
    // statements. Among them are the empty text, one holding the bar that also encloses quoted
    // texts, one made of two keywords and one of 300 characters.
    const std::string titles[] = {"Mirror: f/6; test = 1", "  two  blanks  ", "", "bar | and || : x", "DSCR REM",
                                  std::string(300, 'T')};
    for (const std::string& title : titles) {
        Globals.MirrorDataTitle = title;
        Cfg.D1 = 203.2f;
        Cfg.F1 = 1219.2f;
        Cfg.E1 = 0.95f;
        Cfg.LambdaSrc = 632.8f;
        Globals.LightSourceMode = 0;
        ClearAllSeries();
        // The zone of 0 sits between two filled rows, so the later rows have to close up: 40 is
        // set as row 3 and comes back as row 2.
        SetSerie(2, title, true, {{20, 0.05}, {0, 1}, {40, 0.123}, {60.5, -0.25}},
                 {"runs   of   blanks ; and : colons", "DSCR inside", "=,=", title});
        SetSerie(5, "", false, {{10, 1}}, {});
        WriteKnifeEdgeFile(FilePath("r.KED"));

        // Everything the file should restore is first set to something else. A statement the
        // reader passed over would then leave "other", 1 or mode 1 behind and fail below.
        Globals.MirrorDataTitle = "other";
        Cfg.D1 = Cfg.F1 = Cfg.E1 = Cfg.LambdaSrc = 1;
        Globals.LightSourceMode = 1;
        ClearAllSeries();
        ASSERT_TRUE(ReadKnifeEdgeFile(FilePath("r.KED")));
        EXPECT_EQ(Globals.MirrorDataTitle, title);
        EXPECT_FLOAT_EQ(Cfg.D1, 203.2f);
        EXPECT_FLOAT_EQ(Cfg.F1, 1219.2f);
        EXPECT_FLOAT_EQ(Cfg.E1, 0.95f);
        EXPECT_FLOAT_EQ(Cfg.LambdaSrc, 632.8f);
        EXPECT_EQ(Globals.LightSourceMode, 0);
        const TSerieRec& a = Globals.Series[1];
        EXPECT_EQ(a.Caption, title);
        EXPECT_EQ(a.Show, 1);
        std::vector<std::string> description{"runs   of   blanks ; and : colons", "DSCR inside", "=,="};
        // The writer leaves out blank description lines, so for the empty title only the first
        // three lines come back.
        if (!Trim(title).empty()) description.push_back(title);
        EXPECT_EQ(a.Description, description) << title;
        // Zones and readings are compared exactly. That works because these values fit the two and
        // three decimals of the file: 0.123 is written in full and parses to the same double.
        EXPECT_EQ(a.Zone[1], 20);
        EXPECT_EQ(a.Reading[1], 0.05);
        EXPECT_EQ(a.Zone[2], 40);
        EXPECT_EQ(a.Reading[2], 0.123);
        EXPECT_EQ(a.Zone[3], 60.5);
        EXPECT_EQ(a.Reading[3], -0.25);
        // A zone of 0 marks the end: three of the four rows were written, and nothing may follow
        // them.
        EXPECT_EQ(a.Zone[4], 0);
        const TSerieRec& b = Globals.Series[2];
        EXPECT_EQ(b.Caption, "");
        EXPECT_EQ(b.Show, 0);
        EXPECT_TRUE(b.Description.empty());
        EXPECT_EQ(b.Zone[1], 10);
        EXPECT_EQ(b.Reading[1], 1);
        EXPECT_FALSE(SerieHasData(3));
        // The streamed front() is evaluated only if the check fails, that is when the list has an
        // entry, so an empty list is never asked for its first line.
        EXPECT_TRUE(Globals.LogList.empty()) << Globals.LogList.front();
    }
}

// The statements of the reader, each on a file of its own lines.
TEST(KnifeEdgeFile, TheReaderReadsTheStatementsAsTheyStand)
{
    // One row of the table: What names the case in a failure, Lines is the whole file, and Check
    // looks at the globals after the read.
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        std::function<void()> Check;
    };
    // Series statements need a SERIE before them, otherwise they are ignored with a log line. The
    // list is taken by value, so it can be extended here.
    const auto serie = [](std::vector<std::string> lines) {
        lines.insert(lines.begin(), "SERIE 1");
        return lines;
    };
    // A series without a SHOW statement already has 0, so the "SHOW 0" case first switches it on
    // with -1; only then does the 0 prove anything.
    const TCase cases[] = {
        {"a unit word after the wavelength", {"WL=  555.00 nm"},
         [] {
             // The empty log shows that "nm" is passed over as part of the statement and not taken
             // for an unknown command.
             EXPECT_FLOAT_EQ(Cfg.LambdaSrc, 555);
             EXPECT_TRUE(Globals.LogList.empty());
         }},
        {"moved in lower case", {"SRC=moved"}, [] { EXPECT_EQ(Globals.LightSourceMode, 1); }},
        {"moved in upper case", {"SRC=MOVED"}, [] { EXPECT_EQ(Globals.LightSourceMode, 1); }},
        {"fixed", {"SRC=Fixed"}, [] { EXPECT_EQ(Globals.LightSourceMode, 0); }},
        {"any other source word", {"SRC=Sideways"}, [] { EXPECT_EQ(Globals.LightSourceMode, 0); }},
        {"SHOW -1", serie({"SHOW=-1"}), [] { EXPECT_EQ(Globals.Series[1].Show, 1); }},
        {"SHOW 1", serie({"SHOW=1"}), [] { EXPECT_EQ(Globals.Series[1].Show, 1); }},
        {"SHOW TRUE", serie({"SHOW=true"}), [] { EXPECT_EQ(Globals.Series[1].Show, 1); }},
        {"SHOW 0", serie({"SHOW=-1", "SHOW=0"}), [] { EXPECT_EQ(Globals.Series[1].Show, 0); }},
        {"blanks around the =", {"DIAM = 150"}, [] { EXPECT_FLOAT_EQ(Cfg.D1, 150); }},
        {"a keyword in lower case", {"diam=151", "f=900", "e=0.5"},
         [] {
             EXPECT_FLOAT_EQ(Cfg.D1, 151);
             EXPECT_FLOAT_EQ(Cfg.F1, 900);
             EXPECT_FLOAT_EQ(Cfg.E1, 0.5f);
         }},
        {"runs of blanks in a bare description", serie({"DSCR   three   bare    words"}),
         [] { EXPECT_EQ(Globals.Series[1].Description, std::vector<std::string>{"three bare words "}); }},
        {"a word DSCR inside a bare description", serie({"DSCR one DSCR two"}),
         [] { EXPECT_EQ(Globals.Series[1].Description, std::vector<std::string>{"one two "}); }},
        {"a bare title that meets a colon after a blank", {"TITLE=Big Mirror : extra words"},
         [] {
             // A colon after a blank ends a bare title, and the rest of the line is read as a new
             // statement. Its first word is taken as a keyword, so it is logged in capitals:
             // "EXTRA words". A colon inside a word, as in "f/6:Newtonian", does not split.
             EXPECT_EQ(Globals.MirrorDataTitle, "Big Mirror");
             EXPECT_EQ(Globals.LogList, std::vector<std::string>{"Knife-Edge: EXTRA words [Command not supported]"});
         }},
        {"the bare texts of earlier files", serie({"CAPTION=  High   Edge  ", "DSCR From the book"}),
         [] {
             // Bare texts lose their runs of blanks, but the two statements end differently: the
             // caption is trimmed, while a description keeps one blank behind its last word.
             EXPECT_EQ(Globals.Series[1].Caption, "High Edge");
             EXPECT_EQ(Globals.Series[1].Description, std::vector<std::string>{"From the book "});
         }},
        {"a bare title", {"TITLE=  Old   bare title  "}, [] { EXPECT_EQ(Globals.MirrorDataTitle, "Old bare title"); }},
        {"a colon inside a word", {"TITLE=f/6:Newtonian"}, [] { EXPECT_EQ(Globals.MirrorDataTitle, "f/6:Newtonian"); }},
        {"a comment line and a semicolon glued to a number", {"; DIAM=1", "DIAM=200;x"},
         [] { EXPECT_FLOAT_EQ(Cfg.D1, 200); }},
        {"a comment behind a statement", {"F=1300 ; F=1"}, [] { EXPECT_FLOAT_EQ(Cfg.F1, 1300); }},
        {"a bare title with nothing behind its =", {"TITLE=", "DIAM= 150.000"},
         [] {
             // The empty value must end with its line. If the reader looked further for a word, it
             // would take DIAM as the title and the diameter would stay at 99.
             EXPECT_EQ(Globals.MirrorDataTitle, "");
             EXPECT_FLOAT_EQ(Cfg.D1, 150);
         }},
        {"an empty caption", serie({"CAPTION=", "REM   Zone       LA", "DATA= 45.00   0.110"}),
         [] {
             EXPECT_EQ(Globals.Series[1].Caption, "");
             EXPECT_EQ(Globals.Series[1].Zone[1], 45);
         }},
        {"an unknown keyword", {"GLASS pyrex, 2"},
         [] { EXPECT_EQ(Globals.LogList, std::vector<std::string>{"Knife-Edge: GLASS pyrex, 2 [Command not supported]"}); }},
        {"a keyword without its value", {"DIAM", "F=1100"},
         [] {
             // 99 is the value set before each case, so the lone DIAM has changed nothing, and the
             // F on the next line is still read.
             EXPECT_FLOAT_EQ(Cfg.D1, 99);
             EXPECT_FLOAT_EQ(Cfg.F1, 1100);
         }},
        {"missing statements", {"REM nothing else"},
         [] {
             // The values set by the loop must all be left alone. Mode 2 is chosen because no SRC
             // statement gives it: they give 0 or 1, so any default set by the reader would show.
             EXPECT_EQ(Globals.MirrorDataTitle, "kept");
             EXPECT_FLOAT_EQ(Cfg.D1, 99);
             EXPECT_EQ(Globals.LightSourceMode, 2);
             EXPECT_EQ(Globals.Series[1].Caption, "kept");
         }},
        {"series in file order whatever their numbers", {"SERIE 4", "CAPTION=a", "SERIE 2", "CAPTION=b"},
         [] {
             EXPECT_EQ(Globals.Series[1].Caption, "a");
             EXPECT_EQ(Globals.Series[2].Caption, "b");
         }},
    };
    for (const TCase& c : cases) {
        // Puts the case's name into every failure below, including those raised inside ReadLines
        // and Check.
        SCOPED_TRACE(c.What);
        Globals.MirrorDataTitle = "kept";
        Cfg.D1 = 99;
        Globals.LightSourceMode = 2;
        // Some checks compare the whole log, so lines from the case before must not remain.
        Globals.LogList.clear();
        ClearAllSeries();
        // This has to follow ClearAllSeries, which would empty the caption again.
        Globals.Series[1].Caption = "kept";
        ReadLines(c.Lines);
        c.Check();
    }
}

TEST(KnifeEdgeFile, ASixthSeriesAndA51stRowAreIgnoredWithALogLine)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 6; ++n) {
        lines.push_back("SERIE " + std::to_string(n));
        lines.push_back("CAPTION=|Serie " + std::to_string(n) + "|");
        lines.push_back("DSCR |line " + std::to_string(n) + "|");
        // Series 2 gets two rows more than the 50 that fit, so rows 51 and 52 must each give their
        // own log line.
        const int rows = n == 2 ? 52 : 3;
        for (int i = 1; i <= rows; ++i) lines.push_back("DATA= " + std::to_string(i) + ".00   0." + std::to_string(n) + "00");
    }
    lines.insert(lines.begin(), "SHOW=-1");  // before any series
    ClearAllSeries();
    ReadLines(lines);
    // The lines come in file order, with the "=" gone and blanks reduced to one. The sixth series
    // is logged once, at its SERIE statement; its caption, description and rows are dropped
    // without further lines.
    EXPECT_EQ(Globals.LogList, (std::vector<std::string>{"Knife-Edge: SHOW -1 [No SERIE before it: ignored]",
                                                         "Knife-Edge: DATA 51.00 0.200 [More than 50 rows in series 2: ignored]",
                                                         "Knife-Edge: DATA 52.00 0.200 [More than 50 rows in series 2: ignored]",
                                                         "Knife-Edge: SERIE 6 [More than 5 series: ignored]"}));
    EXPECT_EQ(Globals.Series[2].Zone[50], 50);
    // Series 5 is the one to watch: had the statements of the sixth gone to the last open series,
    // its caption would read "Serie 6" and its description would have two lines.
    for (int n = 1; n <= 5; ++n) {
        const TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
        EXPECT_EQ(s.Caption, "Serie " + std::to_string(n));
        EXPECT_EQ(s.Description, std::vector<std::string>{"line " + std::to_string(n)});
        EXPECT_EQ(s.Show, 0);
        // The tolerance is needed because the product is not always the parsed number: 3 * 0.1
        // differs from 0.3 in the last bit.
        EXPECT_DOUBLE_EQ(s.Reading[1], n * 0.1);
    }
    EXPECT_EQ(Globals.Series[0].Zone[1], 0);  // nothing lands outside the five series
}

TEST(KnifeEdgeFile, FailuresOfTheReader)
{
    // A SHOW value that is no flag stops the read; what came before stays.
    ClearAllSeries();
    Cfg.D1 = 1;
    // The exception leaves ReadLines in the middle of the file: DIAM stands before the bad value
    // and is stored, F behind it is never reached.
    EXPECT_THROW(ReadLines({"DIAM=120", "SERIE 1", "SHOW=perhaps", "F=2"}), EConvertError);
    EXPECT_FLOAT_EQ(Cfg.D1, 120);
    EXPECT_NE(Cfg.F1, 2);
    // A file that is not there is an exception too, not a return value of false.
    EXPECT_THROW(ReadKnifeEdgeFile(FilePath("missing.KED")), EInOutError);

    // A quoted text not closed on its line: the box names the line from 1,
    // and the read goes on.
    TestUi().Reset();
    // The lone REM is row 1, so the open title is reported in row 2. The column also counts from
    // 1: "TITLE=" takes six places and the bar is the seventh.
    ReadLines({"REM", "TITLE=|open", "F=1500"});
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(TestUi().Calls[0], "MessageBox Error [ Error] String exceed Row ! , Row: 2 Spalte : 7");
    EXPECT_FLOAT_EQ(Cfg.F1, 1500);
}

TEST(KnifeEdgeFile, TheDialogsAskForKnifeEdgeDataInTheMirrorTestFolder)
{
    // The folder is set before the requests are built, since they take it over as their
    // InitialDir.
    Cfg.MirrTestPath = "/data/MirrTest/";
    const TFileDialogRequest open = KnifeEdgeOpenRequest(), save = KnifeEdgeSaveRequest();
    EXPECT_EQ(open.Title, "Load Knife-Edge Reading Data");
    EXPECT_EQ(save.Title, "Save Knife-Edge Reading Data");
    // The two requests may differ in their title only; filter, extension and folder are shared.
    for (const TFileDialogRequest& r : {open, save}) {
        EXPECT_EQ(r.Filter, "Knife-Edge Data *.KED|*.KED|Text Files *.txt|*.txt|All Files *.*|*.*");
        EXPECT_EQ(r.DefaultExt, "KED");
        EXPECT_EQ(r.InitialDir, "/data/MirrTest/");
    }
}

}  // namespace
