/*
 * Drives the ZOR macro engine from source text through Compile, Load and Run and compares the
 * exact lines, places and host calls that result. Most tests go through TZorTestConsole, where Run
 * gives back the status lines too, while Written gives only what the macro wrote or the runtime
 * error. Others call the engine directly, in the order register routines, Compile, Load, Run.
 * Answers to dialogs and pumped events come from the shared TestUi() object, so a test that hangs
 * a callback on it must take it off again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ZorRunSupport.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"
#include "zor/ZorConsole.h"
#include "zor/ZorStrings.h"

namespace {

using Lines = std::vector<std::string>;

// The fixed path makes compile messages predictable: they show only its last part, as in
// "Test.zor(2:3)".
TZorSourceRequest Source(const std::string& text)
{
    TZorSourceRequest req;
    req.MainFileName = "/macros/Test.zor";
    req.MainText = text;
    return req;
}

TEST(ZorEngine, StopEndsAnEndlessLoopFromTheLineHook)
{
    // Loops with an empty statement, an empty block or no body at all are included because the
    // line hook must fire there too; otherwise such a loop could never be stopped. The last two
    // check that neither finally nor except keeps a stopped run alive.
    const char* loops[] = {
        "begin while True do ; end.",
        "var i: Integer; begin repeat Inc(i) until False end.",
        "var i: Integer; begin repeat until False end.",
        "var i: Integer; begin for i := 0 to MaxInt do begin end; end.",
        "procedure P; begin while True do begin end end; begin P end.",
        "begin try while True do ; finally WriteLn('finally') end end.",
        "begin try while True do ; except WriteLn('caught') end end.",
    };
    for (const char* text : loops) {
        TZorTestConsole console;
        int lines = 0;
        console.Engine.SetLineHook([&](int) {
            // Stop is asked for from inside the hook, while the engine is in the middle of the
            // run. The equality test makes it a single request, so a loop that went on anyway
            // would not be stopped again.
            if (++lines == 1000) console.Engine.Stop();
        });
        const Lines out = console.Run(text);
        ASSERT_FALSE(out.empty()) << text;
        // rfind with start 0 compared to 0 is a prefix test; the rest of the message is the place,
        // which differs from loop to loop.
        EXPECT_EQ(out.back().rfind("[Runtime Error] : Stopped by the user in ", 0), 0u) << text << ": " << out.back();
        EXPECT_EQ(std::count(out.begin(), out.end(), "caught"), 0) << "a Stop is no exception a macro can catch";
        EXPECT_GE(lines, 1000);
        // Stop need not act on the very next statement, but it must take effect within a few:
        // fewer than 10 hook calls may follow the one that asked for it.
        EXPECT_LT(lines, 1010) << text;
    }
}

TEST(ZorEngine, TheHookSeesEveryStatementAndTheEngineIsFreeAfterwards)
{
    TZorTestConsole console;
    int lines = 0;
    console.Engine.SetLineHook([&](int) {
        ++lines;
        // Running() is already true when the hook is called, which is what lets the nested call
        // below be turned away.
        EXPECT_TRUE(console.Engine.Running());
        // A second Compile and Run while one runs is ignored.
        TZorConsoleIo io;
        // Any line at all fails here, even a compile message, so the nested call has to return
        // before it compiles.
        io.WriteLine = [](const std::string&) { FAIL() << "a second run started"; };
        ZorCompileAndRun(console.Engine, Source("begin end."), io);
    });
    console.Run("var i, s: Integer; begin for i := 1 to 10 do s := s + i; WriteLn(IntToStr(s)) end.");
    // The for statement counts once, its body once for each of 10 passes, and WriteLn once: 12
    // calls.
    EXPECT_EQ(lines, 1 + 10 + 1);
    EXPECT_FALSE(console.Engine.Running());
    // The same console is used again, to show that the refused nested runs left nothing behind in
    // the engine.
    EXPECT_EQ(console.Run("begin WriteLn('again') end."), (Lines{"Succesfully compiled", "again", "Successfully executed"}));
}

TEST(ZorEngine, ReadLnAnsweredAndCancelled)
{
    TZorTestConsole console;
    // The scripted answers are taken in order: the first ReadLn gets "Ada", and the second gets
    // nullopt, which stands for a cancelled dialog and reaches the macro as an empty string. Hence
    // 'Ada' + '|' + '' + '|' gives "Ada||".
    TestUi().FileNames = {std::string("Ada"), std::nullopt};
    const Lines out = console.Written("var a, b: String; begin a := ReadLn('Name?'); b := ReadLn('Again?'); WriteLn(a + '|' + b + '|') end.");
    EXPECT_EQ(out, (Lines{"Ada||"}));
    EXPECT_EQ(TestUi().Calls, (Lines{"InputQuery [ZOR - ReadLn] Name?", "InputQuery [ZOR - ReadLn] Again?"}));
}

TEST(ZorEngine, TheConsoleHookPumpsEveryFifteenLinesAcrossRuns)
{
    TZorTestConsole console;
    int pumps = 0;
    TestUi().OnProcessMessages = [&] { ++pumps; };
    // The hook works on the caller's counter by reference, so the count outlives a run and the
    // variable must live as long as the hook is installed.
    int counter = 0;
    console.Engine.SetLineHook(ZorEventPumpHook(counter));
    // 1 + 20 + 1 statements: one pump, and 7 lines counted towards the next.
    console.Run("var i, s: Integer; begin for i := 1 to 20 do s := s + i; WriteLn(IntToStr(s)) end.");
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(counter, 7);
    console.Run("var i, s: Integer; begin for i := 1 to 20 do s := s + i; WriteLn(IntToStr(s)) end.");
    // The second run starts from 7: 7 + 22 = 29 lines, which is one more pump at 15 and 14 left
    // over. A counter reset for each run would leave 7 again.
    EXPECT_EQ(pumps, 2);
    EXPECT_EQ(counter, 14);
    // The callback refers to the local pumps, while TestUi() lives on after this test; left in
    // place it would write to a dead variable.
    TestUi().OnProcessMessages = nullptr;
}

TEST(ZorEngine, StopFromPumpedEventsEndsTheRun)
{
    TZorTestConsole console;
    int counter = 0;
    console.Engine.SetLineHook(ZorEventPumpHook(counter));
    int pumps = 0;
    // The user presses Stop while the events run.
    TestUi().OnProcessMessages = [&] {
        // With one pump every 15 lines, the hundredth comes after 1500 hook calls. x only grows,
        // so the until condition cannot end the loop before that.
        if (++pumps == 100) console.Engine.Stop();
    };
    const Lines out = console.Run("var x: Extended; begin x := 0; repeat x := x + 1 until x < 0 end.");
    TestUi().OnProcessMessages = nullptr;
    ASSERT_EQ(out.size(), 2u);
    // Routine 0 is the main block, and column 39 is the start of x := x + 1, the statement the run
    // had reached.
    EXPECT_EQ(out[1], "[Runtime Error] : Stopped by the user in 0 at 1:39");
    // No further events are pumped once Stop has been called.
    EXPECT_EQ(pumps, 100);
}

TEST(ZorEngine, NaNIsTheQuietNaNWithTheSignBitSet)
{
    TZorEngine engine;
    ASSERT_TRUE(engine.Compile(Source("begin end.")));
    const TZorConstantDef* nan = nullptr;
    for (const TZorConstantDef& c : engine.Registry().Constants)
        if (c.Name == "NaN") nan = &c;
    ASSERT_TRUE(nan);
    // Ten bytes are the size of an x87 extended value; the rest of a long double in memory is
    // padding with no defined content. The layout is little-endian, so byte 9 is the highest.
    unsigned char bytes[10];
    std::memcpy(bytes, &nan->Value.F, sizeof bytes);
    EXPECT_EQ(bytes[9], 0xFF);              // sign and the top of the exponent
    EXPECT_EQ(bytes[8], 0xFF);              // the rest of the exponent
    EXPECT_EQ(bytes[7] & 0xC0, 0xC0);       // integer bit and quiet bit
    EXPECT_TRUE(std::signbit(nan->Value.F));
}

TEST(ZorEngine, ExceptionRecordHasRoutineAndPlace)
{
    TZorEngine engine;
    engine.Registry().AddRoutine("procedure WriteLn(s: String);", [](TZorCall&) {});
    // x - x is zero only at run time because x is a parameter, so the division survives compiling
    // and fails inside B.
    ASSERT_TRUE(engine.Compile(Source("procedure A; begin end;\nprocedure B(x: Integer);\nbegin\n  x := x div (x - x)\nend;\nbegin\n  A; B(3)\nend.")));
    std::string error;
    // Load stands between Compile and Run and reports its own failures through the string, apart
    // from runtime errors.
    ASSERT_TRUE(engine.Load(error));
    EXPECT_FALSE(engine.Run());
    const TZorExceptionRecord& e = engine.LastException();
    EXPECT_EQ(e.Code, TZorErrorCode::DivByZero);
    // Routines are numbered from 1 in the order they are declared, so A is 1 and B is 2.
    EXPECT_EQ(e.ProcNo, 2);
    EXPECT_EQ(e.Place.Line, 4);
    // The place is the start of the failing statement, not the column of div.
    EXPECT_EQ(e.Place.Col, 3);
    EXPECT_EQ(e.ToString(), "[Runtime Error] : Division by zero in 2 at 4:3");
}

TEST(ZorEngine, RuntimeErrorInAnIncludedFileNamesIt)
{
    const std::string folder = MakeTempFolder();
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the compiler opens it.
    std::ofstream(folder + "lib.zor") << "procedure Boom;\nbegin\n  raise Exception.Create('boom')\nend;\n";
    TZorTestConsole console;
    TZorSourceRequest req;
    req.MainFileName = folder + "main.zor";
    // The include is named without a folder and is found beside main.zor.
    req.MainText = "{$I lib.zor}\nbegin Boom end.";
    TZorConsoleIo io;
    Lines out;
    io.WriteLine = [&](const std::string& l) { out.push_back(l); };
    ZorCompileAndRun(console.Engine, req, io);
    EXPECT_EQ(out, (Lines{"Succesfully compiled", "[Runtime Error] : boom in 1 at lib.zor(3:3)"}));
}

TEST(ZorEngine, CompileFailureMovesTheCaretToTheFirstError)
{
    TZorTestConsole console;
    TZorConsoleIo io;
    Lines out;
    TZorPlace caret;
    io.WriteLine = [&](const std::string& l) { out.push_back(l); };
    io.MoveCaret = [&](const TZorPlace& p) { caret = p; };
    ZorCompileAndRun(console.Engine, Source("begin\n  x := 1;\nend."), io);
    EXPECT_EQ(out, (Lines{"Failed when compiling", "[Error] Test.zor(2:3): Unknown identifier 'x'"}));
    EXPECT_EQ(caret.Line, 2);
    EXPECT_EQ(caret.Col, 3);
    // Line and column count from 1, the offset from 0: "begin" and its line break take 6
    // characters and the indent 2, so x stands at offset 8.
    EXPECT_EQ(caret.Offset, 8);
}

// A host class of the console's kind: a memo with lines and a caption.
class TMemoLines : public TZorStringsObj {
public:
    using TZorStringsObj::TZorStringsObj;
    int Count() const override { return static_cast<int>(Lines.size()); }
    std::string Get(int i) const override
    {
        // The check has to come first, since the vector's operator[] does no range check of its
        // own.
        CheckIndex(i, Count());
        return Lines[static_cast<size_t>(i)];
    }
    void Put(int i, const std::string& s) override
    {
        CheckIndex(i, Count());
        Lines[static_cast<size_t>(i)] = s;
    }
    void Insert(int i, const std::string& s) override
    {
        // One more position than for Get is allowed, because inserting at Count() appends: with
        // two lines, index 2 is valid and 3 is not.
        CheckIndex(i, Count() + 1);
        Lines.insert(Lines.begin() + i, s);
    }
    void Delete(int i) override
    {
        CheckIndex(i, Count());
        Lines.erase(Lines.begin() + i);
    }
    void Clear() override { Lines.clear(); }
    // Inside this class Lines means this member and hides the alias of the same name, which is why
    // the type is written out.
    std::vector<std::string> Lines;
};

// The property accessors below cast Self to this type with static_cast and no check, so only a
// TMemo may be bound to a variable of the macro class "TMemo".
struct TMemo : TZorObject {
    using TZorObject::TZorObject;
    TZorPtr<TMemoLines> LinesObj;
    std::string Caption;
};

TEST(ZorEngine, HostClassesAndBoundVariables)
{
    TZorTestConsole console;
    TZorRegistry& r = console.Engine.Registry();
    TZorClass& memo = r.AddClass("TMemo", "TPersistent");
    // Lines has a getter and no setter: the macro gets the list object itself and changes the
    // lines through it. A setter, as Caption has, finds the new value as argument 0.
    memo.Properties.push_back({"Lines", "TStrings", "",
                               [](TZorCall& c) { c.ReturnObj(static_cast<TMemo*>(c.Self)->LinesObj); }, nullptr});
    memo.Properties.push_back({"Caption", "String", "", [](TZorCall& c) { c.ReturnStr(static_cast<TMemo*>(c.Self)->Caption); },
                               [](TZorCall& c) { static_cast<TMemo*>(c.Self)->Caption = c.Str(0); }});
    r.AddVariable("Memo1", "TMemo");
    TZorPtr<TMemo> m(new TMemo(r.FindClass("TMemo")));
    // The class given here is the one the macro sees: ClassName answers "TStrings", not the name
    // of the C++ class.
    m->LinesObj = TZorPtr<TMemoLines>(new TMemoLines(r.FindClass("TStrings")));
    m->LinesObj->Lines = {"first", "second"};

    // Not bound: the load fails.
    EXPECT_EQ(console.Run("begin end."), (Lines{"Succesfully compiled", "[Error] : Could not load data: variable 'Memo1' is not bound"}));

    // The engine and m refer to the same object, so what the macro changes can be read back
    // through m below.
    console.Engine.BindVariable("Memo1", TZorPtr<TZorObject>(m.get()));
    const Lines out = console.Written(
        "var i: Integer; begin\n"
        "  Memo1.Caption := 'Macro ' + IntToStr(Memo1.Lines.Count);\n"
        "  Memo1.Lines.Add('third');\n"
        "  Memo1.Lines[0] := UpperCase(Memo1.Lines[0]);\n"
        "  for i := 0 to Memo1.Lines.Count - 1 do WriteLn(Memo1.Lines.Strings[i]);\n"
        "  if Memo1.Lines is TStrings then WriteLn(Memo1.ClassName + ' ' + Memo1.Lines.ClassName);\n"
        "end.");
    EXPECT_EQ(out, (Lines{"FIRST", "second", "third", "TMemo TStrings"}));
    // Count was read before 'third' was added, hence 2 here and 3 lines in the list.
    EXPECT_EQ(m->Caption, "Macro 2");
    EXPECT_EQ(m->LinesObj->Lines.size(), 3u);
}

TEST(ZorEngine, StringListFilesAndStreamsRoundTrip)
{
    const std::string folder = MakeTempFolder();
    TZorTestConsole console;
    const std::string text =
        "var sl: TStringList; fs: TFileStream; begin\n"
        "  sl := TStringList.Create;\n"
        "  sl.Add('one'); sl.Add('two');\n"
        "  sl.SaveToFile('" + folder + "a.txt');\n"
        "  fs := TFileStream.Create('" + folder + "b.txt', fmCreate);\n"
        "  sl.SaveToStream(fs);\n"
        "  fs.Free;\n"
        "  sl.Clear;\n"
        "  sl.LoadFromFile('" + folder + "b.txt');\n"
        "  WriteLn(IntToStr(sl.Count) + sl[1]);\n"
        "  sl.Free;\n"
        "end.";
    // The list is cleared before loading, so the count of 2 and the second line can only come from
    // b.txt. The stream is freed before the file is read again.
    EXPECT_EQ(console.Written(text), (Lines{"2two"}));
    // Binary mode keeps the line ends as they are in the file: each line is followed by CR LF, the
    // last one included.
    std::ifstream a(folder + "a.txt", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "one\r\ntwo\r\n");
    EXPECT_TRUE(std::filesystem::exists(folder + "b.txt"));
}

TEST(ZorEngine, DeepRecursionEndsInAnErrorNotACrash)
{
    TZorTestConsole console;
    // F has no end case, so the engine must reach its own limit on call depth and report it before
    // the host's stack runs out.
    const Lines out = console.Run("function F(n: Integer): Integer; begin Result := F(n + 1) + 1 end; begin F(0) end.");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].rfind("[Runtime Error] : Stack overflow in 1 at ", 0), 0u) << out[1];
}

TEST(ZorEngine, ConstantExpressionsFoldAndErrorsWaitForTheRun)
{
    TZorTestConsole console;
    // N folds to 9, so the array runs from 0 to 8, High(a) is 8 and the output is "8ab".
    EXPECT_EQ(console.Written("const N = 4 * 2 + 1; S = 'a' + 'b'; type TA = array[0..N - 1] of Integer; var a: TA; "
                              "begin WriteLn(IntToStr(High(a)) + S) end."),
              (Lines{"8ab"}));
    // In a statement the same division compiles and fails only when run, at the start of the
    // assignment in column 23. In a const declaration the value is needed at once, so it is a
    // compile error, placed at div in column 13.
    EXPECT_EQ(console.Written("var i: Integer; begin i := 1 div 0 end."),
              (Lines{"[Runtime Error] : Division by zero in 0 at 1:23"}));
    EXPECT_EQ(console.Run("const Z = 1 div 0; begin end."),
              (Lines{"Failed when compiling", "[Error] Test.zor(1:13): Error in constant expression: Division by zero"}));
}

TEST(ZorEngine, ARunDoesNotChangeTheInitialValuesOfTheNext)
{
    TZorEngine engine;
    Lines out;
    // WriteLn must be registered before Compile, or the macro would not know the name.
    ZorRegisterConsoleRoutines(engine.Registry(), [&](const std::string& l) { out.push_back(l); });
    ASSERT_TRUE(engine.Compile(Source("var t: array[0..1] of Integer = (1, 2); s: String = 'a'; "
                                      "begin t[0] := t[0] + 10; s := s + 'b'; WriteLn(IntToStr(t[0]) + s) end.")));
    // One compiled program is loaded twice. Each Load has to set up the variables afresh: 1 + 10
    // and 'a' + 'b' both times. If the first run's values were kept, the second line would read
    // "21abb".
    for (int run = 0; run < 2; ++run) {
        std::string error;
        ASSERT_TRUE(engine.Load(error));
        EXPECT_TRUE(engine.Run());
    }
    EXPECT_EQ(out, (Lines{"11ab", "11ab"}));
}

}  // namespace
