// Macros that make forms, controls and pictures, run in the console with
// the scripted UiServices: the dialogs of tests/data/zor/forms answered by
// key presses and clicks, pictures drawn, saved and compared pixel for
// pixel, events of the controls, and the lifetimes of a macro's windows.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ZorConsoleFixture.h"
#include "base/Messages.h"
#include "platform/RasterCanvas.h"
#include "support/TestData.h"

namespace {

// These tests run Zor macros in the console and compare its log, line by line, with the expected
// one. What a user would do is put into the callbacks of TestUi() before the run, since a macro's
// modal form or its ProcessMessages call enters them while Run is still busy. A form may be
// destroyed only by a deferred delete, so tests hold it in a QPointer and send the pending
// DeferredDelete events before they check that it is gone. Error texts that end in a position are
// compared by their beginning only.
class ZorMacroForms : public ZorConsoleFixture {
protected:
    // The macro of tests/data/zor/forms run in the console.
    TLog RunFixture(const std::string& name)
    {
        // Binary mode hands the macro's line ends to the console as they stand in the file. A file
        // that cannot be opened yields an empty macro rather than a failure here.
        std::ifstream in(TestDataDir() + "zor/forms/" + name + ".zor", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return Run(text.str());
    }
    // The output the fixture must give (its .out file), line by line.
    static TLog Expected(const std::string& name)
    {
        std::ifstream in(TestDataDir() + "zor/forms/" + name + ".out");
        TLog lines;
        // A blank line counts as an empty entry, and a last line without a line end still counts.
        // An unreadable file gives an empty log.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Runs the same macro twice, first answered with a typed name and Return, then with Escape, so
// both branches after the modal call are seen.
TEST_F(ZorMacroForms, ADialogReadsTheTypedTextAndItsButtonsAnswer)
{
    TestUi().OnModal = [](TModalDialog& d) {
        // The dialog interface is cross-cast to the widget behind it; the reference form throws
        // std::bad_cast if the dialog is no widget.
        auto& form = dynamic_cast<QWidget&>(d);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.windowTitle(), "Observer");
        EXPECT_EQ(form.size(), QSize(260, 110));
        const QPoint middle = form.screen()->availableGeometry().center() - form.frameGeometry().center();
        // manhattanLength adds the horizontal and vertical offsets, so 2 pixels right and 2 down
        // still pass, while 3 and 2 fail.
        EXPECT_LE(middle.manhattanLength(), 4) << "poScreenCenter (the frame may add a few pixels)";
        QLineEdit* edit = form.findChild<QLineEdit*>("EdName");
        // Inside a lambda this leaves only the lambda, not the test; the run then goes on with the
        // dialog unanswered.
        ASSERT_TRUE(edit);
        QTest::keyClicks(edit, "Ann");
        // Return goes to the edit, not the form, so the answer depends on the key reaching the
        // dialog's button from there.
        QTest::keyClick(edit, Qt::Key_Return);
    };
    EXPECT_EQ(RunFixture("dialog"), (TLog{"Succesfully compiled", "Hello, Ann!", "Successfully executed"}));
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmAsk"});
    TestUi().OnModal = [](TModalDialog& d) { QTest::keyClick(&dynamic_cast<QWidget&>(d), Qt::Key_Escape); };
    EXPECT_EQ(RunFixture("dialog"), (TLog{"Succesfully compiled", "Nobody there.", "Successfully executed"}));
}

// The chart of drawing.zor, drawn here straight on the program's canvas.
QImage ChartDrawnDirectly()
{
    // The format matches the one the saved files are converted to, as the images are later
    // compared whole.
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterCanvas c(image);
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, 160, 100});
    // Both axes are drawn before a pen colour is set, so they show the canvas's default pen, which
    // the pixel checks expect to be black.
    c.MoveTo(10, 90);
    c.LineTo(150, 90);
    c.MoveTo(10, 90);
    c.LineTo(10, 10);
    c.Pen.Color = RGB(255, 0, 0);
    c.Brush.Color = RGB(0, 0, 255);
    // Covers columns 20 to 39 and rows 50 to 89: red outline from the pen, blue inside from the
    // brush.
    c.Rectangle(20, 50, 40, 90);
    c.Rectangle(50, 30, 70, 90);
    c.Brush.Color = RGB(0, 255, 0);
    c.Ellipse(100, 20, 140, 60);
    c.Pen.Color = RGB(0, 0, 128);
    c.Pen.Width = 2;
    c.Polyline({{20, 40}, {60, 20}, {100, 70}, {150, 15}});
    // Must follow the rectangles and the ellipse, whose insides are filled by the brush; the later
    // checks expect blue and green there.
    c.Brush.Style = TBrushStyle::Clear;
    c.Font.Color = clBlack;
    c.Font.Size = 10;
    c.Font.Bold = true;
    c.TextOut(78, 74, "f/4");
    return image;
}

TEST_F(ZorMacroForms, ADrawingIsSavedAsBmpAndPngWithTheExpectedPixels)
{
    const std::string bmp = folder_ + "chart.bmp", png = folder_ + "chart.png";
    // Queued before the run, in the order the macro uses them: the bmp first, then the png.
    TestUi().FileNames = {bmp, png};
    EXPECT_EQ(RunFixture("drawing"), Expected("drawing"));
    const QImage expected = ChartDrawnDirectly();
    // The hex escape ends at 89 because P is no hex digit, so this signature has four bytes and
    // the bmp one two.
    for (const auto& [file, signature] : {std::pair{bmp, std::string("BM")}, std::pair{png, std::string("\x89PNG")}}) {
        std::ifstream in(file, std::ios::binary);
        // Filled with zero bytes, so a missing or too short file leaves a mismatch instead of
        // passing.
        std::string head(signature.size(), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, signature) << file;
        // The format a decoder returns depends on the file; after conversion the comparison and
        // the pixel reads deal with one layout.
        const QImage saved = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
        // Stops before the pixel reads below, which need coordinates inside the image.
        ASSERT_EQ(saved.size(), QSize(160, 100)) << file;
        EXPECT_EQ(saved, expected) << file << ": the macro's picture is the canvas's";
        // Closed-form checks: the axes leave out their end pixels, the
        // rectangles their right column and bottom row.
        EXPECT_EQ(saved.pixel(10, 90), qRgb(0, 0, 0));
        EXPECT_EQ(saved.pixel(149, 90), qRgb(0, 0, 0));
        EXPECT_EQ(saved.pixel(150, 90), qRgb(255, 255, 255));
        EXPECT_EQ(saved.pixel(10, 11), qRgb(0, 0, 0));
        // The vertical axis runs from row 90 up to row 10 and leaves out its end, so row 11 is the
        // last black one.
        EXPECT_EQ(saved.pixel(10, 10), qRgb(255, 255, 255));
        EXPECT_EQ(saved.pixel(20, 50), qRgb(255, 0, 0));
        EXPECT_EQ(saved.pixel(39, 89), qRgb(255, 0, 0));
        EXPECT_EQ(saved.pixel(30, 70), qRgb(0, 0, 255));
        // Column 40 is the rectangle's right bound and stays white, while 39 still carries the
        // outline.
        EXPECT_EQ(saved.pixel(40, 70), qRgb(255, 255, 255));
        // The centre of the ellipse: (100 + 140) / 2 = 120 and (20 + 60) / 2 = 40.
        EXPECT_EQ(saved.pixel(120, 40), qRgb(0, 255, 0));
        int text = 0;
        // Stopping before row 90 keeps the black horizontal axis out of the count, which would
        // otherwise pass without any text.
        for (int y = 74; y < 90; ++y)
            for (int x = 78; x < 100; ++x) text += saved.pixel(x, y) == qRgb(0, 0, 0);
        // Only pure black pixels count, not smoothed edges, out of 22 x 16 = 352; the low bound
        // leaves room for different fonts.
        EXPECT_GT(text, 20) << "the text is written";
    }
}

// Works each control in turn as a user would; the macro's handlers log what they receive, and the
// .out file holds that log in the same order, so moving a step here changes the expected output.
TEST_F(ZorMacroForms, EventsRunTheMacrosProceduresWithTheirParameters)
{
    TestUi().OnModal = [](TModalDialog& d) {
        auto& form = dynamic_cast<QWidget&>(d);
        QTest::mouseClick(form.findChild<QPushButton*>("BtGo"), Qt::LeftButton);
        auto* box = form.findChild<QAbstractButton*>("CbLock");
        QTest::mouseClick(box, Qt::LeftButton);
        // The second click undoes the first, so the handler meets both states.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(form.findChild<QLineEdit*>("EdText"), "axb");
        auto* list = form.findChild<QListWidget*>("LbPlanets");
        // visualItemRect gives viewport coordinates, which is why the clicks go to the viewport
        // and not to the list. Item 1 is the second row.
        const QPoint saturn = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, saturn);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, saturn);
        // What the drop-down list does when an item is chosen.
        auto* combo = form.findChild<QComboBox*>("CbStars");
        combo->setCurrentIndex(2);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is emitted by hand.
        emit combo->activated(2);
        // The paint box paints once it is shown and the events have run.
        QCoreApplication::processEvents();
        const QImage painted = form.findChild<QWidget*>("PbBox")->grab().toImage();
        EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(painted.pixelColor(30, 20), QColor(Qt::yellow));
        form.close();
        // The form is still used after close(), so closing must not destroy it at once; the macro
        // frees it later.
        QTest::keyClick(&form, Qt::Key_Escape);
    };
    QPointer<QWidget> form;
    // The capture copies the earlier script before the assignment replaces it; called through
    // TestUi().OnModal it would call itself without end. The form is captured by reference so the
    // test can look at it after the run.
    TestUi().OnModal = [script = TestUi().OnModal, &form](TModalDialog& d) {
        form = &dynamic_cast<QWidget&>(d);
        script(d);
    };
    EXPECT_EQ(RunFixture("events"), Expected("events"));
    // Deferred deletes wait for an event loop, and none runs here, so they are sent by hand before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "Free took the form";
}

