// The macro console on real widgets with the scripted UiServices: Compile
// and Run with its texts, the caret at the first error, the bound memos,
// window and application, Stop, ReadLn, the file commands and questions,
// printing and closing during a run.
#include "ZorConsoleFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/tools/ui/ToolWindowsFixture.h"
#include "base/Messages.h"

namespace {

using ZorConsole = ZorConsoleFixture;

TEST_F(ZorConsole, StartsWithTheTemplateItsCaptionMenusAndControls)
{
    EXPECT_EQ(console_->windowTitle(), "VIRON Programming Language Compiler");
    EXPECT_EQ(console_->Memo1()->toPlainText(), "Program Test;\nBegin\nEnd.");
    // Filling in the template must not count as an edit, or closing an untouched console would ask
    // to save it.
    EXPECT_FALSE(console_->MacroFile().Modified()) << "the template is no change of the user";
    EXPECT_TRUE(console_->Memo2()->isReadOnly());
    EXPECT_TRUE(console_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(console_->findChild<QWidget*>("PnSidebar")->width(), 35);
    EXPECT_EQ(console_->findChild<QSplitter*>("PnMemos")->handleWidth(), 3);
    for (const char* button : {"BtPrint", "BtRun", "BtStop", "BtClose"})
        EXPECT_TRUE(console_->findChild<QToolButton*>(button)) << button;
    const std::pair<const char*, const char*> items[] = {
        {"MiNew", "&New"},         {"MiOpen", "&Open..."},           {"MiSave", "&Save"},
        {"MiSaveAs", "Save &As..."}, {"MiExit", "E&xit"},            {"MiCompile", "&Compile and Run"},
        {"MiStop", "&Stop"},       {"MiPascal", "&Pascal"},          {"MiScript", "&Script"},
    };
    for (const auto& [name, caption] : items) EXPECT_EQ(Item(name)->text(), caption) << name;
    EXPECT_EQ(Item("MiCompile")->shortcut(), QKeySequence("F9"));
    EXPECT_EQ(Item("MiStop")->shortcut(), QKeySequence("Ctrl+F2"));
    // The first recent macro goes behind these seven entries, at index 7, as the test of Open
    // checks.
    EXPECT_EQ(Item("MiFile")->menu()->actions().size(), 7) << "no recent macros yet";
}

TEST_F(ZorConsole, TheTemplateCompilesAndRunsIntoAnEmptiedOutput)
{
    // Text from before the run, to show that Compile and Run empties the output first.
    console_->Memo2()->setPlainText("old output");
    console_->MiCompileClick();
    EXPECT_EQ(Output(), (TLog{"Succesfully compiled", "Successfully executed"}));
}

TEST_F(ZorConsole, ACompileErrorPutsTheCaretAtTheFirstErrorAndLeavesTheText)
{
    const std::string macro = "Program Test;\nvar i: Integer;\nBegin\n  i := 'text';\n  j := 1;\nEnd.";
    const TLog out = Run(macro);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], "Failed when compiling");
    // Looks for the label at the very start of the line; the rest of the message is the compiler's
    // wording and is left open.
    EXPECT_EQ(out[1].rfind("[Error] ", 0), 0u) << out[1];
    EXPECT_NE(out[1].find("(4:"), std::string::npos) << out[1];
    const QTextCursor caret = console_->Memo1()->textCursor();
    EXPECT_EQ(caret.blockNumber(), 3);
    // Skips the three characters "(4:" and lets stoi read the column up to the next character that
    // is no digit. The caret position counts from 0, the column from 1.
    EXPECT_EQ(caret.positionInBlock() + 1, std::stoi(out[1].substr(out[1].find("(4:") + 3)));
    EXPECT_EQ(console_->Memo1()->toPlainText().toStdString(), macro);
    // Refused units and platform calls are compiler errors too.
    for (const char* refused : {"Program Test;\nuses Windows;\nBegin\nEnd.",
                                "Program Test;\nfunction Beep(f, d: Integer): Boolean; external 'Beep@kernel32.dll stdcall';\nBegin\nEnd."}) {
        const TLog o = Run(refused);
        EXPECT_EQ(o.front(), "Failed when compiling") << refused;
        EXPECT_EQ(console_->Memo1()->textCursor().blockNumber(), 1) << refused;
    }
}

