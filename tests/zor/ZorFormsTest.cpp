// The standard classes of controls, memos, forms and the application over
// host objects of a test: members, inheritance, the edit commands and the
// clipboard, message boxes, and host objects that do not fit their class.
#include <gtest/gtest.h>

#include "ZorPlainControl.h"
#include "ZorRunSupport.h"
#include "support/ScriptedUiServices.h"
#include "zor/ZorForms.h"

namespace {

using TLog = std::vector<std::string>;

// A memo whose text is a string; every bound change is logged.
class TTestMemo : public TZorMemoObj {
public:
    explicit TTestMemo(const TZorRegistry& r) : TZorMemoObj(r.FindClass("TMemo"))
    {
        // The base class holds the line list, and it is filled here so that it is never null.
        // Nothing in this class ties it to text.
        Lines = TZorPtr<TZorStringsObj>(new TZorStringListObj(r.FindClass("TStringList")));
    }
    std::string Name() const override { return "Memo1"; }
    // Each bound answers ten times its own number, so a value read by a macro tells which bound
    // was asked for.
    int Bound(TZorBound which) const override { return 10 * static_cast<int>(which); }
    // The change is only logged as "which=value"; Bound goes on giving its fixed answers.
    void SetBound(TZorBound which, int value) override
    {
        Log.push_back(std::to_string(static_cast<int>(which)) + "=" + std::to_string(value));
    }
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    std::string Hint() const override { return hint; }
    void SetHint(const std::string& h) override { hint = h; }
    void BringToFront() override { Log.push_back("front"); }
    bool Focused() const override { return false; }
    void SetFocus() override { Log.push_back("focus"); }
    void Repaint() override { Log.push_back("repaint"); }
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    int SelStart() const override { return start; }
    int SelLength() const override { return length; }
    // The range is stored unchecked, so it has to lie within text before ReplaceSelection uses it;
    // std::string::replace throws when the start is beyond the end.
    void SetSelection(int s, int l) override { start = s, length = l; }
    // The selected part gives way to t, and the caret ends behind it with nothing selected. With
    // an empty selection this is a plain insertion: "world" put in at 0 moves start to 5. ReadOnly
    // is not looked at here, so the callers must do that.
    void ReplaceSelection(const std::string& t) override
    {
        text.replace(static_cast<size_t>(start), static_cast<size_t>(length), t);
        start += static_cast<int>(t.size());
        length = 0;
    }
    bool ReadOnly() const override { return readOnly; }
    void SetReadOnly(bool r) override { readOnly = r; }
    bool Modified() const override { return false; }
    void SetModified(bool) override {}

    std::string text, hint;
    int start = 0, length = 0;
    bool visible = true, readOnly = false;
    // Calls are kept in the order they arrive, so a test can check the sequence as well as the
    // calls.
    TLog Log;
};

class TTestForm : public TZorPlainControl<TZorFormObj> {
public:
    // The macro's Caption comes in through Text and SetText, which here keep the caption.
    explicit TTestForm(const TZorRegistry& r) : TZorPlainControl(r.FindClass("TForm")) {}
    std::string Name() const override { return "FrmTest"; }
    bool Focused() const override { return true; }
    std::string Text() const override { return caption; }
    void SetText(const std::string& c) override { caption = c; }
    int WindowState() const override { return state; }
    void SetWindowState(int s) override { state = s; }
    // Close only leaves a mark, so the form object stays usable for the rest of the test.
    void Close() override { closed = true; }