// A form with a button of the given name whose OnClick writes a line.
const char* const LateButtonMacro =
    "Program Test;\n"
    "var F: TForm; B: TButton;\n"
    "procedure Clicked(Sender: TObject);\n"
    "begin\n"
    "  WriteLn('clicked');\n"
    "end;\n"
    "procedure Closing(Sender: TObject; var Action: TCloseAction);\n"
    "begin\n"
    "  WriteLn('closing');\n"
    "end;\n"
    "Begin\n"
    "  F := TForm.Create(nil);\n"
    "  F.Name := 'FrmLate';\n"
    "  F.OnClose := @Closing;\n"
    "  B := TButton.Create(F);\n"
    "  B.Name := 'BtLate';\n"
    "  B.Parent := F;\n"
    "  B.OnClick := @Clicked;\n";

// Looks through the top-level windows by object name, which carries the Name a macro gave its
// form. Returns the first match, or null when there is none.
QWidget* FindWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// The form is shown without waiting, so the macro ends first and its handlers have nothing left to
// run in. The window stays usable, but each event is refused with a message.
TEST_F(ZorMacroForms, EventsAfterTheMacroEndedAreRefusedAndTheFormGoesWhenClosed)
{
    EXPECT_EQ(Run(std::string(LateButtonMacro) + "  F.Show;\nEnd.").back(), "Successfully executed");
    QPointer<QWidget> form = FindWindow("FrmLate");
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible()) << "a shown form outlives its macro";
    form->findChild<QPushButton*>("BtLate")->click();
    EXPECT_EQ(Output().back(), "[Runtime Error] : OnClick of BtLate not run: its macro has ended");
    const size_t lines = Output().size();
    form->findChild<QPushButton*>("BtLate")->click();
    // The silence is kept per event: a second click adds no line, yet the first OnClose below is
    // still reported.
    EXPECT_EQ(Output().size(), lines) << "said once";
    form->close();
    EXPECT_EQ(Output().back(), "[Runtime Error] : OnClose of FrmLate not run: its macro has ended");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "no one can show a closed form of an ended macro again";
}