TEST_F(ZorConsole, MacrosReachTheMemosTheWindowAndTheApplication)
{
    // The loop adds three rows. Insert puts its line before "row 3", Delete then removes "row 3",
    // and the "!" goes to the line that is now last. SelStart 15 skips the 13 characters of
    // "Program Test;" and a line break of two, which is where "var i" starts.
    const TLog out = Run(
        "Program Test;\n"
        "var i: Integer;\n"
        "Begin\n"
        "  WriteLn('lines ' + IntToStr(Memo1.Lines.Count) + ': ' + Memo1.Lines[0]);\n"
        "  WriteLn(Self.Caption);\n"
        "  Self.Caption := 'Macro at work';\n"
        "  for i := 1 to 3 do Memo2.Lines.Add('row ' + IntToStr(i));\n"
        "  Memo2.Lines.Insert(Memo2.Lines.Count - 1, 'before the last');\n"
        "  Memo2.Lines.Delete(Memo2.Lines.Count - 1);\n"
        "  Memo2.Lines[Memo2.Lines.Count - 1] := Memo2.Lines[Memo2.Lines.Count - 1] + '!';\n"
        "  WriteLn(Application.Title + ' ' + IntToStr(Length(Memo1.Text)));\n"
        "  Memo1.SelStart := 15; Memo1.SelLength := 5;\n"
        "  WriteLn('[' + Memo1.SelText + ']');\n"
        "End.");
    // Taken after the run, as the macro does not change its own text; toPlainText separates lines
    // with a single LF, which the length below makes up for.
    const std::string text = console_->Memo1()->toPlainText().toStdString();
    // Memo1.Text counts its line breaks as CR LF.
    const size_t crlfLength = text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(out, (TLog{"Succesfully compiled", "lines 14: Program Test;", "VIRON Programming Language Compiler",
                         "row 1", "row 2", "before the last!",
                         QApplication::applicationName().toStdString() + " " + std::to_string(crlfLength), "[var i]",
                         "Successfully executed"}));
    // The macro read the old caption before it set this one, so the bound property works both
    // ways. The new caption stays after the run.
    EXPECT_EQ(console_->windowTitle(), "Macro at work");
    // The selection counts CR LF line breaks as two characters.
    EXPECT_EQ(console_->Memo1()->textCursor().selectedText(), "var i");
}

TEST_F(ZorConsole, MemoLinesCountParagraphsAsTheEditControlDoes)
{
    // An empty memo has no line, a final line break starts none, the text
    // has no break after its last line; the last line goes with the break
    // before it.
    Run("Program Test;\n"
        "Begin\n"
        "  Memo2.Lines.Clear;\n"
        "  Memo2.Lines.Add(IntToStr(Memo2.Lines.Count));\n"
        "  Memo2.Lines.Insert(0, 'first');\n"
        "  Memo2.Text := Memo2.Text + 'x' + #13#10;\n"
        "  Memo2.Lines.Add(IntToStr(Memo2.Lines.Count));\n"
        "  Memo2.Lines.Delete(0);\n"
        "  Memo2.Lines.Delete(Memo2.Lines.Count - 1);\n"
        "  Memo2.Lines.Add('end');\n"
        "End.");
    // Clear also removes the compile message. After "0" and "first" the text ends in "0" without a
    // break, so the added "x" makes "0x", and its line break starts no third line. The count added
    // next is therefore "2". Deleting the first and the last line leaves "0x", to which "end" is
    // added.
    EXPECT_EQ(Output(), (TLog{"0x", "end", "Successfully executed"}));
}

TEST_F(ZorConsole, MacrosAskInMessageBoxesAndUseTheClipboard)
{
    // The answer the scripted message box gives; the macro must see it as the IDYES constant,
    // which is 6.
    TestUi().MessageResults = {mrYes};
    const TLog out = Run(
        "Program Test;\n"
        "var sl: TStringList; answer: Integer;\n"
        "Begin\n"
        "  answer := Application.MessageBox('Go on?', 'Macro', MB_YESNO);\n"
        "  Memo1.SelStart := 0; Memo1.SelLength := 7;\n"
        "  Memo1.CopyToClipboard;\n"
        "  Memo2.CutToClipboard;\n"
        "  sl := TStringList.Create;\n"
        "  sl.Add('one'); sl.Add('two');\n"
        "  Memo2.Lines := sl;\n"
        "  sl.Free;\n"
        "  WriteLn(IntToStr(answer) + ' = ' + IntToStr(IDYES));\n"
        "End.");
    // The list is freed right after the assignment, so its lines must have been copied into the
    // memo. They replace the compile message that stood there.
    EXPECT_EQ(out, (TLog{"one", "two", "6 = 6", "Successfully executed"}));
    // The first seven characters of the macro were copied. The cut in the read-only output must
    // not replace them.
    EXPECT_EQ(TestUi().Clipboard, "Program") << "the read-only output keeps its text and the clipboard";
    EXPECT_EQ(MessageBoxes(), TLog{"MessageBox YesNo [Macro] Go on?"});
}

