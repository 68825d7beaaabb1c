/*
 * Checks the message box directly, without the modal services: for each kind its caption, buttons
 * and size, and the result that a key or a click leaves behind. One table of cases drives both the
 * appearance and the key tests, so a new kind needs just a new row there. The remaining tests
 * cover button positions, text handling, first focus and the sound of a button losing the focus.
 * Keys and focus need a box that has been shown; captions, texts and geometry are read from one
 * that has not.
 */
#include "app/ui/MsgDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <fstream>

#include "app/ui/UiTestKeys.h"
#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

// One kind of box with what it must show and return. F10 and Esc are kept apart because they
// differ where there is a No button: F10 gives mrCancel, Esc gives mrNo.
struct TBoxCase {
    TMsgBoxKind Kind;
    const char* Caption;
    const char* Visible;  // visible buttons by name, in order
    int F10, Esc, Enter;  // results
};

// Enter presses the first button, which has the focus when the box opens.
const TBoxCase BoxCases[] = {
    {TMsgBoxKind::Info, " Information", "BtOk", mrCancel, mrCancel, mrOk},
    {TMsgBoxKind::Error, " Error", "BtOk", mrCancel, mrCancel, mrOk},
    {TMsgBoxKind::YesNo, " Confirmation", "BtYes BtNo", mrCancel, mrNo, mrYes},
    {TMsgBoxKind::YesNoCancel, " Confirmation", "BtYes BtNo BtCancel", mrCancel, mrNo, mrYes},
    {TMsgBoxKind::SearchOrCancel, " Confirmation", "BtOk BtCancel", mrCancel, mrCancel, mrOk},
};

std::string VisibleButtons(const TFrmMsgDlg& box)
{
    std::string names;
    for (int b = 0; b < MsgButtonCount; ++b) {
        QAbstractButton* button = box.Button(TMsgButton(b));
        // isVisibleTo works although the box may not be shown yet. It takes a non-const pointer,
        // hence the cast; the box is not changed.
        if (button->isVisibleTo(const_cast<TFrmMsgDlg*>(&box)))
            names += (names.empty() ? "" : " ") + button->objectName().toStdString();
    }
    return names;
}

// Every key gets a fresh box, since the key closes it. The check is an EXPECT because ASSERT
// cannot be used in a function that returns a value.
int ResultOfKey(TMsgBoxKind kind, int key)
{
    TFrmMsgDlg box({kind, "", "Save current file?"});
    box.show();
    PressKey(&box, key);
    EXPECT_FALSE(box.isVisible()) << "the key must close the box";
    return box.result();
}

TEST(FrmMsgDlg, ButtonsAndCaptionsOfEveryKind)
{
    for (const auto& c : BoxCases) {
        SCOPED_TRACE(c.Visible);
        TFrmMsgDlg box({c.Kind, "", "Text"});
        EXPECT_EQ(box.windowTitle().toStdString(), c.Caption);
        EXPECT_EQ(VisibleButtons(box), c.Visible);
        EXPECT_EQ(box.MessageLabel()->text(), "Text");
        EXPECT_EQ(box.size(), QSize(292, 135)) << "the box never grows";
    }
}

TEST(FrmMsgDlg, KeysGiveTheirResults)
{
    for (const auto& c : BoxCases) {
        SCOPED_TRACE(c.Visible);
        EXPECT_EQ(ResultOfKey(c.Kind, Qt::Key_F10), c.F10);
        EXPECT_EQ(ResultOfKey(c.Kind, Qt::Key_Escape), c.Esc);
        EXPECT_EQ(ResultOfKey(c.Kind, Qt::Key_Return), c.Enter);
    }
}

TEST(FrmMsgDlg, ButtonsGiveTheirResults)
{
    const std::pair<TMsgButton, int> presses[] = {{BtYes, mrYes}, {BtNo, mrNo}, {BtCancel, mrCancel}};
    for (const auto& [button, result] : presses) {
        TFrmMsgDlg box({TMsgBoxKind::YesNoCancel, "", "?"});
        box.show();
        box.Button(button)->click();
        EXPECT_EQ(box.result(), result);
    }
}

TEST(FrmMsgDlg, QuestionPositionsAndSearchLabel)
{
    TFrmMsgDlg yesNo({TMsgBoxKind::YesNo, "", "?"});
    // Both buttons are 75 wide with a gap of 5: 70 + 75 + 5 = 150. The search question below uses
    // the same two columns.
    EXPECT_EQ(yesNo.Button(BtYes)->geometry(), QRect(70, 5, 75, 26));
    EXPECT_EQ(yesNo.Button(BtNo)->geometry(), QRect(150, 5, 75, 26));
    TFrmMsgDlg search({TMsgBoxKind::SearchOrCancel, "", "Cannot find ZEMAX program!"});
    EXPECT_EQ(search.Button(BtOk)->text(), "Search");
    EXPECT_TRUE(search.Button(BtOk)->icon().isNull());
    EXPECT_EQ(search.Button(BtOk)->x(), 70);
    EXPECT_EQ(search.Button(BtCancel)->x(), 150);
}

TEST(FrmMsgDlg, OwnCaptionAndLineBreaks)
{
    // The message comes with a bare CR as its line break; the label must get LF instead.
    TFrmMsgDlg box({TMsgBoxKind::Error, "VIRON", "Cannot find VIRON theme!\rStart with default !"});
    EXPECT_EQ(box.windowTitle(), "VIRON");
    EXPECT_EQ(box.MessageLabel()->text(), "Cannot find VIRON theme!\nStart with default !");
}

TEST(FrmMsgDlg, MessageShownAsItStands)
{
    // A name that looks like markup would otherwise lose its tags in the box.
    TFrmMsgDlg box({TMsgBoxKind::Error, "", "Cannot open /d/<b>lens.dsg"});
    EXPECT_EQ(box.MessageLabel()->textFormat(), Qt::PlainText);
}

TEST(FrmMsgDlg, FirstButtonHasTheFocus)
{
    TFrmMsgDlg box({TMsgBoxKind::YesNoCancel, "", "?"});
    box.show();
    // focusWidget() names the child that has the focus within the box, so the test does not need
    // the box to be the active window.
    EXPECT_EQ(box.focusWidget(), box.Button(BtYes));
}

TEST(FrmMsgDlg, ButtonLosingTheFocusWhooshes)
{
    const TConfig saved = Cfg;
    Cfg.EnableSound = true;
    // The file just has to exist. The scripted services log the call, so the content need not be a
    // playable sound.
    std::ofstream(GetProgramFolder() + "whoosh.wav") << "RIFF";
    TFrmMsgDlg box({TMsgBoxKind::YesNo, "", "?"});
    box.show();
    // The event is sent straight to the button, which makes the test independent of real focus
    // changes.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box.Button(BtYes), &out);
    // Restored before the checks, because a failing ASSERT leaves the test at once and would carry
    // the changed sound setting into later tests.
    Cfg = saved;
    ASSERT_FALSE(TestUi().Calls.empty());
    EXPECT_EQ(TestUi().Calls.back(), "PlaySoundFile " + GetProgramFolder() + "whoosh.wav");
}

}  // namespace
