// Events of controls: a macro's procedure assigned to an event is checked
// against the event's parameter list when the macro compiles, runs when
// the host fires the event during the run (a var parameter carries the
// handler's change back), ends the run with its error, and is refused once
// the run has ended.
#include <gtest/gtest.h>

#include "ZorPlainControl.h"
#include "ZorRunSupport.h"
#include "support/ScriptedUiServices.h"
#include "zor/ZorForms.h"

namespace {

using TLog = std::vector<std::string>;

// A button of a test: it keeps its handlers; nothing else matters here.
class TTestButton : public TZorPlainControl<TZorControlObj> {
public:
    // FindClass needs the class libraries to be registered already, so a button can be made only
    // after ZorRegisterClassLibraries.
    explicit TTestButton(const TZorRegistry& r) : TZorPlainControl(r.FindClass("TButton")) {}
    std::string Name() const override { return "Button1"; }
    std::string Text() const override { return "OK"; }
    void SetText(const std::string&) override {}
    TZorPtr<TZorHandlerObj> Handler(TZorEvent e) const override { return handlers[static_cast<size_t>(e)]; }
    // The event's enum value is the index into the array. An assignment replaces the earlier
    // handler, and an empty pointer leaves the event without one.
    void SetHandler(TZorEvent e, TZorPtr<TZorHandlerObj> h) override { handlers[static_cast<size_t>(e)] = std::move(h); }

    // Fires an event as the host would: Sender, and the key for OnKeyPress.
    TZorFireResult Fire(TZorEvent e, TZorValue* key = nullptr)
    {
        const TZorPtr<TZorHandlerObj>& h = handlers[static_cast<size_t>(e)];
        // An event nobody handles counts as Ran, so Refused and Failed below also prove that a
        // handler was still stored.
        if (!h) return TZorFireResult::Ran;
        TZorValue sender;
        // This takes a further reference to the button itself, so the button must be held by a
        // TZorPtr and never live on the stack.
        sender.P = TZorPtr<TZorHeap>(this);
        // The handler gets pointers to the values, so a change to a var parameter lands in the
        // caller's key. Without a key the second entry is null, and the count of 1 keeps it out of
        // the call.
        TZorValue* args[] = {&sender, key};
        return ZorFireEvent(*h, args, key ? 2 : 1);
    }

    std::array<TZorPtr<TZorHandlerObj>, ZorEventCount> handlers;
};

class ZorEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        TZorRegistry& r = console_.Engine.Registry();
        ZorRegisterClassLibraries(r);
        r.AddVariable("Button1", "TButton");
        // The fixture keeps its own reference beside the engine's, so a test can fire events after
        // the run or even after Unload.
        button_ = TZorPtr<TTestButton>(new TTestButton(r));
        console_.Engine.BindVariable("Button1", TZorPtr<TZorObject>(button_.get()));
        // What the host does while the macro waits for a form: events run.
        r.AddRoutine("procedure Click;", [this](TZorCall&) { results_.push_back(button_->Fire(TZorEvent::OnClick)); });
        r.AddRoutine("function Press(Key: Char): Char;", [this](TZorCall& c) {
            // A Char travels as its ordinal in I. The same value is handed to the handler and read
            // again afterwards, so Press('q') returns whatever the handler left there.
            TZorValue key;
            key.I = c.Int(0);
            results_.push_back(button_->Fire(TZorEvent::OnKeyPress, &key));
            c.ReturnInt(key.I);
        });
    }
    // The first compiler message ("" when the macro compiles).
    std::string CompileError(const std::string& text)
    {
        TZorSourceRequest req;
        req.MainFileName = "/macros/Test.zor";
        req.MainText = text;
        if (console_.Engine.Compile(req)) return {};
        // front() relies on a failed Compile having left at least one message.
        return console_.Engine.Messages().front().ToString();
    }

    TZorTestConsole console_;
    TZorPtr<TTestButton> button_;
    // Outcomes are gathered in the order fired. The host routines write here through this, during
    // the run, and the tests look at them once the run is over.
    std::vector<TZorFireResult> results_;
};