// Clicks a button whose form has been freed but whose widget still exists, then lets the macro
// itself touch the freed button.
TEST_F(ZorMacroForms, EventsOfFreedObjectsAreRefusedAndTheirUseIsAnError)
{
    QPointer<QPushButton> button;
    TestUi().OnProcessMessages = [&] {
        // The first ProcessMessages call finds the button while the form is still shown, so
        // nothing is clicked yet.
        if (QWidget* form = FindWindow("FrmLate"); form && !button) button = form->findChild<QPushButton*>("BtLate");
        // On the second call, after F.Free, the button is hidden but its deletion is still
        // pending, so the click reaches a handler of a freed object.
        if (button && !button->isVisible()) button->click();
    };
    const TLog out = Run(std::string(LateButtonMacro) +
                         "  F.Show;\n"
                         "  Application.ProcessMessages;\n"
                         "  F.Free;\n"
                         "  Application.ProcessMessages;\n"
                         "  B.Caption := 'gone';\n"
                         "End.");
    // Guards the index below: entry 0 is the compiler's line, 1 the refused click and the last one
    // the error.
    ASSERT_GE(out.size(), 3u) << ::testing::PrintToString(out);
    EXPECT_EQ(out[1], "[Runtime Error] : OnClick of BtLate not run: the object has been freed");
    EXPECT_EQ(out.back().rfind("[Runtime Error] : Object used after Free in 0 at 23:", 0), 0u) << out.back();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(button);
}