    std::string caption = "Console";
    int state = wsNormal;
    bool closed = false;
};

class TTestApplication : public TZorApplicationObj {
public:
    explicit TTestApplication(const TZorRegistry& r) : TZorApplicationObj(r.FindClass("TApplication")) {}
    std::string Title() const override { return title; }
    void SetTitle(const std::string& t) override { title = t; }
    std::string ExeName() const override { return "/opt/viron/bin/viron"; }
    void BringToFront() override {}
    std::string title = "VIRON";
};

class ZorForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        TZorRegistry& r = console_.Engine.Registry();
        // This must come first: the variables below name these classes, and the constructors of
        // the host objects look them up.
        ZorRegisterClassLibraries(r);
        r.AddVariable("Memo1", "TMemo");
        r.AddVariable("Self", "TForm");
        r.AddVariable("Application", "TApplication");
        memo_ = TZorPtr<TTestMemo>(new TTestMemo(r));
        form_ = TZorPtr<TTestForm>(new TTestForm(r));
        console_.Engine.BindVariable("Memo1", TZorPtr<TZorObject>(memo_.get()));
        console_.Engine.BindVariable("Self", TZorPtr<TZorObject>(form_.get()));
        // No test needs this object afterwards, so the engine is given the only reference.
        console_.Engine.BindVariable("Application", new TTestApplication(r));
        // The scripted UI is shared by all tests; without the reset, calls and a clipboard from an
        // earlier one would show up here.
        TestUi().Reset();
    }
    TLog Written(const std::string& body) { return console_.Written("begin\n" + body + "\nend."); }

    TZorTestConsole console_;
    TZorPtr<TTestMemo> memo_;
    TZorPtr<TTestForm> form_;
};

TEST_F(ZorForms, ControlsHaveTheirAncestorsMembers)
{
    const TLog out = Written(
        "  if (Memo1 is TWinControl) and (Memo1 is TControl) and (Self is TCustomForm) then WriteLn('kinds');\n"
        "  WriteLn(Memo1.Name + ' ' + Self.Name + ' ' + IntToStr(Memo1.Width) + ' ' + IntToStr(Memo1.ClientHeight));\n"
        "  Memo1.SetBounds(1, 2, 3, 4);\n"
        "  Memo1.Hide; if not Memo1.Visible then WriteLn('hidden');\n"
        "  Memo1.Show; Memo1.Refresh; Memo1.SetFocus;\n"
        "  Memo1.Hint := 'the editor'; Memo1.Tag := 7;\n"
        "  WriteLn(Memo1.Hint + ' ' + IntToStr(Memo1.Tag));\n"
        "  Self.Caption := Self.Caption + '!';\n"
        "  if Self.WindowState = wsNormal then Self.WindowState := wsMaximized;\n"
        "  Self.Close;");
    // Width is bound 2 and ClientHeight bound 5, so the memo answers 20 and 50. Tag has no method
    // in the test memo and is kept by the class above it.
    EXPECT_EQ(out, (TLog{"kinds", "Memo1 FrmTest 20 50", "hidden", "the editor 7"}));
    // SetBounds arrives as four single changes in the order of its arguments. The "front" comes
    // from Show, which also raises the control, "repaint" from Refresh and "focus" from SetFocus.
    EXPECT_EQ(memo_->Log, (TLog{"0=1", "1=2", "2=3", "3=4", "front", "repaint", "focus"}));
    EXPECT_EQ(form_->caption, "Console!");
    EXPECT_EQ(form_->state, wsMaximized);
    EXPECT_TRUE(form_->closed);
}

