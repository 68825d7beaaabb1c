#pragma once
// The analysis dialogs run as the program runs them, with the user's acts:
// a dialog's frame answered from the scripted modal run, a menu item run
// with its dialog closed by F10 after the acts, a window's menu item with
// and without its dialog, (the fixture's WhenShown and Control).
#include <QDialog>
#include <functional>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "app/ui/UiTestKeys.h"

namespace framewidget {

class AnalysisMenuTest : public FrameWidgetTest {
protected:
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // The menu item run with ShowDlg, its dialog closed by F10 after the
    // acts: the one window it opened.
    TFrmAnalysis* RunItem(const char* item, std::function<void(QDialog&)> acts)
    {
        Cfg.ShowDlg = true;
        WhenShown(
            [acts](QDialog& d) {
                acts(d);
                d.show();
                PressKey(&d, Qt::Key_F10);
            },
            mrOk);
        main_->findChild<QAction*>(item)->trigger();
        Settle();
        TestUi().OnModal = nullptr;
        const std::vector<TFrmAnalysis*> windows = AnalysisWindows();
        EXPECT_EQ(windows.size(), 1u) << item;
        return windows.empty() ? nullptr : windows[0];
    }

    // The menu item of a window: with ShowDlg it runs its dialog and opens
    // its window under the captions of the window class's descriptor;
    // without, the window opens at once.
    struct TMenuWindow {
        const char* Item;
        const char* Class;
        const char* Dialog;  // the dialog's component name
        const char* Form;    // the window's
    };
    void ExpectItemOpensItsWindow(const TMenuWindow& it)
    {
        SCOPED_TRACE(it.Item);
        const TWindowDescriptor& d = WindowDescriptorOf(it.Class);
        std::string title;
        TestUi().Reset();
        TFrmAnalysis* form = RunItem(it.Item, [&](QDialog& dialog) { title = dialog.windowTitle().toStdString(); });
        EXPECT_EQ(TestUi().Calls, TLog{std::string("RunModal ") + it.Dialog});
        EXPECT_EQ(title, d.DialogCaption);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), it.Form);
        EXPECT_EQ(form->windowTitle().toStdString(), d.Caption + " 1");
        main_->MiCloseAllClick();
        Settle();
        Cfg.ShowDlg = false;
        TestUi().Reset();
        main_->findChild<QAction*>(it.Item)->trigger();
        Settle();
        EXPECT_TRUE(TestUi().Calls.empty());
        EXPECT_EQ(AnalysisWindows().size(), 1u);
        main_->MiCloseAllClick();
        Settle();
    }
};

}  // namespace framewidget
