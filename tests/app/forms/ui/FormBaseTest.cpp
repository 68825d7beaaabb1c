/*
 * Checks the common form base through a small derived form: what creation does to menu items, how
 * Enter moves the focus, and which log lines the life of a form leaves. TFrmDerived builds its
 * menu and edit boxes in its constructor, CreateBaseForm returns the finished form, and the tests
 * then find the menu items by name. A unique_ptr owns each form, so it is destroyed at the end of
 * its scope. The log test depends on that, and on two shared states: DebugLogState and the lines
 * collected by TestUi().
 */
#include "app/forms/ui/FormBase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuTable.h"
#include "base/DebugLog.h"
#include "support/ScriptedUiServices.h"

namespace {

// A form as the surface editor is one: a menu with a checked item, a
// separator with a hint, and two edit boxes.
class TFrmDerived : public TFrmBase {
public:
    TFrmDerived() : TFrmBase(nullptr, "TFrmDerived")
    {
        BuildMenuBar(menuBar(), {SubMenuDef("MiView", "&View",
                                            {{"MiShown", "Shown"}, {"LnView", "-", "", "a hint"}, {"MiHidden", "Hidden"}})});
        // The item has to be checked within the constructor: an item checked after CreateBaseForm
        // has returned gets no picture, as the first test shows with MiHidden.
        FindMenuItem(this, "MiShown")->setCheckable(true);
        FindMenuItem(this, "MiShown")->setChecked(true);
        auto* client = new QWidget(this);
        auto* column = new QVBoxLayout(client);
        First = new QLineEdit(client);
        Second = new QLineEdit(client);
        column->addWidget(First);
        column->addWidget(Second);
        setCentralWidget(client);
    }
    // Both edit boxes belong to the central widget through Qt's parent chain, so the form does not
    // delete them itself.
    QLineEdit* First;
    QLineEdit* Second;
};

bool SamePicture(const QIcon& icon, int index)
{
    // QImage compares unequal when the formats differ, hence the conversion to ARGB32. A null icon
    // gives false before any pixmap is asked for.
    return !icon.isNull() &&
           icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) == ProgramPictureImage(index);
}

void PressEnter(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers before it returns and does not take the event over, so an event on the
    // stack will do and the focus can be checked right after the call.
    QApplication::sendEvent(target, &press);
}

}  // namespace

TEST(FormBase, CheckedItemsShowPicture12AndSeparatorsLoseTheirHints)
{
    std::unique_ptr<TFrmDerived> form(CreateBaseForm<TFrmDerived>());
    EXPECT_TRUE(SamePicture(FindMenuItem(form.get(), "MiShown")->icon(), piBaseCheckMark));
    EXPECT_TRUE(FindMenuItem(form.get(), "MiHidden")->icon().isNull());
    EXPECT_TRUE(FindMenuItem(form.get(), "LnView")->statusTip().isEmpty());
    // Checked later, an item keeps the picture it had.
    FindMenuItem(form.get(), "MiHidden")->setCheckable(true);
    FindMenuItem(form.get(), "MiHidden")->setChecked(true);
    EXPECT_TRUE(FindMenuItem(form.get(), "MiHidden")->icon().isNull());
}

TEST(FormBase, EnterMovesOnOnlyWithKeyPreview)
{
    std::unique_ptr<TFrmDerived> form(CreateBaseForm<TFrmDerived>());
    form->show();
    form->activateWindow();
    // focusWidget() reports a widget of the active window, and activation arrives as an event.
    // Without this round the focus check below could still find nothing.
    QCoreApplication::processEvents();
    form->First->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->First);
    // Without key preview the edit box has the key.
    PressEnter(form->First);
    EXPECT_EQ(QApplication::focusWidget(), form->First);
    form->SetKeyPreview(true);
    PressEnter(form->First);
    // The tab order follows the order of creation, so Second comes after First.
    EXPECT_EQ(QApplication::focusWidget(), form->Second);
    // Other keys pass unchanged.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(form->Second, &a);
    EXPECT_EQ(form->Second->text(), "a");
}

TEST(FormBase, TheBaseFormOfTheProgramAndItsLogLines)
{
    // Logging is switched on before the first form is made. The inner block then destroys both
    // forms while it is still on, the derived one first because it was declared last, which gives
    // the order of the four lines.
    DebugLogState = {dfDebugger, 0};
    {
        std::unique_ptr<TFrmBase> base(CreateBaseForm<TFrmBase>());
        EXPECT_EQ(base->windowTitle(), "FormBase");
        EXPECT_EQ(base->size(), QSize(300, 150));
        EXPECT_FALSE(base->isVisible());
        std::unique_ptr<TFrmDerived> derived(CreateBaseForm<TFrmDerived>());
    }
    DebugLogState = {};
    std::vector<std::string> lines;
    // Cuts the prefix up to and including "] ", so that a line starts with "L0:" for the
    // comparisons below.
    for (const auto& line : TestUi().DebugLines) lines.push_back(line.substr(line.find("] ") + 2));
    ASSERT_EQ(lines.size(), 4u);
    // rfind with position 0 tests for a beginning. What follows "[0x" is left out of the
    // comparison.
    EXPECT_EQ(lines[0].rfind("L0: FormBase \"TFrmBase\" - constructing [0x", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("L0: FormBase \"TFrmDerived\" - constructing [0x", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("L0: FormBase \"TFrmDerived\" - destructed [0x", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("L0: FormBase \"TFrmBase\" - destructed [0x", 0), 0u) << lines[3];
}