TEST_F(ZorForms, EditCommandsWorkOnTheSelectionAndTheClipboard)
{
    memo_->text = "Hello world";
    // Setting SelStart also drops the selection: the paste at 0 inserts "world" and does not
    // replace five characters, giving "worldHello world". While the memo is read-only, cut and
    // paste leave both the text and the selection of 16 characters alone. ClearSelection then
    // removes the first five characters again.
    const TLog out = Written(
        "  Memo1.SelStart := 6; Memo1.SelLength := 5;\n"
        "  WriteLn('[' + Memo1.SelText + ']');\n"
        "  Memo1.CopyToClipboard;\n"
        "  Memo1.SelStart := 0; Memo1.PasteFromClipboard;\n"
        "  WriteLn(Memo1.Text);\n"
        "  Memo1.SelectAll; Memo1.ReadOnly := True; Memo1.CutToClipboard; Memo1.PasteFromClipboard;\n"
        "  WriteLn(Memo1.Text + ' / ' + IntToStr(Memo1.SelLength));\n"
        "  Memo1.ReadOnly := False; Memo1.SelStart := 0; Memo1.SelLength := 5; Memo1.ClearSelection;\n"
        "  WriteLn(Memo1.Text);\n"
        "  Application.Title := Application.Title + ' macro'; Application.Minimize;\n"
        "  WriteLn(Application.Title + ' ' + Application.ExeName);\n"
        "  Memo1.Clear; WriteLn('<' + Memo1.Text + '>');");
    EXPECT_EQ(out, (TLog{"[world]", "worldHello world", "worldHello world / 16", "Hello world",
                         "VIRON macro /opt/viron/bin/viron", "<>"}));
    // The clipboard still holds the copy made at the start; had the cut gone through, it would
    // hold the whole text.
    EXPECT_EQ(TestUi().Clipboard, "world") << "a read-only memo cuts nothing";
    EXPECT_EQ(TestUi().Calls.back(), "MinimizeApplication 1");
}

TEST_F(ZorForms, MessageBoxesTakeTheButtonsOfTheirFlags)
{
    // Flags is macro source, Kind the box the UI must be asked for, and Answer the button the
    // scripted user presses.
    struct TCase {
        const char* Flags;
        const char* Kind;
        int Answer;
    };
    // Both the button flags and the icon choose the kind: with a lone OK button the icon decides
    // between Plain, Error and Info, while MB_YESNO stays YesNo with the question icon.
    // MB_RETRYCANCEL is shown as an OkCancel box.
    const TCase cases[] = {
        {"MB_OK", "Plain", mrOk},
        {"MB_OK or MB_ICONERROR", "Error", mrOk},
        {"MB_ICONINFORMATION", "Info", mrOk},
        {"MB_OKCANCEL", "OkCancel", mrCancel},
        {"MB_YESNO or MB_ICONQUESTION", "YesNo", mrNo},
        {"MB_YESNOCANCEL", "YesNoCancel", mrYes},
        {"MB_RETRYCANCEL", "OkCancel", mrOk},
    };
    for (const TCase& c : cases) {
        // The reset in each pass lets the check below demand exactly one recorded call.
        TestUi().Reset();
        TestUi().MessageResults = {c.Answer};
        const TLog out = Written(std::string("  WriteLn(IntToStr(Application.MessageBox('Text', 'Title', ") + c.Flags + ")));");
        ASSERT_EQ(TestUi().Calls.size(), 1u) << c.Flags;
        EXPECT_EQ(TestUi().Calls[0], std::string("MessageBox ") + c.Kind + " [Title] Text") << c.Flags;
        // The answer comes back to the macro as the same number the dialog gave.
        EXPECT_EQ(out, TLog{std::to_string(c.Answer)}) << c.Flags;
    }
}

TEST_F(ZorForms, ObjectsOfAnotherKindAndCreationAreErrorsNotCrashes)
{
    // A host that bound its window where a memo is declared.
    console_.Engine.BindVariable("Memo1", TZorPtr<TZorObject>(form_.get()));
    const TLog out = console_.Run("begin\n  WriteLn(Memo1.SelText);\nend.");
    ASSERT_EQ(out.size(), 2u);
    // Only the prefix is checked: what matters is that the run ends with a runtime error.
    EXPECT_EQ(out[1].rfind("[Runtime Error] : ", 0), 0u) << out[1];
    // A host without an importer makes no controls.
    const TLog created = console_.Run("var m: TMemo;\nbegin\n  m := TMemo.Create(nil);\nend.");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1].rfind("[Runtime Error] : TMemo objects cannot be created here in 0 at 3:", 0), 0u) << created[1];
}

}  // namespace
