#pragma once
// The main window on the test's program folder (the shipped glass
// catalogs, an examples folder) with the data module, and the modal
// dialogs of a flow answered by handlers of their classes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/DataModule.h"
#include "app/editors/EditorFixture.h"
#include "app/ui/FrmMain.h"
#include "core/CoreGlobals.h"

namespace editorfixture {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = PrepareProgramFolder();
        main_ = std::make_unique<TFrmMain>();
        DM().DMCreate();
        main_->show();
    }
    void TearDown() override
    {
        TestUi().OnModal = nullptr;
        main_.reset();
        Globals.DesignModified = false;
    }

    TDsgDataObj& Design() { return main_->CurrentDesign(); }

    // Each modal dialog (nested ones too) answered by the handler of its
    // class; a dialog that no handler takes fails the test and is cancelled.
    template <class Dialog>
    void On(std::function<int(Dialog&)> answer)
    {
        handlers_.push_back([answer](TModalDialog& d) -> std::optional<int> {
            if (auto* dialog = dynamic_cast<Dialog*>(&d)) return answer(*dialog);
            return std::nullopt;
        });
        TestUi().OnModal = [this](TModalDialog& d) {
            for (const auto& h : handlers_)
                if (const std::optional<int> result = h(d)) {
                    TestUi().ModalResults.push_front(*result);
                    return;
                }
            ADD_FAILURE() << "unexpected dialog " << d.DialogName();
            TestUi().ModalResults.push_front(mrCancel);
        };
    }

    std::string folder_;
    std::unique_ptr<TFrmMain> main_;
    std::vector<std::function<std::optional<int>(TModalDialog&)>> handlers_;
};

}  // namespace editorfixture
