#pragma once
// The fixture of the spot dialog tests: the main window with the Cooke
// triplet, and a dialog run as its modal run would be, with the user's acts.
#include <QDialog>
#include <functional>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "core/DsgDataObj.h"

namespace framewidget {

class SpotDialogTest : public FrameWidgetTest {
protected:
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    static void WhenShown(std::function<void(QDialog&)> acts, int result)
    {
        TestUi().ModalResults = {result};
        TestUi().OnModal = [acts](TModalDialog& dialog) {
            if (auto* d = dynamic_cast<QDialog*>(&dialog)) acts(*d);
        };
    }
};

// The dialog's control of that name (a failure when it has none).
template <class T>
T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

}  // namespace framewidget