TEST_F(ZorConsole, ARuntimeErrorNamesTheProcedureAndThePlace)
{
    const TLog out = Run(
        "Program Test;\n"
        "function Ratio(a, b: Integer): Integer;\n"
        "begin\n"
        "  Result := a div b;\n"
        "end;\n"
        "Begin\n"
        "  WriteLn(IntToStr(Ratio(6, 0)));\n"
        "End.");
    // The compile message and the error are the whole output: a failed run does not also report
    // success.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].rfind("[Runtime Error] : ", 0), 0u) << out[1];
    EXPECT_NE(out[1].find(" in 1 at 4:"), std::string::npos) << out[1];
}

TEST_F(ZorConsole, StopEndsAnEndlessLoopAndASecondRunIsIgnored)
{
    int pumps = 0;
    // The running macro lets events be processed from time to time, and this handler stands in for
    // them. Without it nothing could end the loop, as its body is empty.
    TestUi().OnProcessMessages = [&] {
        ++pumps;
        // Events in the middle of the run: Compile and Run again, then Stop.
        if (pumps == 3) console_->MiCompileClick();
        if (pumps == 5) console_->findChild<QToolButton*>("BtStop")->click();
    };
    const TLog out = Run("Program Test;\nBegin\n  WriteLn('looping');\n  while True do ;\nEnd.");
    // The click at the fifth call ends the run before events are processed again. A run started by
    // the third call would have raised the count.
    EXPECT_EQ(pumps, 5);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], "looping") << "the second Compile and Run cleared nothing";
    // The loop is in the main block, hence procedure 0. The place behind it depends on where the
    // stop was noticed and is left open.
    EXPECT_EQ(out[2].rfind("[Runtime Error] : Stopped by the user in 0 at ", 0), 0u) << out[2];
    // The flag must be cleared on the way out of a stopped run too, or the next Compile and Run
    // would be ignored.
    EXPECT_FALSE(console_->Running());
    // The console runs again after a Stop.
    TestUi().OnProcessMessages = nullptr;
    EXPECT_EQ(Run("Program Test;\nBegin\nEnd.").back(), "Successfully executed");
}

TEST_F(ZorConsole, ReadLnAsksInTheInputBoxAndGivesTheEmptyTextWhenCancelled)
{
    const std::string macro = "Program Test;\nBegin\n  WriteLn('[' + ReadLn('Your name?') + ']');\nEnd.";
    // The scripted input box takes its answer from the same queue as the file dialogs. The first
    // run uses up "Ann", so the second finds the queue empty and counts as cancelled.
    TestUi().FileNames = {std::string("Ann")};
    EXPECT_EQ(Run(macro)[1], "[Ann]");
    TestUi().Calls.clear();
    // Cancelling is no error for the macro: it gets "" and runs to its end.
    EXPECT_EQ(Run(macro), (TLog{"Succesfully compiled", "[]", "Successfully executed"}));
    EXPECT_EQ(TestUi().Calls, TLog{"InputQuery [ZOR - ReadLn] Your name?"});
}

TEST_F(ZorConsole, CloseDuringARunStopsTheMacroFirst)
{
    // Becomes null when the window is deleted, so it can be asked after console_ has stopped
    // pointing to a living object.
    QPointer<TFrmZORCompiler> console(console_);
    bool closed = false;
    TestUi().OnProcessMessages = [&] {
        // Closing once has to be enough to stop the loop; later calls of the handler do nothing.
        if (closed) return;
        closed = true;
        console_->close();
        EXPECT_TRUE(console) << "the window stays while its macro runs";
    };
    console_->Memo1()->setPlainText("Program Test;\nBegin\n  while True do ;\nEnd.");
    // Marks the macro as changed, so that closing has to ask about the unsaved text.
    console_->MacroFile().EditorChanged();
    TestUi().MessageResults = {mrNo};  // File is not saved, save now?
    console_->MiCompileClick();
    // A deferred deletion waits for an event loop, which the test does not run, so the event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(console) << "closed once the run returned";
    // The question must come a single time, although the close is asked for during the run and
    // finished after it.
    EXPECT_EQ(MessageBoxes(), TLog{"MessageBox YesNoCancel [ Confirmation] File is not saved, save now?"});
}