// Stops a macro in both ways it can wait for a form: inside ShowModal, and in its own loop around
// ProcessMessages.
TEST_F(ZorMacroForms, StopEndsAMacroThatShowsAForm)
{
    // Modal: Stop ends the form's run, and the macro with it.
    QPointer<QWidget> form;
    TestUi().OnModal = [&](TModalDialog& d) {
        form = &dynamic_cast<QWidget&>(d);
        console_->findChild<QToolButton*>("BtStop")->click();
    };
    TLog out = Run(std::string(LateButtonMacro) + "  F.ShowModal;\n  WriteLn('after the form');\nEnd.");
    // Two lines exactly: neither the line after ShowModal nor the OnClose handler's text was
    // written.
    ASSERT_EQ(out.size(), 2u) << ::testing::PrintToString(out);
    EXPECT_EQ(out[1].rfind("[Runtime Error] : Stopped by the user in 0 at 20:", 0), 0u) << out[1];
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "the macro's hidden form went with its end";
    // Shown, with the macro waiting for it to close.
    int pumps = 0;
    TestUi().OnProcessMessages = [&] {
        // The third call is chosen so that the loop has turned before the stop comes.
        if (++pumps == 3) console_->MiStopClick();
    };
    out = Run(std::string(LateButtonMacro) + "  F.Show;\n  while F.Visible do Application.ProcessMessages;\nEnd.");
    EXPECT_EQ(out.back().rfind("[Runtime Error] : Stopped by the user in 0 at 20:", 0), 0u) << out.back();
    // The loop made no further call once the stop was asked for.
    EXPECT_EQ(pumps, 3);
    EXPECT_FALSE(console_->Running());
}

