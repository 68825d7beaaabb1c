/*
 * Checks how the program's windows are found, created, named, closed, arranged and refreshed, with
 * bare widgets in place of real forms. The fixture's main_ plays the main window under the object
 * name "FrmMain", and a widget counts as a form of the program when main_ owns it. That ownership
 * also frees the forms at the end of each test. TFrmSample notes what reaches it, a close that
 * would ask or a refresh message, in public members which the tests read.
 */
#include "app/forms/ui/FormRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>

#include "app/forms/ui/WidgetHelpers.h"

namespace {

// A program window that would ask its close question.
class TFrmSample : public QWidget {
public:
    // Qt::Window makes the form a window of its own although it has a parent, so it can be shown,
    // moved and closed separately.
    explicit TFrmSample(QWidget* owner) : QWidget(owner, Qt::Window) { setObjectName(UniqueFormName("FrmSample")); }
    bool AskedCloseQuestion = false;
    int Refreshes = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The mark is read while the close is going on, and the close is accepted either way; the
        // form just notes that it would have asked.
        if (!CloseQuerySkipped(this)) AskedCloseQuestion = true;
        e->accept();
    }
    bool event(QEvent* e) override
    {
        // The type is compared first because the cast is valid for a TRefreshEvent alone.
        if (e->type() == TRefreshEvent::EventType() && static_cast<TRefreshEvent*>(e)->Message == 0x408)
            ++Refreshes;
        // QWidget::event passes a close on to closeEvent, so without this call the close test
        // would record nothing.
        return QWidget::event(e);
    }
};

class TFrmOther : public QWidget {
public:
    explicit TFrmOther(QWidget* owner) : QWidget(owner, Qt::Window) {}
};

class FormRegistry : public ::testing::Test {
protected:
    void SetUp() override { main_.setObjectName("FrmMain"); }
    QWidget main_;
};

TEST_F(FormRegistry, FindsOnlyTheMainWindowsForms)
{
    EXPECT_EQ(FindMainForm(), &main_);
    EXPECT_EQ(FindFormByClass<TFrmSample>(), nullptr);
    auto* sample = new TFrmSample(&main_);
    TFrmSample stray(nullptr);  // owned by no one: not a form of the program
    EXPECT_EQ(FindFormByClass<TFrmSample>(), sample);
    EXPECT_FALSE(IsFormVisible<TFrmSample>());
    sample->show();
    EXPECT_TRUE(IsFormVisible<TFrmSample>());
    EXPECT_EQ(ApplicationForms(), (QList<QWidget*>{&main_, sample}));
}

TEST_F(FormRegistry, SingletonIsCreatedOnceAndRestored)
{
    auto* first = ShowSingletonForm<TFrmOther>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parent(), &main_);
    first->showMinimized();
    EXPECT_EQ(ShowSingletonForm<TFrmOther>(), first);
    EXPECT_FALSE(first->isMinimized());
}

TEST_F(FormRegistry, NamesAndNumberedCaptions)
{
    auto* a = new TFrmSample(&main_);
    auto* b = new TFrmSample(&main_);
    EXPECT_EQ(a->objectName(), "FrmSample");
    EXPECT_EQ(b->objectName(), "FrmSample_1");
    // Captions count from 1, while the first name has no number and the second ends in _1. So
    // FrmSample_1 gets "Sample 2".
    EXPECT_EQ(NumberedCaption(a, "Sample"), "Sample 1");
    EXPECT_EQ(NumberedCaption(b, "Sample"), "Sample 2");
}

TEST_F(FormRegistry, CloseAllSkipsTheQuestionsAndKeepsTheSurfaceEditor)
{
    auto* sample = new TFrmSample(&main_);
    auto* surfaces = new TFrmOther(&main_);
    // The class is the plain TFrmOther; the object name alone marks this form as the one to keep.
    surfaces->setObjectName("FrmSurfaces");
    main_.show();
    sample->show();
    surfaces->show();
    CloseAllChildWindows();
    EXPECT_TRUE(main_.isVisible());
    EXPECT_TRUE(surfaces->isVisible());
    EXPECT_FALSE(sample->isVisible());
    EXPECT_FALSE(sample->AskedCloseQuestion);
    EXPECT_FALSE(CloseQuerySkipped(sample)) << "a later close asks again";
}

TEST_F(FormRegistry, CascadeAndRefresh)
{
    auto* a = new TFrmSample(&main_);
    auto* b = new TFrmSample(&main_);
    a->show();
    // b has not been shown, yet it is moved too, by 20 right and 20 down from a: (0, 65) becomes
    // (20, 85).
    CascadeAllWindows();
    EXPECT_EQ(a->pos(), QPoint(0, 65));
    EXPECT_EQ(b->pos(), QPoint(20, 85));
    PostRefreshMessage(0x408);
    PostRefreshMessage(0x409);
    // Delivers the posted messages without an event loop. TFrmSample counts 0x408 alone, so two
    // messages still give a count of 1.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(a->Refreshes, 1);
    EXPECT_EQ(b->Refreshes, 1);
}

TEST(SetEditEnabled, GreysTheEdit)
{
    QLineEdit edit;
    SetEditEnabled(&edit, false);
    EXPECT_FALSE(edit.isEnabled());
    // Compared with the application's own palette, so the check holds under any colour theme.
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), QApplication::palette().color(QPalette::Button));
    SetEditEnabled(&edit, true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), QApplication::palette().color(QPalette::Base));
}

}  // namespace
