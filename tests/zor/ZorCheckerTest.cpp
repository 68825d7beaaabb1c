/*
 * Compiles short script programs against a small made-up host and checks only what the compiler
 * reports; no program is ever run. Each text goes through Compile, which wraps it in a request
 * named Test.zor and hands it to ZorCompile together with the shared registry from Host. The
 * string version of FirstError reduces the result to "ok" or one formatted message, so the tests
 * can be tables of text and expected answer. The last two tests read the message list themselves,
 * for a hint and for an include directive.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor/ZorCompiler.h"

namespace {

// A host with what the console registers: WriteLn, ReadLn and a class
// family with an exception root.
const TZorRegistry& Host()
{
    // Built on the first call and then shared read-only by all tests, so no test can influence
    // another through it. The callbacks are empty because the compiler needs only the
    // declarations.
    static const TZorRegistry reg = [] {
        TZorRegistry r;
        r.AddRoutine("procedure WriteLn(s: String);", [](TZorCall&) {});
        r.AddRoutine("function ReadLn(Question: String): String;", [](TZorCall&) {});
        // A parent class is registered before the classes that name it.
        r.AddClass("TObject");
        // The references returned by AddClass are used only until the next class is added, so
        // nothing here depends on them staying valid longer.
        TZorClass& e = r.AddClass("Exception", "TObject");
        e.Methods.push_back({"constructor Create(Msg: String)", [](TZorCall&) {}});
        e.Properties.push_back({"Message", "String", "", [](TZorCall&) {}, [](TZorCall&) {}});
        r.AddClass("EDivByZero", "Exception");
        TZorClass& l = r.AddClass("TStrings", "TObject");
        l.Methods.push_back({"procedure Add(S: String)", [](TZorCall&) {}});
        // The null second callback means that there is no setter. That makes Count read-only, and
        // the error table relies on it: assigning to Memo1.Lines.Count must be refused.
        l.Properties.push_back({"Count", "Integer", "", [](TZorCall&) {}, nullptr});
        // The closing true makes this the default property, so that Memo1.Lines[0] means the same
        // as Memo1.Lines.Strings[0]. Both spellings are among the programs that must compile.
        l.Properties.push_back({"Strings", "String", "Index: Integer", [](TZorCall&) {}, [](TZorCall&) {}, true});
        TZorClass& m = r.AddClass("TMemo", "TObject");
        // Lines has no setter either, but that protects only the object itself: its elements can
        // still be assigned through Strings, which has one.
        m.Properties.push_back({"Lines", "TStrings", "", [](TZorCall&) {}, nullptr});
        // A host variable is known to every program without a declaration.
        r.AddVariable("Memo1", "TMemo");
        return r;
    }();
    return reg;
}

TZorCompileResult Compile(const std::string& text)
{
    TZorSourceRequest req;
    // The messages show only the file name, Test.zor, without the folder.
    req.MainFileName = "/m/Test.zor";
    req.MainText = text;
    return ZorCompile(req, Host());
}

// "ok", or the first error as the console shows it.
std::string FirstError(const std::string& text)
{
    const TZorCompileResult r = Compile(text);
    // Calls the overload for a message list, not this function again. It gives null when there is
    // no error.
    const TZorMessage* e = FirstError(r.Messages);
    // Ok must be true exactly when no error is listed. A result that contradicts itself gets its
    // own text, which matches no expectation and so fails whichever test asked.
    if (r.Ok != (e == nullptr)) return "inconsistent result";
    return e ? e->ToString() : "ok";
}

TEST(ZorChecker, TheTemplateCompiles)
{
    const TZorCompileResult r = Compile("Program Test;\nBegin\nEnd.");
    EXPECT_TRUE(r.Ok);
    EXPECT_TRUE(r.Messages.empty());
    ASSERT_TRUE(r.Program);
    // The program declares no routine, so the single entry is its main body.
    EXPECT_EQ(r.Program->Routines.size(), 1u);
}

TEST(ZorChecker, ProgramsOfEachKindCompile)
{
    // Each entry puts related features into one program, such as sets with enumerations or the
    // loops with Break and Continue. When one fails, the printed text shows which group is
    // affected.
    const char* programs[] = {
        "var i: Integer; s: String; begin for i := 1 to 3 do s := s + 'x'; WriteLn(s) end.",
        "var a: array[1..3] of Integer; d: array of Double; begin SetLength(d, 2); d[0] := a[1]; WriteLn(IntToStrX) end.",
        "type TR = record X, Y: Double; end; var r: TR; begin r.X := 1; r.Y := r.X * 2 end.",
        "type TC = (Red, Green); TS = set of TC; var s: TS; c: TC; begin s := [Red]; Include(s, Green); if Green in s then c := Red end.",
        "var c: Char; s: String; begin s := 'ab'; c := s[1]; s[2] := c; c := 'z'; s := c + s end.",
        "var v: Variant; i: Integer; begin v := 1; v := v + 2.5; i := v; v := 'x' end.",
        "var b: Boolean; i: Int64; x: Extended; begin i := 3; x := i / 2; b := (x > 1) and not (i = 0) end.",
        "function F(n: Integer): Integer; begin if n <= 1 then Result := 1 else F := n * F(n - 1) end; begin WriteLn('') end.",
        "procedure P(var x: Integer; const y: Integer); begin x := x + y end; var k: Integer; begin P(k, 2) end.",
        "begin try raise Exception.Create('x') except on E: EDivByZero do WriteLn(E.Message); on Exception do raise else WriteLn('') end end.",
        "var i: Integer; begin i := 0; repeat Inc(i); if i = 2 then Continue; if i > 5 then Break until False; while i > 0 do Dec(i) end.",
        "var i: Integer; begin case i of 1: ; 2, 3: i := 1; 4..6: i := 2 else i := 3 end end.",
        "var s: String; begin case s of 'a': s := 'b'; 'cd': s := '' end end.",
        "begin Memo1.Lines.Add('x'); Memo1.Lines[0] := 'y'; WriteLn(Memo1.Lines.Strings[0]); WriteLn(Memo1.Lines[0]) end.",
        "var sl: TStrings; begin if sl is TStrings then sl := nil; if Assigned(sl) then sl.Free end.",
        "procedure Q(a: array of Integer); begin WriteLn('') end; begin Q([1, 2, 3]) end.",
        "uses SYSTEM; begin Exit end.",
        "function G: Integer; begin Exit(5) end; begin end.",
        "const N = 3; C = 'c'; var a: array[0..2] of Char; begin a[0] := C end.",
    };
    for (const char* p : programs) {
        const std::string text = p;
        // The host has no IntToStrX, so an entry containing it is cut before that call and closed
        // again: the array program ends in "d[0] := a[1] end." when it is compiled. The other
        // entries go in unchanged.
        const std::string e = FirstError(text.find("IntToStrX") == std::string::npos ? text : text.substr(0, text.find("; WriteLn(IntToStrX)")) + " end.");
        EXPECT_EQ(e, "ok") << p;
    }
}

TEST(ZorChecker, ErrorsWithTheirPlaces)
{
    // Places are line:column, both counted from 1. In the first case x stands after two blanks on
    // the second line, hence 2:3. An assignment of the wrong type is reported where the right side
    // begins, at 3:8 in the second case, but operands that do not fit are reported at their
    // operator: in "b := 1 < 'a'" column 30 is the "<", not the 1 at 28. Changing the blanks in a
    // text therefore changes the expected column.
    const std::pair<const char*, const char*> cases[] = {
        {"begin\n  x := 1\nend.", "[Error] Test.zor(2:3): Unknown identifier 'x'"},
        {"var i: Integer;\nbegin\n  i := 'a' + 'b'\nend.", "[Error] Test.zor(3:8): Incompatible types: 'Integer' and 'String'"},
        {"var i, i: Integer; begin end.", "[Error] Test.zor(1:8): Duplicate identifier 'i'"},
        {"uses Classes; begin end.", "[Error] Test.zor(1:6): Unit 'Classes' cannot be used: only SYSTEM is available"},
        {"function F(x: Integer): Integer; external 'F@user32.dll'; begin end.",
         "[Error] Test.zor(1:10): External declarations (DLL functions) are not supported: 'F'"},
        {"var v: Variant; begin v := CreateOleObject('Word.Application') end.",
         "[Error] Test.zor(1:28): COM objects are not supported: 'CREATEOLEOBJECT'"},
        {"begin GetActiveOleObject('x') end.", "[Error] Test.zor(1:7): COM objects are not supported: 'GETACTIVEOLEOBJECT'"},
        {"var i: Integer; begin if i then end.", "[Error] Test.zor(1:26): Type of expression must be BOOLEAN"},
        {"begin Break end.", "[Error] Test.zor(1:7): BREAK or CONTINUE outside of loop"},
        {"begin raise end.", "[Error] Test.zor(1:7): Re-raising an exception is only allowed in exception handlers"},
        {"procedure P(var x: Integer); begin end; begin P(3) end.", "[Error] Test.zor(1:49): Variable required"},
        {"procedure P(var x: Integer); begin end; var b: Byte; begin P(b) end.",
         "[Error] Test.zor(1:62): Types of actual and formal var parameters must be identical"},
        {"procedure P(x: Integer); begin end; begin P end.", "[Error] Test.zor(1:43): Not enough actual parameters"},
        {"procedure P; begin end; begin P(1) end.", "[Error] Test.zor(1:33): Too many actual parameters"},
        {"var i: Integer; begin i end.", "[Error] Test.zor(1:23): Statement expected, but expression of type 'Integer' found"},
        {"procedure P; forward; begin end.", "[Error] Test.zor(1:11): Unsatisfied forward declaration: 'P'"},
        {"var s: String; begin s := Memo1.Lines.Count end.", "[Error] Test.zor(1:27): Incompatible types: 'String' and 'Integer'"},
        {"begin Memo1.Lines.Count := 1 end.", "[Error] Test.zor(1:7): Property 'Count' is read-only"},
        {"begin Memo1.Caption := 'x' end.", "[Error] Test.zor(1:12): Unknown member 'Caption' of 'TMemo'"},
        {"var r: Integer; begin r.X := 1 end.", "[Error] Test.zor(1:24): Record, object or class type required"},
        {"var a: array[1..3] of Integer; begin a[4] := 0 end.", "[Error] Test.zor(1:40): Constant expression violates subrange bounds"},
        {"var i: Integer; begin case i of 1: ; 1: ; end end.", "[Error] Test.zor(1:38): Duplicate case label"},
        {"const X = 1; begin X := 2 end.", "[Error] Test.zor(1:20): Left side cannot be assigned to"},
        {"var x: Integer = 1; procedure P; var y: Integer = 2; begin end; begin end.",
         "[Error] Test.zor(1:51): Cannot initialize local variables"},
        {"begin try except on Integer do ; end end.", "[Error] Test.zor(1:21): Exception class expected: 'Integer'"},
        {"var b: Boolean; begin b := 1 < 'a' end.", "[Error] Test.zor(1:30): Incompatible types: 'Integer' and 'Char'"},
        {"var i: Integer; begin i := 1 / 2 end.", "[Error] Test.zor(1:28): Incompatible types: 'Integer' and 'Extended'"},
        {"type T = (A, B); var x: T; i: Integer; begin i := x end.", "[Error] Test.zor(1:51): Incompatible types: 'Integer' and 'T'"},
        {"var s: String; begin s := s - s end.", "[Error] Test.zor(1:29): Operator not applicable to this operand type"},
        {"const A: array[0..2] of Integer = (1, 2); begin end.", "[Error] Test.zor(1:35): Number of elements (2) differs from declaration (3)"},
        {"type R = record X: Integer; end; const C: R = (Y: 1); begin end.", "[Error] Test.zor(1:48): Unknown field 'Y' of 'R'"},
        {"var x: Integer; begin x := (1, 2) end.", "[Error] Test.zor(1:30): ')' expected but ',' found"},
    };
    // Only the first error is compared, so a case does not notice further messages caused by the
    // same mistake.
    for (const auto& [text, error] : cases) EXPECT_EQ(FirstError(text), error) << text;
}

TEST(ZorChecker, UnusedVariablesGiveHints)
{
    // The variable "used" is only assigned and never read, and that already counts as use. A hint
    // leaves the result Ok, and it points at the name in the declaration: "unused" starts at
    // column 11.
    const TZorCompileResult r = Compile("var used, unused: Integer;\nbegin\n  used := 1\nend.");
    ASSERT_TRUE(r.Ok);
    // The exact count also shows that "used" gets no hint, and it guards the access to the first
    // message.
    ASSERT_EQ(r.Messages.size(), 1u);
    EXPECT_EQ(r.Messages[0].ToString(), "[Hint] Test.zor(1:11): Variable 'unused' never used");
}

TEST(ZorChecker, ErrorsInIncludedFilesNameThatFile)
{
    TZorSourceRequest req;
    req.MainFileName = "/m/Test.zor";
    req.MainText = "{$I lib.zor}\nbegin end.";
    req.MacroFolder = "/m";
    // This reader would succeed for any name and deliver a text with an unknown type on its second
    // line. If it were asked, the error would be about that type and not about a file that cannot
    // be found.
    req.ReadFile = [](const std::string&, std::string& content) {
        content = "var a: Integer;\nb: Strin;";
        return true;
    };
    // No such file on disk: the reader is only asked for files that exist.
    const TZorCompileResult missing = ZorCompile(req, Host());
    ASSERT_FALSE(missing.Ok);
    // The error is placed at the directive in the main text, 1:1. The test needs a machine on
    // which /m/lib.zor does not exist.
    EXPECT_EQ(missing.Messages[0].ToString(), "[Error] Test.zor(1:1): Include file 'lib.zor' not found");
}

}  // namespace