// The failing handler is called from within ShowModal, and the try around that call does not catch
// its error: the macro ends, and 'caught' is never written.
TEST_F(ZorMacroForms, AnErrorInAHandlerEndsTheMacroWhereTheHandlerFailed)
{
    TestUi().OnModal = [](TModalDialog& d) { dynamic_cast<QWidget&>(d).findChild<QPushButton*>("BtLate")->click(); };
    const TLog out = Run(
        "Program Test;\n"
        "var F: TForm; B: TButton; n: Integer;\n"
        "procedure Clicked(Sender: TObject);\n"
        "begin\n"
        "  n := n div n;\n"
        "end;\n"
        "Begin\n"
        "  F := TForm.Create(Self);\n"
        "  B := TButton.Create(F);\n"
        "  B.Name := 'BtLate';\n"
        "  B.Parent := F;\n"
        "  B.OnClick := @Clicked;\n"
        "  try\n"
        "    F.ShowModal;\n"
        "  except\n"
        "    WriteLn('caught');\n"
        "  end;\n"
        "  WriteLn('after the form');\n"
        "End.");
    ASSERT_EQ(out.size(), 2u) << ::testing::PrintToString(out);
    EXPECT_EQ(out[1].rfind("[Runtime Error] : Division by zero in 1 at 5:", 0), 0u) << out[1];
}

// Closes the console from inside the macro's modal call, first refused and then confirmed. The
// console must outlast that call, as the macro is still running on it.
TEST_F(ZorMacroForms, ClosingTheConsoleWhileAMacrosFormIsOpenAsksStopsAndFreesIt)
{
    QPointer<QWidget> form;
    // Becomes null when the console is destroyed, so the checks after the run go through it.
    QPointer<TFrmZORCompiler> console(console_);
    int asked = 0;
    TestUi().OnModal = [&](TModalDialog& d) {
        form = &dynamic_cast<QWidget&>(d);
        // No keeps the console and the macro; Yes (and No to saving the
        // macro) stops the macro and closes both.
        TestUi().MessageResults = {mrNo};
        console_->close();
        // Counted between the two closes, to show that the refused one asked a single question.
        asked = static_cast<int>(MessageBoxes().size());
        EXPECT_TRUE(console_->isVisible());
        // Answers are used in order: Yes to stopping the macro, then No to saving its text.
        TestUi().MessageResults = {mrYes, mrNo};
        console_->close();
    };
    console_->Memo1()->setPlainText(QString::fromStdString(std::string(LateButtonMacro) + "  F.ShowModal;\nEnd."));
    console_->MiCompileClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(MessageBoxes(), (TLog{"MessageBox YesNo [ Confirmation] Stop the macro and close its windows?",
                                    "MessageBox YesNo [ Confirmation] Stop the macro and close its windows?",
                                    "MessageBox YesNoCancel [ Confirmation] File is not saved, save now?"}));
    EXPECT_FALSE(console) << "closed once the macro stopped";
    EXPECT_FALSE(form);
}

