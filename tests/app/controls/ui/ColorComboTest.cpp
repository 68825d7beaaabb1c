#include "app/controls/ui/ColorCombo.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

#include "app/controls/ui/RowTabs.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "support/ScriptedUiServices.h"

namespace {

void Press(QWidget* widget, QEvent::Type type = QEvent::MouseButtonPress)
{
    const QPointF at(5, 5);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The list without an empty entry holds any colour: named ones by their
// entry, others (system colours too) in an entry of their own.
TEST(ColorCombo, HoldsEveryColourValue)
{
    TColorCombo combo(nullptr);
    const int entries = combo.count();
    for (TColor c : {0x0000FFu, 0xFF00000Fu, 0x00FFC8C8u, 0x00FFC8C8u, 0x00000000u}) {
        combo.Select(c);
        EXPECT_EQ(combo.CurrentColor(), c);
    }
    EXPECT_EQ(combo.count(), entries + 2);
    EXPECT_EQ(combo.itemText(combo.count() - 1), "Custom...");
    combo.Select(0x00FFC8C8);
    EXPECT_EQ(combo.currentText(), "$00FFC8C8");
    combo.Select(0x0000FF);
    EXPECT_EQ(combo.currentText(), "Red");
    combo.Select(0xFF00000F);
    EXPECT_EQ(combo.currentText(), "BtnFace");
}

// The first click opens the list; a second press in the list soon after is
// the double click, and the list closes.
TEST(ColorCombo, ASecondClickInTheOpenListIsADoubleClick)
{
    TColorCombo combo(nullptr);
    combo.show();
    int doubleClicks = 0;
    QObject::connect(&combo, &TColorCombo::DoubleClicked, [&] { ++doubleClicks; });
    Press(&combo);
    EXPECT_TRUE(combo.view()->isVisible());
    Press(combo.view()->viewport());
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_FALSE(combo.view()->isVisible());
    Press(&combo, QEvent::MouseButtonDblClick);
    EXPECT_EQ(doubleClicks, 2);

    // Where no one listens for double clicks, a quick pick stays a pick.
    TColorCombo grid(nullptr, "Color not selected", clBlack);
    grid.show();
    Press(&grid);
    Press(grid.view()->viewport());
    EXPECT_TRUE(grid.view()->isVisible());
}

TEST(RowTabs, TabsThatDoNotFitOneRowWrap)
{
    TRowTabs tabs;
    tabs.resize(200, 150);
    for (const char* caption : {"Through Focus Window", "Detail Plot Window", "Curve Plot Window"})
        tabs.AddPage(caption, caption);
    EXPECT_EQ(tabs.Tab(0)->y(), 0);
    EXPECT_GT(tabs.Tab(2)->y(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_LE(tabs.Tab(i)->geometry().right(), 200) << i;
    int changed = 0;
    QObject::connect(&tabs, &TRowTabs::CurrentChanged, [&] { ++changed; });
    tabs.Tab(2)->click();
    EXPECT_EQ(tabs.CurrentIndex(), 2);
    EXPECT_TRUE(tabs.Tab(2)->isChecked());
    EXPECT_FALSE(tabs.Tab(0)->isChecked());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tabs.Page(2)->objectName(), "Curve Plot Window");
}

TEST(InterpolateColorsDlg, OkGivesTheTwoColoursAndCancelNone)
{
    TColor start = 1, end = 2;
    TestUi().ModalResults = {mrCancel};
    EXPECT_FALSE(ExecuteInterpolateColorsDlg(start, end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    TestUi().ModalResults = {mrOk};
    EXPECT_TRUE(ExecuteInterpolateColorsDlg(start, end));
    EXPECT_EQ(start, 0x0000FFu);  // red and yellow, as the dialog starts
    EXPECT_EQ(end, 0x00FFFFu);
    TFrmInterpolateColorsDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Interpolate Color Settings");
    EXPECT_EQ(dlg.size(), QSize(235, 110));
}

}  // namespace