TEST_F(ZorEvents, AHandlerMustHaveTheEventsParameterList)
{
    const std::string handlers =
        "procedure Good(Sender: TObject); begin end;\n"
        "procedure TwoParams(Sender: TObject; X: Integer); begin end;\n"
        "procedure VarSender(var Sender: TObject); begin end;\n"
        "procedure Narrow(Sender: TButton); begin end;\n"
        "function Answer(Sender: TObject): Integer; begin Result := 1; end;\n"
        "procedure Keys(Sender: TObject; var Key: Char); begin end;\n"
        "var h: TNotifyEvent; n: Integer;\n"
        "begin\n";
    // An empty text means the macro must compile. The match is strict: an additional parameter, a
    // var in front of Sender, the narrower class TButton or a function result is refused, even
    // though a TButton is what would be sent. The column is that of the right-hand side, so @ in
    // "Button1.OnClick := @Good;" is at 20; an unknown member is reported at its dot, column 8.
    const std::pair<const char*, const char*> cases[] = {
        {"Button1.OnClick := @Good;", ""},
        {"Button1.OnClick := Good;", ""},
        {"Button1.OnClick := nil;", ""},
        {"Button1.OnKeyPress := @Keys;", ""},
        {"h := @Good; Button1.OnDblClick := h; if Assigned(Button1.OnDblClick) then n := 1;", ""},
        {"Button1.OnClick := @TwoParams;",
         "[Error] Test.zor(9:20): 'TwoParams' does not match the event OnClick: procedure(Sender: TObject) expected"},
        {"Button1.OnClick := @VarSender;",
         "[Error] Test.zor(9:20): 'VarSender' does not match the event OnClick: procedure(Sender: TObject) expected"},
        {"Button1.OnClick := Narrow;",
         "[Error] Test.zor(9:20): 'Narrow' does not match the event OnClick: procedure(Sender: TObject) expected"},
        {"Button1.OnClick := @Answer;",
         "[Error] Test.zor(9:20): 'Answer' does not match the event OnClick: procedure(Sender: TObject) expected"},
        {"Button1.OnKeyPress := @Good;",
         "[Error] Test.zor(9:23): 'Good' does not match the event OnKeyPress: procedure(Sender: TObject; var Key: Char) expected"},
        {"n := @Good;", "[Error] Test.zor(9:6): Incompatible types: 'Integer' and 'procedure(Sender: TObject)'"},
        {"Button1.OnClick := @WriteLn;", "[Error] Test.zor(9:20): '@' needs the name of a procedure of the macro"},
        {"Button1.OnClick := @n;", "[Error] Test.zor(9:20): '@' needs the name of a procedure of the macro"},
        {"Button1.OnClose := @Good;", "[Error] Test.zor(9:8): Unknown member 'OnClose' of 'TButton'"},
    };
    // The cases are compiled one after another on the same engine, so an error must not affect the
    // compile that follows it.
    for (const auto& [statement, error] : cases)
        EXPECT_EQ(CompileError(handlers + statement + "\nend."), error) << statement;
}

TEST_F(ZorEvents, HandlersRunDuringTheRunAndAreRefusedAfterIt)
{
    // Clicked compares Sender with Button1, which holds only if the event passes the very object
    // that was bound. Upper changes Key through its var parameter, and Press carries that back to
    // the macro as 'Q'.
    const TLog out = console_.Written(
        "procedure Clicked(Sender: TObject);\n"
        "begin\n"
        "  if Sender = Button1 then WriteLn('clicked ' + TButton(Sender).Caption);\n"
        "end;\n"
        "procedure Upper(Sender: TObject; var Key: Char);\n"
        "begin\n"
        "  Key := UpperCase(Key)[1];\n"
        "end;\n"
        "begin\n"
        "  Button1.OnClick := @Clicked;\n"
        "  Button1.OnKeyPress := @Upper;\n"
        "  Click;\n"
        "  WriteLn(Press('q'));\n"
        "end.");
    EXPECT_EQ(out, (TLog{"clicked OK", "Q"}));
    EXPECT_EQ(results_, (std::vector{TZorFireResult::Ran, TZorFireResult::Ran}));
    // The button outlives the run; its handlers do not run any more.
    EXPECT_EQ(button_->Fire(TZorEvent::OnClick), TZorFireResult::Refused);
    // The button still holds handlers that came from the program being dropped here, so firing one
    // must notice that and not reach into freed code.
    console_.Engine.Unload();
    EXPECT_EQ(button_->Fire(TZorEvent::OnClick), TZorFireResult::Refused) << "nor once the program is gone";
}

TEST_F(ZorEvents, AFailingHandlerEndsTheRunWithItsErrorAndPlace)
{
    // n starts at 0, so the handler divides by zero. The try around Click must not catch this: the
    // handler's error ends the whole run, and neither 'caught' nor 'on' is written.
    const TLog out = console_.Run(
        "var n: Integer;\n"
        "procedure Clicked(Sender: TObject);\n"
        "begin\n"
        "  n := 10 div n;\n"
        "end;\n"
        "begin\n"
        "  Button1.OnClick := @Clicked;\n"
        "  try\n"
        "    Click;\n"
        "  except\n"
        "    WriteLn('caught');\n"
        "  end;\n"
        "  WriteLn('on');\n"
        "end.");
    ASSERT_EQ(out.size(), 2u) << ::testing::PrintToString(out);
    EXPECT_EQ(out[1].rfind("[Runtime Error] : Division by zero in 1 at 4:", 0), 0u) << out[1];
    EXPECT_EQ(results_, std::vector{TZorFireResult::Failed});
    // A stopping run takes no more events.
    results_.clear();
    // The routine joins the registry after a first run; the next Run compiles its text anew and so
    // finds it. It asks for the stop and fires the click while still inside the host call, before
    // the engine has had a chance to end the run.
    console_.Engine.Registry().AddRoutine("procedure StopAndClick;", [this](TZorCall&) {
        console_.Engine.Stop();
        results_.push_back(button_->Fire(TZorEvent::OnClick));
    });
    const TLog stopped = console_.Run(
        "procedure Clicked(Sender: TObject); begin WriteLn('ran'); end;\n"
        "begin\n"
        "  Button1.OnClick := @Clicked;\n"
        "  StopAndClick; WriteLn('on');\n"
        "end.");
    ASSERT_EQ(stopped.size(), 2u) << ::testing::PrintToString(stopped);
    // The place is the statement in the main block that called StopAndClick. Only two lines come
    // out, so neither the handler's 'ran' nor 'on' was written.
    EXPECT_EQ(stopped[1].rfind("[Runtime Error] : Stopped by the user in 0 at 4:", 0), 0u) << stopped[1];
    // The result is Failed and not Refused, because the run has not ended yet; it is only
    // stopping.
    EXPECT_EQ(results_, std::vector{TZorFireResult::Failed});
}

}  // namespace