// Checks how aligned controls divide their parent, before and after a resize and a hidden panel,
// and which properties of the console's own memos a macro can change.
TEST_F(ZorMacroForms, AlignedControlsShareTheirParentAndTheConsolesMemosTakeBoundsAndFonts)
{
    const TLog out = Run(
        "Program Test;\n"
        "var F: TForm; Top, Bottom, Client: TPanel; Side: TButton; Caption: TLabel;\n"
        "function Place(C: TControl): String;\n"
        "begin\n"
        "  Result := IntToStr(C.Left) + ',' + IntToStr(C.Top) + ' ' + IntToStr(C.Width) + 'x' + IntToStr(C.Height);\n"
        "end;\n"
        "function Panel(Align: TAlign; Height: Integer): TPanel;\n"
        "begin\n"
        "  Result := TPanel.Create(F);\n"
        "  Result.Parent := F;\n"
        "  Result.Height := Height;\n"
        "  Result.Align := Align;\n"
        "end;\n"
        "Begin\n"
        "  F := TForm.Create(Self);\n"
        "  F.ClientWidth := 300; F.ClientHeight := 200;\n"
        "  Top := Panel(alTop, 30);\n"
        "  Bottom := Panel(alBottom, 40);\n"
        "  Client := Panel(alClient, 10);\n"
        "  Side := TButton.Create(F); Side.Parent := Client; Side.Width := 50; Side.Align := alLeft;\n"
        "  F.Show;\n"
        "  WriteLn(Place(Top) + ' / ' + Place(Bottom) + ' / ' + Place(Client) + ' / ' + Place(Side));\n"
        "  F.ClientHeight := 300;\n"
        "  Bottom.Visible := False;\n"
        "  WriteLn(Place(Client) + ' / ' + Place(Side));\n"
        "  Caption := TLabel.Create(F); Caption.Parent := Top; Caption.Caption := 'Focal length';\n"
        "  if Caption.Width > 30 then WriteLn('the label fits its caption');\n"
        "  with TMemo.Create(F) do begin Parent := Client; Lines.Add('a'); Lines.Add('b');\n"
        "    WriteLn(IntToStr(Lines.Count) + ' ' + Lines[1] + ' ' + IntToStr(Length(Text))); end;\n"
        "  Memo2.Height := 150;\n"
        "  Memo1.Font.Size := 12; Memo1.Font.Style := [fsBold]; Memo1.Font.Color := clNavy;\n"
        "  Memo1.Align := alNone; Memo1.Width := 10;\n"
        "  WriteLn(IntToStr(Memo2.Height) + ' ' + IntToStr(Memo1.Font.Size));\n"
        "  Memo1.Enabled := False;\n"
        "  F.Free;\n"
        "End.");
    // Of 200 rows the top panel takes 30 and the bottom 40, leaving the client 130 from row 30. At
    // 300 rows with the bottom hidden it gets 300 - 30 = 270. The button sits inside the client's
    // one pixel border, hence 128 and 268. The text length 4 is a and b plus two characters of
    // line breaks.
    EXPECT_EQ(out, (TLog{"Succesfully compiled", "0,0 300x30 / 0,160 300x40 / 0,30 300x130 / 1,1 50x128",
                         "0,30 300x270 / 1,1 50x268", "the label fits its caption", "2 b 4", "150 12", "Successfully executed"}));
    EXPECT_EQ(console_->Memo2()->height(), 150);
    // The macro asked for a width of 10, which must have no effect.
    EXPECT_GT(console_->Memo1()->width(), 400) << "the editor keeps the splitter's width";
    EXPECT_TRUE(console_->Memo1()->font().bold());
    EXPECT_EQ(console_->Memo1()->font().pointSize(), 12);
    // clNavy as red, green and blue.
    EXPECT_EQ(console_->Memo1()->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_FALSE(console_->Memo1()->isEnabled());
}

TEST_F(ZorMacroForms, TheModalRunOfTheProgramEndsWithTheButtonsResult)
{
    // The form's own loop, as the program runs it (not the scripted answer).
    TestUi().OnModal = [](TModalDialog& d) {
        auto& form = dynamic_cast<QWidget&>(d);
        // Queued before the loop starts and run once it turns; a direct click here would come
        // before there is a modal run to end. With the form as context, the timer is dropped if
        // the form goes first.
        QTimer::singleShot(0, &form, [&form] { form.findChild<QPushButton*>("BtOk")->click(); });
        EXPECT_EQ(d.ExecModal(), mrOk);
    };
    // Nothing was typed, so the name between the comma and the mark is empty.
    EXPECT_EQ(RunFixture("dialog"), (TLog{"Succesfully compiled", "Hello, !", "Successfully executed"}));
}

// Follows one picture through drawing, assignment, saving and reloading, then checks that radio
// buttons exclude each other but can also all be off, which Qt's exclusive buttons refuse by
// default.
TEST_F(ZorMacroForms, ImagesKeepTheirPicturesAndRadioButtonsTheirGroups)
{
    const std::string png = folder_ + "picture.png";
    // Answers the macro's ReadLn for the file name.
    TestUi().FileNames = {png};
    QPointer<QWidget> image;
    TestUi().OnProcessMessages = [&] {
        // Picked up during the run, as the macro is the one that creates the image; it stays valid
        // after the run because the shown form outlives the macro.
        if (QWidget* form = FindWindow("FrmPictures"); form && !image) image = form->findChild<QWidget*>("ImChart");
    };
    const TLog out = Run(
        "Program Test;\n"
        "var F: TForm; I: TImage; B: TBitmap; G: TGroupBox; R1, R2: TRadioButton; Name: String;\n"
        "function Size(P: TPicture): String;\n"
        "begin\n"
        "  Result := IntToStr(P.Width) + 'x' + IntToStr(P.Height);\n"
        "end;\n"
        "Begin\n"
        "  Name := ReadLn('PNG file?');\n"
        "  F := TForm.Create(nil); F.Name := 'FrmPictures';\n"
        "  I := TImage.Create(F); I.Name := 'ImChart'; I.Parent := F; I.SetBounds(0, 0, 50, 40);\n"
        "  I.Canvas.Brush.Color := clRed; I.Canvas.FillRect(Rect(0, 0, 50, 40));\n"
        "  WriteLn(Size(I.Picture));\n"
        "  B := TBitmap.Create; B.Width := 20; B.Height := 10; B.Canvas.Pixels[0, 0] := clBlue;\n"
        "  I.Picture.Bitmap := B; B.Free;\n"
        "  WriteLn(Size(I.Picture) + ' ' + IntToStr(I.Canvas.Pixels[0, 0]));\n"
        "  I.Picture.SaveToFile(Name);\n"
        "  I.Canvas.Pixels[0, 0] := clWhite;\n"
        "  I.Picture.LoadFromFile(Name);\n"
        "  WriteLn(IntToStr(I.Picture.Bitmap.Canvas.Pixels[0, 0]));\n"
        "  G := TGroupBox.Create(F); G.Parent := F; G.SetBounds(0, 50, 120, 60);\n"
        "  R1 := TRadioButton.Create(F); R1.Parent := G; R1.Top := 16;\n"
        "  R2 := TRadioButton.Create(F); R2.Parent := G; R2.Top := 36;\n"
        "  R1.Checked := True; R2.Checked := True;\n"
        "  if not R1.Checked then WriteLn('one of a group');\n"
        "  R2.Checked := False;\n"
        "  if not (R1.Checked or R2.Checked) then WriteLn('none');\n"
        "  F.Show;\n"
        "  Application.ProcessMessages;\n"
        "End.");
    // 16711680 is 255 x 65536: blue, which sits in the high byte of a colour value. The first one
    // shows the picture survives B.Free; the second that loading the file replaced the white pixel
    // set after saving.
    EXPECT_EQ(out, (TLog{"Succesfully compiled", "50x40", "20x10 16711680", "16711680", "one of a group", "none",
                         "Successfully executed"}));
    ASSERT_TRUE(image);
    const QImage shown = image->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue));
    // The file has the size of the assigned bitmap, not the control's 50x40.
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(20, 10));
}

