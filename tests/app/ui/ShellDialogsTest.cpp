/*
 * Runs the exit, overwrite, append, calculator and about dialogs without a user. A test either
 * shows a dialog itself and sends it keys and clicks, or calls a wrapper such as ConfirmExit,
 * whose modal run TestUi() then answers from the script. The scripted results and the OnModal hook
 * must be in place before the call that uses them. Afterwards TestUi().Calls holds the sounds,
 * boxes and dialogs in the order they were asked for, and the tests compare that log as text.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <fstream>

#include "app/ui/AboutDlg.h"
#include "app/ui/AppendDlg.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/ExitDlg.h"
#include "app/forms/ui/OverwriteDlg.h"
#include "app/ui/UiTestKeys.h"
#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

// GoogleTest builds a new fixture object for each test, so saved_ copies the settings just before
// the test runs and TearDown puts them back. A test may therefore change Cfg freely.
class ShellDialogs : public ::testing::Test {
protected:
    void TearDown() override { Cfg = saved_; }
    // Shows the dialog without a modal loop and gives it a key.
    static int KeyResult(TFixedDialog& dlg, int key)
    {
        // show() returns at once, where a modal run would wait for the user. The key must be one
        // that closes the dialog, as the visibility check fails otherwise.
        dlg.show();
        PressKey(&dlg, key);
        EXPECT_FALSE(dlg.isVisible());
        return dlg.result();
    }
    // The name must be the object name of a button inside dlg: findChild gives null for an unknown
    // name, and the click would go through that null pointer.
    static void Click(QWidget& dlg, const char* button) { Child<QAbstractButton>(&dlg, button)->click(); }
    TConfig saved_ = Cfg;
};

TEST_F(ShellDialogs, ExitDialogKeysAndButtons)
{
    {
        TFrmExitDlg dlg;
        EXPECT_EQ(KeyResult(dlg, Qt::Key_F10), mrOk);
    }
    {
        TFrmExitDlg dlg;
        EXPECT_EQ(KeyResult(dlg, Qt::Key_Escape), mrCancel);
    }
    {
        TFrmExitDlg dlg;
        dlg.show();
        // PressKey sends the key to the focused widget, so the focus decides what Return means: on
        // BtCancel it gives mrCancel, although F10 accepts the same dialog.
        Child<QWidget>(&dlg, "BtCancel")->setFocus();
        PressKey(&dlg, Qt::Key_Return);
        EXPECT_EQ(dlg.result(), mrCancel) << "Enter presses the focused button";
    }
    TFrmExitDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), " Exit VIRON");
    dlg.show();
    Click(dlg, "BtYes");
    EXPECT_EQ(dlg.result(), mrOk);
}

TEST_F(ShellDialogs, ConfirmExitRunsTheDialogAndPlaysTheMessageSound)
{
    // With sound on, the message sound shows up in the log. The four bytes written to the wave
    // file are enough, as only its path is compared.
    Cfg.EnableSound = true;
    std::ofstream(GetProgramFolder() + "message.wav") << "RIFF";
    // One result is used up per dialog: the first ConfirmExit gets mrOk and returns true, the
    // second gets mrCancel and returns false.
    TestUi().ModalResults = {mrOk, mrCancel};
    EXPECT_TRUE(ConfirmExit());
    EXPECT_FALSE(ConfirmExit());
    EXPECT_EQ(TestUi().Calls,
              (std::vector<std::string>{"PlaySoundFile " + GetProgramFolder() + "message.wav", "RunModal FrmExitDlg",
                                        "PlaySoundFile " + GetProgramFolder() + "message.wav",
                                        "RunModal FrmExitDlg"}));
}

TEST_F(ShellDialogs, OverwriteAnswers)
{
    // Extended picks the function under test: true runs AskOverwriteEx, false AskOverwrite. Adding
    // to the catalog is tried in the extended form only.
    struct TCase {
        bool Extended;
        const char* Button;
        int Answer;
    };
    const TCase cases[] = {
        {false, "BtNewVersion", owNewVersion}, {false, "BtOverwrite", owOverwrite},
        {false, "BtCancel", owCancel},         {true, "BtAddToCatalog", owAddToCatalog},
        {true, "BtOverwrite", owOverwrite},    {true, "BtCancel", owCancel},
    };
    for (const auto& c : cases) {
        // The hook runs while the dialog is up and clicks the button of the current case. It holds
        // c by reference, so it is set anew in each pass and must not outlive the loop.
        TestUi().OnModal = [&](TModalDialog& d) { Click(dynamic_cast<QWidget&>(d), c.Button); };
        EXPECT_EQ(c.Extended ? AskOverwriteEx() : AskOverwrite(), c.Answer) << c.Button;
    }
    TestUi().OnModal = nullptr;
    EXPECT_EQ(AskOverwrite(), owCancel) << "closed without a choice";
}

TEST_F(ShellDialogs, OverwriteEscAndTheIgnoreQuestion)
{
    {
        TFrmOverwriteDlg dlg;
        // The modal result is mrCancel, but Answer() tells Esc (owEsc) apart from the Cancel
        // button (owCancel).
        EXPECT_EQ(KeyResult(dlg, Qt::Key_Escape), mrCancel);
        EXPECT_EQ(dlg.Answer(), owEsc);
    }
    Cfg.ShowCloseQueryDlg = true;
    TestUi().MessageResults = {mrNo};
    TFrmOverwriteExDlg dlg;
    dlg.show();
    PressKey(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible()) << "No to \"Ignore changes?\" keeps the question open";
    EXPECT_EQ(dlg.Answer(), owEsc);
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox YesNo [ Confirmation] Ignore changes?");
    // A button still works after the refused Esc, and its answer replaces the owEsc left by that
    // key.
    Click(dlg, "BtNewVersion");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Answer(), owNewVersion);
}

TEST_F(ShellDialogs, AppendOffersTheSurfacesBeforeTheImage)
{
    // Five surfaces give the choices 1 to 4: the last one, the image, is left out because nothing
    // can be appended behind it.
    TFrmAppendDlg dlg(5);
    QStringList items;
    for (int i = 0; i < dlg.ComboSurface()->count(); ++i) items << dlg.ComboSurface()->itemText(i);
    EXPECT_EQ(items, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(dlg.ComboSurface()->currentIndex(), 0);
    EXPECT_TRUE(dlg.CbClearObj()->isChecked());

    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [](TModalDialog& d) {
        auto& append = dynamic_cast<TFrmAppendDlg&>(d);
        append.ComboSurface()->setCurrentIndex(2);
        append.CbClearObj()->setChecked(false);
    };
    // Both variables start with values other than the expected ones, so a call that leaves them
    // untouched fails. Index 2 is the third entry, "3", hence insertAt becomes 3; the cleared box
    // turns ignoreObject to false.
    int insertAt = 0;
    bool ignoreObject = true;
    EXPECT_TRUE(ExecuteAppendDlg(5, insertAt, ignoreObject));
    EXPECT_EQ(insertAt, 3);
    EXPECT_FALSE(ignoreObject);

    // The one mrOk is used up and no hook acts, so the dialog ends without being accepted.
    // insertAt is set back to 0 first, since the call above left 3 in it, and must stay 0.
    TestUi().OnModal = nullptr;
    insertAt = 0;
    EXPECT_FALSE(ExecuteAppendDlg(5, insertAt, ignoreObject));
    EXPECT_EQ(insertAt, 0);
}

TEST_F(ShellDialogs, AppendKeys)
{
    {
        TFrmAppendDlg dlg(4);
        EXPECT_EQ(KeyResult(dlg, Qt::Key_F10), mrOk);
    }
    TFrmAppendDlg dlg(4);
    dlg.show();
    dlg.ComboSurface()->setFocus();
    PressKey(&dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), dlg.CbClearObj()) << "Enter moves to the next control";
    Cfg.ShowCloseQueryDlg = true;
    TestUi().MessageResults = {mrYes};
    PressKey(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox YesNo [ Confirmation] Ignore changes?");
}

TEST_F(ShellDialogs, CalculatorClosesWithEscAfterItsQuestion)
{
    Cfg.ShowCloseQueryDlg = true;
    // The first Esc meets No and the calculator stays open; the second meets Yes and closes it.
    // Both questions appear in the log.
    TestUi().MessageResults = {mrNo, mrYes};
    TFrmCalcDlg dlg;
    dlg.show();
    PressKey(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    PressKey(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), mrCancel);
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Close Calculator?",
                                                        "MessageBox YesNo [ Confirmation] Close Calculator?"}));
}

TEST_F(ShellDialogs, AboutBoxLinks)
{
    TFrmAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), " About VIRON");
    EXPECT_EQ(Child<QLabel>(&dlg, "LbVersion")->text(), "Version 5.260");
    dlg.ImgLogoClick();
    // The mail dialog needs mrOk, as the test expects SendMail to follow it. The logo click logs
    // one call and the e-mail click two, which makes three.
    TestUi().ModalResults = {mrOk};
    dlg.LbEmailClick();
    // A fatal check, because the lines below index the log up to entry 2.
    ASSERT_EQ(TestUi().Calls.size(), 3u);
    // rfind with position 0 matches at the start only, so this tests a prefix and leaves the rest
    // of the address open.
    EXPECT_EQ(TestUi().Calls[0].rfind("ShellOpen https://", 0), 0u) << TestUi().Calls[0];
    EXPECT_EQ(TestUi().Calls[1], "RunModal FrmSendEmailDlg") << "the mail is edited first";
    EXPECT_EQ(TestUi().Calls[2].rfind("SendMail ", 0), 0u);
    EXPECT_NE(TestUi().Calls[2].find("[VIRON 5.260]"), std::string::npos);
    EXPECT_EQ(KeyResult(dlg, Qt::Key_F10), mrOk);
}

}  // namespace
