/*
 * Drives TNumberEdit widgets with key and focus events and checks the text, the value and the unit
 * hint that result. The helpers Type, Key and Focus send the events straight to the widget, so its
 * handlers have finished when the next check runs. Two things are shared beyond a single edit: the
 * hint switch in ControlsState and the call list of TestUi. The tests that use them expect the
 * switch off and the list empty when they start.
 */
#include "app/controls/ui/NumEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/controls/ControlsState.h"
#include "support/ScriptedUiServices.h"

namespace {

// Sends one press per character, so each is filtered against the text the earlier ones left. The
// key code is 0; only the event's text tells what was typed.
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// For keys where the code and the modifiers matter. The text is passed too, because control keys
// carry a character, such as "\b" for Backspace.
void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
}

// Runs the focus handlers without moving the application's focus. The Tab reason matters: it makes
// a line edit select its whole text on entry.
void Focus(QWidget* w, bool in)
{
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

TEST(NumberEditTest, ConstructionAndMask)
{
    TNumberEdit e;
    EXPECT_EQ(e.size(), QSize(55, 21));
    EXPECT_TRUE(e.alignment() & Qt::AlignRight);
    EXPECT_EQ(e.ValueType(), vtReal);
    EXPECT_EQ(e.UnitType(), utMetric);
    EXPECT_EQ(e.text(), "");
    e.SetValue(0);  // equal to the stored value: the text stays empty
    EXPECT_EQ(e.text(), "");
    e.SetDisplayFormat("0.00;-0.00");
    EXPECT_EQ(e.text(), "0.00");
    // Only the text is rounded, with ties going away from zero; the value keeps all its digits.
    e.SetValue(-12.345L);
    EXPECT_EQ(e.text(), "-12.35");
    EXPECT_EQ(e.Value(), -12.345L);
}

TEST(NumberEditTest, TypingIsFilteredByValueType)
{
    TNumberEdit e;
    e.SetValueType(vtReal);
    Type(&e, "1,5x");  // "," types ".", the letter is dropped
    EXPECT_EQ(e.text(), "1.5");
    Type(&e, ".");     // a second point is refused
    EXPECT_EQ(e.text(), "1.5");
    e.selectAll();
    Type(&e, "2");     // replaces the selection
    EXPECT_EQ(e.text(), "2");
    Key(&e, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(e.text(), "");

    TNumberEdit w;
    w.SetValueType(vtWord);
    Type(&w, "6553");
    Type(&w, "6");     // 65536
    EXPECT_EQ(w.text(), "6553");
    Type(&w, "5");
    EXPECT_EQ(w.text(), "65535");
    // At the start of the text a signed type would take a minus, so the refusal comes from vtWord
    // and not from the position.
    w.setCursorPosition(0);
    Type(&w, "-");
    EXPECT_EQ(w.text(), "65535");
}

TEST(NumberEditTest, FirstCharacterIntoAnEmptyFieldIsNotFiltered)
{
    TNumberEdit e;
    e.SetValueType(vtInteger);
    Type(&e, "a");
    EXPECT_EQ(e.text(), "a");
    // A text without a digit reads as 0. That equals the stored value, yet leaving still rewrites
    // the text.
    Focus(&e, false);
    EXPECT_EQ(e.Value(), 0);
    EXPECT_EQ(e.text(), "0");  // no mask: the general form
}

TEST(NumberEditTest, LeavingReadsInchesAndBeepsOnBadText)
{
    TNumberEdit e;
    e.SetDisplayFormat("0.00;-0.00");
    // setText goes past the key filter. The inch mark multiplies by 25.4, so 10 becomes 254.
    e.setText("10\"");
    Focus(&e, false);
    EXPECT_EQ(e.Value(), 254);
    EXPECT_EQ(e.text(), "254.00");
    EXPECT_TRUE(TestUi().Calls.empty());

    // The filter would refuse the second point, so this text has to be set directly. The old value
    // comes back with exactly one beep.
    e.setText("1.2.3");
    Focus(&e, false);
    EXPECT_EQ(e.Value(), 254);
    EXPECT_EQ(e.text(), "254.00");
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"Beep"});
}

TEST(NumberEditTest, CtrlISwitchesTheHintsOfAllEdits)
{
    TNumberEdit wl;
    wl.SetUnitType(utWL);
    wl.SetDisplayFormat("0.00000;-0.00000");
    wl.SetValue(0.5876L);
    wl.show();
    ASSERT_FALSE(ControlsState.UnitHints);
    Key(&wl, Qt::Key_I, Qt::ControlModifier, QString(QChar(9)));
    EXPECT_TRUE(ControlsState.UnitHints);
    ASSERT_NE(wl.UnitHintWindow(), nullptr);
    QLabel* hint = wl.UnitHintWindow();
    EXPECT_EQ(hint->text(), "nm= 587.600");
    EXPECT_TRUE(hint->windowFlags() & Qt::ToolTip);
    EXPECT_EQ(hint->pos(), wl.mapToGlobal(QPoint(0, wl.height())));
    EXPECT_EQ(hint->palette().color(QPalette::Window), QColor(255, 255, 225));
    EXPECT_EQ(wl.text(), "0.58760");  // Ctrl+I types nothing

    // Another edit shows its hint when it gets the focus; losing it hides it.
    TNumberEdit mm;
    mm.SetDisplayFormat("0.00;-0.00");
    mm.SetValue(25.4L);
    mm.show();
    Focus(&mm, true);
    ASSERT_NE(mm.UnitHintWindow(), nullptr);
    EXPECT_EQ(mm.UnitHintWindow()->text(), "= Inch 1.00");
    EXPECT_EQ(mm.selectedText(), "25.40");  // the whole text is selected
    Focus(&mm, false);
    EXPECT_EQ(mm.UnitHintWindow(), nullptr);

    // The second press turns the shared switch off again and takes this edit's own hint away.
    Key(&wl, Qt::Key_I, Qt::ControlModifier, QString(QChar(9)));
    EXPECT_FALSE(ControlsState.UnitHints);
    EXPECT_EQ(wl.UnitHintWindow(), nullptr);
}

TEST(NumberEditTest, ShortcutsAreNotTypedCharacters)
{
    TNumberEdit e;
    e.setText("12");
    // With everything selected, a character wrongly taken as typed would replace "12", so the
    // check below would notice it.
    e.selectAll();
    Key(&e, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));  // copy passes the filter
    EXPECT_EQ(e.text(), "12");
    e.setCursorPosition(2);
    Type(&e, "\"");
    EXPECT_EQ(e.text(), "12\"");
}

}  // namespace