// Runs one failing statement per macro and expects the run to end with the matching error.
TEST_F(ZorMacroForms, PicturesThatCannotBeWrittenOrReadAreRunTimeErrors)
{
    // The first case saves a bitmap that was never given a size. The second sets 2x2 first, so
    // that the missing folder is what fails.
    const std::pair<const char*, const char*> cases[] = {
        {"B.SaveToFile('empty.bmp');", "[Runtime Error] : Cannot write an empty picture as bmp in 0 at 3:"},
        {"B.Width := 2; B.Height := 2; B.SaveToFile('/no/such/folder/x.png');",
         "[Runtime Error] : Cannot create file \"/no/such/folder/x.png\""},
        {"B.LoadFromFile('/no/such/picture.png');", "[Runtime Error] : Cannot open picture file \"/no/such/picture.png\""},
        {"S := TStringStream.Create('no picture'); B.LoadFromStream(S);",
         "[Runtime Error] : The stream holds no picture in 0 at 3:"},
    };
    for (const auto& [statement, error] : cases) {
        const TLog out = Run(std::string("var B: TBitmap; S: TStringStream;\nBegin\n  B := TBitmap.Create; ") + statement + "\nEnd.");
        ASSERT_GE(out.size(), 2u) << statement;
        // rfind from position 0 tests for a beginning only, so the column and whatever follows a
        // file name are left open.
        EXPECT_EQ(out.back().rfind(error, 0), 0u) << out.back();
    }
}

}  // namespace
