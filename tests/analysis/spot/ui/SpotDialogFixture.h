#pragma once
// The fixture of the spot dialog tests: the main window with the Cooke
// triplet (WhenShown and Control come with the frame widget fixture).
#include <QDialog>
#include <functional>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "core/DsgDataObj.h"

namespace framewidget {

class SpotDialogTest : public FrameWidgetTest {
protected:
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
};

}  // namespace framewidget
