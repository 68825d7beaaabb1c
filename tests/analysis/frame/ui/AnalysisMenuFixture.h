#pragma once
// The analysis dialogs run as the program runs them, with the user's acts:
// a dialog's frame answered from the scripted modal run, a menu item run
// with its dialog closed by F10 after the acts, and the dialogs' controls
// found by name.
#include <QDialog>
#include <functional>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "app/ui/UiTestKeys.h"

namespace framewidget {

template <class T>
T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

class AnalysisMenuTest : public FrameWidgetTest {
protected:
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // The next modal run does the acts on the dialog and answers result.
    static void WhenShown(std::function<void(QDialog&)> acts, int result)
    {
        TestUi().ModalResults = {result};
        TestUi().OnModal = [acts](TModalDialog& dialog) {
            if (auto* d = dynamic_cast<QDialog*>(&dialog)) acts(*d);
        };
    }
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
};

}  // namespace framewidget
