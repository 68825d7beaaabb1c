#include <gtest/gtest.h>

#include "platform/QtUiServices.h"

namespace {

TEST(QtUiServicesMessageBox, ProgramBoxesGoToTheInstalledWindow)
{
    QtUiServices services;
    std::vector<TMsgBoxKind> shown;
    services.SetMessageBoxWindow([&](const TMsgBoxRequest& r) {
        shown.push_back(r.Kind);
        return mrYes;
    });
    EXPECT_EQ(services.MessageBox({TMsgBoxKind::YesNo, "", "Close window?"}), mrYes);
    EXPECT_EQ(services.MessageBox({TMsgBoxKind::Error, "", "x"}), mrYes);
    EXPECT_EQ(shown, (std::vector<TMsgBoxKind>{TMsgBoxKind::YesNo, TMsgBoxKind::Error}));
}

}  // namespace
