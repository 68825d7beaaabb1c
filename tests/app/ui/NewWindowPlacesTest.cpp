// New analysis windows open at the centre of the main window, each one a
// cascade step down and to the right of a window that stands there already,
// instead of all on one spot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "analysis/aberr/ui/RayFanWindow.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "app/WindowList.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/forms/ui/FormRegistry.h"

using namespace editorfixture;

namespace {

class NewWindowPlaces : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
        QApplication::processEvents();
    }
    // The analysis window opened last.
    QWidget* OpenFans()
    {
        const QList<QWidget*> before = ApplicationForms();
        ShowFansRA();
        QApplication::processEvents();
        for (QWidget* form : ApplicationForms())
            if (!before.contains(form)) return form;
        return nullptr;
    }
};

TEST_F(NewWindowPlaces, NewWindowsCascadeFromTheCentreOfTheMainWindow)
{
    QPointer<QWidget> first = OpenFans(), second = OpenFans(), third = OpenFans();
    ASSERT_TRUE(first && second && third);
    // The first one at the centre (placed while its size was not final yet).
    const QPoint start = first->geometry().topLeft();
    EXPECT_LE((main_->geometry().center() - first->geometry().center()).manhattanLength(), CascadeStep / 2);
    const QPoint step(CascadeStep, CascadeStep);
    EXPECT_EQ(second->geometry().topLeft(), start + step);
    EXPECT_EQ(third->geometry().topLeft(), start + 2 * step);
    // The spot of a closed window is free for the next one.
    second->close();
    QApplication::processEvents();
    QPointer<QWidget> fourth = OpenFans();
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->geometry().topLeft(), start + step);
    for (QWidget* w : {first.data(), third.data(), fourth.data()}) w->close();
}

}  // namespace