TEST_F(ZorConsole, AConsoleFreedByItsOwnerDuringARunEndsTheMacroSafely)
{
    QPointer<TFrmZORCompiler> console(console_);
    int pumps = 0;
    // The window is deleted from inside its own running macro. The loop writes to Memo2 in each
    // round, so a run that went on would use a widget that is gone.
    TestUi().OnProcessMessages = [&] {
        if (++pumps == 2) delete console.data();
    };
    console_->Memo1()->setPlainText("Program Test;\nBegin\n  while True do Memo2.Lines.Add('x');\nEnd.");
    // The call must return although its object was deleted on the way. After it the test asks just
    // the QPointer, as console_ is dangling.
    console_->MiCompileClick();
    EXPECT_FALSE(console);
    EXPECT_EQ(pumps, 2) << "the macro stopped when its window went";
}

TEST_F(ZorConsole, CloseAsksCloseWindowOrTheUnsavedChangesQuestion)
{
    // The option governs the plain question whether to close, asked here of an unchanged macro.
    // The answer No keeps the window.
    Cfg.ShowCloseQueryDlg = true;
    TestUi().MessageResults = {mrNo};
    console_->close();
    EXPECT_TRUE(console_->isVisible());
    EXPECT_EQ(MessageBoxes(), TLog{"MessageBox YesNo [ Confirmation] Close window?"});
    Cfg.ShowCloseQueryDlg = false;
    TestUi().Calls.clear();
    // Appending counts as an edit by the user, so the save question comes even though the close
    // question is switched off.
    console_->Memo1()->appendPlainText("// more");
    TestUi().MessageResults = {mrCancel};
    console_->close();
    EXPECT_TRUE(console_->isVisible());
    EXPECT_EQ(MessageBoxes(), TLog{"MessageBox YesNoCancel [ Confirmation] File is not saved, save now?"});
    // Close All asks nothing of a saved macro, but never drops an unsaved one.
    Cfg.ShowCloseQueryDlg = true;
    TestUi().Calls.clear();
    TestUi().MessageResults = {mrCancel};
    // Cancel in one console must keep that window. The changed text from above is still there, and
    // the switched-on close question is not added to the save question.
    main_->MiCloseAllClick();
    EXPECT_TRUE(console_->isVisible());
    EXPECT_EQ(MessageBoxes(), TLog{"MessageBox YesNoCancel [ Confirmation] File is not saved, save now?"});
}

TEST_F(ZorConsole, OpenLoadsAMacroNamesItAndListsItAmongTheRecentMacros)
{
    // Written with CR LF and a final line break. In the memo the lines are joined by single
    // breaks, and the final one starts no empty line.
    const std::string file = Macro("Hello.zor", "Program Hello;\r\nBegin\r\n  WriteLn('hello');\r\nEnd.\r\n");
    console_->Memo2()->setPlainText("old output");
    console_->Memo1()->appendPlainText("// changed");
    // No to the save question drops the changed text, and then the file dialog takes the name set
    // below.
    TestUi().MessageResults = {mrNo};
    TestUi().FileNames = {file};
    console_->MiOpenClick();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    const TFileDialogRequest& dialog = TestUi().FileDialogs[0];
    EXPECT_EQ(dialog.Title, "Open ZOR");
    EXPECT_EQ(dialog.Filter, "ZOR File *.zor|*.zor|All Files (*.*)|*.*");
    EXPECT_EQ(dialog.DefaultExt, "zor");
    EXPECT_EQ(dialog.InitialDir, folder_ + "Macros/");
    EXPECT_EQ(console_->Memo1()->toPlainText(), "Program Hello;\nBegin\n  WriteLn('hello');\nEnd.");
    EXPECT_TRUE(console_->Memo2()->toPlainText().isEmpty());
    EXPECT_FALSE(console_->MacroFile().Modified());
    EXPECT_EQ(console_->windowTitle(), "VIRON Programming Language Compiler - [Hello.zor]");
    QAction* recent = console_->findChild<QAction*>("HistoryMacro1");
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->text(), "&1 Hello.zor");
    // Index 7 is the place right behind the seven fixed entries of the File menu.
    EXPECT_EQ(Item("MiFile")->menu()->actions().indexOf(recent), 7);
    // The list lives in "History Macros" of VIRON.INI and comes back in a new console.
    auto* next = new TFrmZORCompiler(main_.get());
    // The second console was made after the file was opened and read the list on its own, so the
    // list must have been stored by then.
    EXPECT_TRUE(next->findChild<QAction*>("HistoryMacro1"));
    EXPECT_FALSE(main_->findChild<QAction*>("HistoryFile1")) << "the design files' list is apart";
    // A recent macro opens without the unsaved-changes question.
    next->Memo1()->appendPlainText("// changed");
    TestUi().Calls.clear();
    // The text was changed just before, so the empty list of calls proves that no question was
    // asked.
    next->findChild<QAction*>("HistoryMacro1")->trigger();
    EXPECT_TRUE(TestUi().Calls.empty());
    EXPECT_EQ(next->MacroFile().FileName(), file);
    // Cancel of the question keeps the text.
    console_->Memo1()->appendPlainText("// mine");
    // Cancel stops New before anything is changed. With No, further down, the template comes back
    // and the file name leaves the caption.
    TestUi().MessageResults = {mrCancel};
    console_->MiNewClick();
    EXPECT_TRUE(console_->Memo1()->toPlainText().endsWith("// mine"));
    TestUi().MessageResults = {mrNo};
    console_->MiNewClick();
    EXPECT_EQ(console_->Memo1()->toPlainText(), "Program Test;\nBegin\nEnd.");
    EXPECT_EQ(console_->windowTitle(), "VIRON Programming Language Compiler");
}

