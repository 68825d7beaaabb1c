// Every modal dialog belongs to the window it is called from and opens in
// front of it and of the stay-on-top windows (the surface editor, the
// analysis windows): the dialog is a window of that owner and stays on top
// itself, which is what a window manager needs to stack it so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <functional>

#include "analysis/aberr/ui/RayFanWindow.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/ui/MsgDlg.h"
#include "platform/DialogOwner.h"
#include "platform/QtUiServices.h"

using namespace editorfixture;

namespace {

class DialogOwners : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
        editor_ = FindFormByClass<TFrmSurfaces>();
        ASSERT_NE(editor_, nullptr);
        ASSERT_TRUE(editor_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    void TearDown() override
    {
        for (QWidget* w : windows_)
            if (w) w->close();
        MainWindowFixture::TearDown();
    }
    void Activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        ASSERT_EQ(QApplication::activeWindow(), window);
    }

    TFrmSurfaces* editor_ = nullptr;
    QList<QPointer<QWidget>> windows_;
};

// The owner and the stacking of a dialog as it runs.
struct TSeen {
    QWidget* Owner = nullptr;
    bool Window = false;
    bool OnTop = false;
};

TSeen Seen(const QWidget& dialog)
{
    return {dialog.parentWidget(), dialog.isWindow(), dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
}

TEST_F(DialogOwners, EachDialogBelongsToTheWindowItIsCalledFromAndStaysOnTop)
{
    auto* fans = (ShowFansRA(), FindFormByClass<TFrmAnalysis>());
    ASSERT_NE(fans, nullptr);
    windows_ << fans;
    struct TCase {
        const char* Dialog;
        QWidget* From;
        std::function<TSeen()> Open;
    };
    // The modal runs of the program dialogs are answered by the scripted
    // services, which let the dialog take its owner first, as the program does.
    const auto seenInRun = [](const std::function<void()>& command) {
        TSeen seen;
        TestUi().OnModal = [&](TModalDialog& d) { seen = Seen(dynamic_cast<QWidget&>(d)); };
        command();
        TestUi().OnModal = nullptr;
        return seen;
    };
    const TCase cases[] = {
        {"Save as", main_.get(),
         [] {
             TFileDialogRequest save;
             save.Title = "Save as";
             save.Filter = "Designs|*.dsg";
             return Seen(*MakeFileDialog(save, true));
         }},
        {"Open Design", editor_,
         [] {
             TFileDialogRequest open;
             open.Title = "Open Design";
             open.Filter = "Designs|*.dsg";
             return Seen(*MakeFileDialog(open, false));
         }},
        {"message box", editor_,
         [] {
             TFrmMsgDlg box({TMsgBoxKind::YesNo, "", "Delete surface N\xBA 2?"});
             box.TakeOwner();
             return Seen(box);
         }},
        {"aberrator export", main_.get(),
         [&] { return seenInRun([&] { main_->RunMenuHandler("MiAberratorExp"); }); }},
        {"surface settings", editor_,
         [&] {
             return seenInRun([&] {
                 editor_->Grid()->SelectRecords({1});
                 editor_->findChild<QAction*>("MiSettings")->trigger();
             });
         }},
        {"analysis settings", fans,
         [&] { return seenInRun([&] { fans->findChild<QAction*>("MiSettings")->trigger(); }); }},
        {"configuration", main_.get(), [&] { return seenInRun([&] { main_->RunMenuHandler("MiConfig"); }); }},
    };
    for (const TCase& c : cases) {
        Activate(c.From);
        const TSeen seen = c.Open();
        EXPECT_EQ(seen.Owner, c.From) << c.Dialog;
        EXPECT_TRUE(seen.Window) << c.Dialog;
        EXPECT_TRUE(seen.OnTop) << c.Dialog;
    }
}

TEST_F(DialogOwners, WithoutAnActiveWindowTheMainWindowOwnsIt)
{
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(DialogOwner(), main_.get());
    // A dialog called from a running modal dialog belongs to that dialog.
    TFrmMsgDlg outer({TMsgBoxKind::Info, "", "outer"});
    outer.show();
    Activate(&outer);
    TFrmMsgDlg inner({TMsgBoxKind::Info, "", "inner"});
    inner.TakeOwner();
    EXPECT_EQ(inner.parentWidget(), &outer);
    EXPECT_TRUE(inner.isWindow());
}

}  // namespace
