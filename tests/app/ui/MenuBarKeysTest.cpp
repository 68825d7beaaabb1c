// A menu opened from the menu bar by its Alt key (or the arrow keys of an
// open menu) takes the focus from the control the user was typing in. The
// control's leave may show a box (a refused value), which closes the menu
// while Qt is still opening it: Qt 6.4 then reads the menu it has just lost
// and crashes. The program hands the control its leave once the menu is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Shows a modal box when it loses the focus to a menu, as a cell whose
// value is refused does.
class TRefusingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int Boxes = 0;
    int MenuOpenAtBox = 0;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        if (event->reason() == Qt::PopupFocusReason) {
            ++Boxes;
            if (QApplication::activePopupWidget()) ++MenuOpenAtBox;
            QDialog box(window());
            QTimer::singleShot(0, &box, &QDialog::accept);
            box.exec();
        }
        QLineEdit::focusOutEvent(event);
    }
};

class MenuBarKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.setCentralWidget(edit_);
        edit_->setObjectName("Edit");
        for (const char* caption : {"&File", "&Edit"}) {
            QMenu* menu = window_.menuBar()->addMenu(caption);
            menu->addAction("One");
            menu->addAction("Two");
        }
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        edit_->setFocus();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::processEvents();
    }

    // Runs the posted work (the leave handed on, the box's close).
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    QMainWindow window_;
    QPointer<TRefusingEdit> edit_ = new TRefusingEdit;
};

}  // namespace

TEST_F(MenuBarKeys, AnAltKeyOpensTheMenuAndTheControlStillLeavesWithItsBox)
{
    QTest::keyClick(window_.windowHandle(), Qt::Key_E, Qt::AltModifier);
    Settle();
    EXPECT_EQ(edit_->Boxes, 1);
    EXPECT_EQ(edit_->MenuOpenAtBox, 1);
}