TEST_F(ZorConsole, SaveAsAsksBeforeItReplacesAFileAndKeepsTheNameOfWhatItSaved)
{
    // Switches on the question before a file is replaced. Date and time are off, so the unique
    // name differs by its number alone: Old_1.zor.
    Cfg.ShowUniqueNameDlg = true;
    Cfg.MakeUniqueNameByDate = false;
    Cfg.MakeUniqueNameByTime = false;
    const std::string file = Macro("Old.zor", "old");
    console_->Memo1()->setPlainText("Program Mine;\nBegin\nEnd.");
    // Cancel of the question saves nothing and keeps the name it had.
    Answer("BtCancel");
    // Set again before each save, since a dialog uses up the name it returns.
    TestUi().FileNames = {file};
    EXPECT_FALSE(console_->MacroFile().SaveAs());
    // The old content shows that the file was not opened for writing before the question was
    // answered.
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(console_->MacroFile().FileName(), "");
    EXPECT_EQ(console_->windowTitle(), "VIRON Programming Language Compiler");
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Save ZOR As");
    EXPECT_TRUE(TestUi().FileDialogs.back().FileName.empty()) << "the dialog starts with an empty name";
    // New Version: a unique name beside the file, in the caption.
    Answer("BtNewVersion");
    TestUi().FileNames = {file};
    EXPECT_TRUE(console_->MacroFile().SaveAs());
    EXPECT_EQ(ReadBytes(file), "old");
    // The memo's text is written with CR LF breaks and one more after the last line, although the
    // memo itself ends without a break.
    EXPECT_EQ(ReadBytes(folder_ + "Macros/Old_1.zor"), "Program Mine;\r\nBegin\r\nEnd.\r\n");
    EXPECT_EQ(console_->windowTitle(), "VIRON Programming Language Compiler - [Old_1.zor]");
    EXPECT_FALSE(console_->MacroFile().Modified());
    // Overwrite; then Save writes to the file without a dialog.
    Answer("BtOverwrite");
    TestUi().FileNames = {file};
    console_->MiSaveAsClick();
    EXPECT_EQ(ReadBytes(file), "Program Mine;\r\nBegin\r\nEnd.\r\n");
    console_->Memo1()->appendPlainText("// two");
    // Counted before Save, because the dialogs of the earlier steps are still in the list.
    const size_t dialogs = TestUi().FileDialogs.size();
    console_->MiSaveClick();
    EXPECT_EQ(TestUi().FileDialogs.size(), dialogs);
    EXPECT_NE(ReadBytes(file).find("// two\r\n"), std::string::npos);
}

