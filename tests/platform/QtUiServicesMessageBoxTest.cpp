/*
 * Follows a message box request along its two routes: YesNo and Error kinds go to the installed
 * callback, whose answer becomes the result, while the Plain kind opens a real QMessageBox and
 * leaves the callback alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

TEST(QtUiServicesMessageBox, ThePlainBoxIsTheSystemsWithTheProgramTitleAndOkOnly)
{
    QtUiServices services;
    bool windowUsed = false;
    services.SetMessageBoxWindow([&](const TMsgBoxRequest&) {
        windowUsed = true;
        return mrCancel;
    });
    QString title, text;
    // Starts as Critical, so the NoIcon expected below can only have been read from the box.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    // MessageBox blocks until the box closes, so the inspection is queued first. The zero timer
    // fires inside the box's own event loop, copies its properties and clicks OK, which lets the
    // call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(services.MessageBox({TMsgBoxKind::Plain, "", "Failed to set text for TFrmMain.3 : MiFile"}), mrOk);
    EXPECT_FALSE(windowUsed);
    EXPECT_EQ(title, "VIRON");
    EXPECT_EQ(text, "Failed to set text for TFrmMain.3 : MiFile");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

}  // namespace