TEST_F(ZorConsole, YesToTheUnsavedQuestionSavesFirstAndGoesOnOnlyWhenSaved)
{
    console_->Memo1()->appendPlainText("// keep");
    // Yes, then the save dialog cancelled: New does not go on.
    TestUi().MessageResults = {mrYes};
    // No file name is scripted, so the save dialog counts as cancelled. The Yes was not carried
    // out, and New must not throw the text away.
    console_->MiNewClick();
    EXPECT_TRUE(console_->Memo1()->toPlainText().endsWith("// keep"));
    const std::string file = folder_ + "Macros/Kept.zor";
    TestUi().MessageResults = {mrYes};
    TestUi().FileNames = {file};
    console_->MiNewClick();
    // The file holds the changed text, so it was written before New put the template into the
    // memo.
    EXPECT_NE(ReadBytes(file).find("// keep"), std::string::npos);
    EXPECT_EQ(console_->Memo1()->toPlainText(), "Program Test;\nBegin\nEnd.");
}

TEST_F(ZorConsole, IncludesComeFromTheMacrosFolderOnly)
{
    Macro("Lib.zor", "procedure Greet;\r\nbegin\r\n  WriteLn('from the library');\r\nend;\r\n");
    std::ofstream(folder_ + "Outside.zor") << "procedure Greet; begin end;";
    // Names the file for the Save below, which puts the macro into the same folder as its include.
    TestUi().FileNames = {folder_ + "Macros/Main.zor"};
    console_->Memo1()->setPlainText("Program Test;\n{$I Lib.zor}\nBegin\n  Greet;\nEnd.");
    console_->MiSaveClick();
    // Splitting an empty text gives one empty line, so a size of 1 means that saving wrote nothing
    // to the output.
    EXPECT_EQ(Output().size(), 1u);
    console_->MiCompileClick();
    EXPECT_EQ(Output(), (TLog{"Succesfully compiled", "from the library", "Successfully executed"}));
    // The file outside exists and defines Greet, so the failure comes from its place and not from
    // a missing file or procedure.
    const TLog out = Run("Program Test;\n{$I ../Outside.zor}\nBegin\n  Greet;\nEnd.");
    EXPECT_EQ(out.front(), "Failed when compiling");
}

TEST_F(ZorConsole, TheStatusBarShowsTheCaretOnKeysAndClicks)
{
    QLabel* panel = console_->StatusPanel(0);
    EXPECT_EQ(console_->statusBar()->findChildren<QLabel*>().size(), 3);
    EXPECT_EQ(console_->StatusPanel(2)->width(), 50);
    QPlainTextEdit* memo = console_->Memo1();
    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClick(memo, Qt::Key_Down);
    QTest::keyClick(memo, Qt::Key_End);
    EXPECT_EQ(panel->text(), "     1 : 5");
    const QRect start = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(2)));
    // The caret's rectangle at the start of the third line gives the place to click. One pixel to
    // the right is still nearer to column 0 than to column 1.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, start.center() + QPoint(1, 0));
    // Lets events that are still waiting after the click be handled before the panel is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->text(), "     2 : 0");
}

TEST_F(ZorConsole, PrintShowsTheMacroInTheTextPrintPreview)
{
    console_->findChild<QToolButton*>("BtPrint")->click();
    // The whole list is compared, so the preview must be the single call made: printing asks
    // nothing first.
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmPrintPreview"});
}

TEST_F(ZorConsole, WriteLnWritesIntoTheConsoleThatRunsTheMacro)
{
    // Two consoles share one main window. Output that went to a fixed console, such as the first
    // one made, would show up in console_.
    auto* second = new TFrmZORCompiler(main_.get());
    second->show();
    second->Memo1()->setPlainText("Program Test;\nBegin\n  WriteLn('mine');\nEnd.");
    second->MiCompileClick();
    EXPECT_EQ(second->Memo2()->toPlainText(), "Succesfully compiled\nmine\nSuccessfully executed");
    EXPECT_TRUE(console_->Memo2()->toPlainText().isEmpty());
}

TEST_F(ZorConsole, ToolsMacrosOpensANewConsoleEachTime)
{
    const auto consoles = [] {
        int n = 0;
        // The comparison adds 1 for each form that is a macro console and 0 for the others.
        for (QWidget* form : ApplicationForms()) n += dynamic_cast<TFrmZORCompiler*>(form) != nullptr;
        return n;
    };
    // The fixture has already opened a console, so the test compares with the count before and not
    // with a fixed number.
    const int before = consoles();
    QAction* item = FindMenuItem(main_.get(), "MiMacros");
    item->trigger();
    item->trigger();
    // Two clicks must give two windows; an item that brought the open console to the front would
    // leave the count as it was.
    EXPECT_EQ(consoles(), before + 2);
    EXPECT_TRUE(TestUi().Calls.empty()) << "no unfinished-window text";
}

}  // namespace
