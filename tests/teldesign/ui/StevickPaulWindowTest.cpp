// The Stevick-Paul window as the main window's command opens it: its
// controls and labels, the layout picture beside the spot thumbnail with
// the thumbnail's pop-up menu, the user's design left alone until Apply,
// and Apply handing over the tilted telescope; the telescope tree opens it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/TextViewer.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/Selection.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/StevickPaulDsg.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/ui/DesignerImage.h"
#include "teldesign/ui/FrmDesigner.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

// The helpers here are protected and static where they need no window of their own. Label hides
// the fixture's helper of the same name and gives the same text.
class StevickPaulWindow : public TelescopeWindowFixture {
protected:
    // Runs the real menu command and then lets the queued events run, so that a window shown late
    // is still counted. Windows<T>() lists only visible windows, oldest first, so back() is the
    // one just opened. The result is null when no designer is visible, hence the ASSERT_NE after
    // each call.
    TFrmDesigner* Open()
    {
        FindMenuItem(main_.get(), "MiStevickPaul")->trigger();
        QApplication::processEvents();
        const std::vector<TFrmDesigner*> windows = Windows<TFrmDesigner>();
        return windows.empty() ? nullptr : windows.back();
    }
    static std::string Label(TFrmDesigner* w, const char* name) { return w->Label(name)->text().toStdString(); }
    // Counts the pixels that differ from opaque white, black lines included. A picture that was
    // made but never drawn on, and is white all over, gives 0.
    static int ColouredPixels(const QImage& picture)
    {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, y) != QColor(Qt::white);
        return n;
    }
};

TEST_F(StevickPaulWindow, TheCommandOpensItSolvedWithItsLayoutPicture)
{
    TFrmDesigner* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmStevickPaulDsg");
    EXPECT_EQ(w->windowTitle().toStdString(), "Stevick-Paul Telescope Design 1");
    // The labels are compared as text, so the number of decimals is tested too: "0.4" would fail
    // where "0.40" is expected.
    EXPECT_EQ(Label(w, "LbTx2Val"), "6.3525");
    EXPECT_EQ(Label(w, "LbTx4Val"), "42.2775");
    EXPECT_EQ(Label(w, "LbdRVal"), "0.40");
    EXPECT_EQ(w->ScrollBar("Tx5ScrollBar")->value(), 10890);
    EXPECT_EQ(w->ScrollBar("E3ScrollBar")->minimum(), -1000);
    EXPECT_EQ(w->ScrollBar("pScrollBar")->pageStep(), 10);
    EXPECT_EQ(w->findChild<QGroupBox*>("GbTelData")->title().toStdString(), "Telescope Data");
    EXPECT_EQ(w->findChild<QLabel*>("LbLayout")->text().toStdString(), "Optical Layout");
    for (const char* off : {"BtLayout", "BtDiagram"}) EXPECT_FALSE(w->Button(off)->isEnabled()) << off;
    EXPECT_TRUE(w->Button("BtApply")->isEnabled());
    // The layout picture beside the spot thumbnail, drawn, with its menu.
    TDesignerImage* layout = w->Image(TThumbnailKind::Layout);
    TDesignerImage* spot = w->Image(TThumbnailKind::Spot);
    EXPECT_EQ(layout->objectName().toStdString(), "ImageLayout");
    EXPECT_EQ(layout->toolTip().toStdString(), "Optical 2D layout");
    // geometry() is relative to the parent widget, so these comparisons hold only while both
    // pictures and the central widget's width are measured in the same coordinates. right() is
    // left + width - 1: a 160 wide spot picture at 0 ends at 159, and a layout picture starting at
    // 160 passes without overlapping it.
    EXPECT_EQ(layout->geometry().top(), spot->geometry().top());
    EXPECT_GT(layout->geometry().left(), spot->geometry().right());
    EXPECT_EQ(layout->Picture().size(), QSize(160, 160));
    // Of the 160 x 160 = 25600 pixels more than 60 must be drawn. The size check alone would pass
    // for an empty picture.
    EXPECT_GT(ColouredPixels(layout->Picture()), 60);
    EXPECT_LE(layout->geometry().right(), w->centralWidget()->width());
    // Black Background switches the setting, the pictures stay white.
    QAction* black = w->Popup(TThumbnailKind::Spot)->findChild<QAction*>("MiBlackBkgr");
    ASSERT_NE(black, nullptr);
    // Cfg is global and this test does not set the starting value, so the old one is read and only
    // the change is tested.
    const bool before = Cfg.BlackBkgr;
    black->trigger();
    QApplication::processEvents();
    EXPECT_NE(Cfg.BlackBkgr, before);
    EXPECT_EQ(black->isChecked(), Cfg.BlackBkgr);
    // Pixel (80, 80) is the middle of the thumbnail. A black background would have lightness 0 of
    // 255; the limit of 100 still allows a coloured spot there.
    EXPECT_EQ(spot->Picture().pixelColor(80, 80).lightness() > 100, true);
    // The second trigger switches the global setting back, so that the screenshot and later tests
    // in this process do not start from the changed value.
    black->trigger();
    Shoot(*w, "stevick_paul.png");
    // The report of the built telescope in the text viewer.
    w->Button("BtReport")->click();
    QApplication::processEvents();
    const std::vector<TFrmTextViewer*> viewers = Windows<TFrmTextViewer>();
    // This has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers.front()->windowTitle().toStdString(), "Stevick-Paul Telescope Design 1");
    const QString text = viewers.front()->MemoView()->toPlainText();
    EXPECT_TRUE(text.startsWith("Stevick-Paul Telescope Design"));
    // The superscript two is given by its Unicode number, so the expected text does not depend on
    // the encoding of the source. The blanks are part of the comparison and fix the report's
    // columns.
    const QString e2 = QString("E2") + QChar(0xB2) + "          Eccentricity at Square of the Secondary Mirror";
    EXPECT_TRUE(text.contains(e2 + "            0.000"));
    EXPECT_TRUE(text.contains("This is 150.00 mm, F/10.00 Stevick-Paul Telescope Design, designed with VIRON easy"));
    Shoot(*viewers.front(), "stevick_paul_report.png");
    if (const char* folder = std::getenv("VIRON_SCREENSHOTS"))
        layout->Picture().scaled(480, 480).save(QString(folder) + "/stevick_paul_layout.png");
}

TEST_F(StevickPaulWindow, TheUsersDesignStaysUntilApply)
{
    // A design of the user's must be loaded first, or there would be nothing that the designer
    // could overwrite too early.
    main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
    const std::string caption = main_->windowTitle().toStdString();
    TFrmDesigner* w = Open();
    ASSERT_NE(w, nullptr);
    w->ScrollBar("Tx1ScrollBar")->setValue(4000);
    w->ScrollBar("pScrollBar")->setValue(5000);
    w->Button("BtSolve")->click();
    // The loaded design has 8 surfaces and the built telescope 15, so the count alone tells which
    // of the two is current.
    EXPECT_EQ(Design().GetSurfaceCount(), 8);
    EXPECT_NE(Design().Title, StevickPaulTitle);
    EXPECT_EQ(main_->windowTitle().toStdString(), caption);
    EXPECT_EQ(ArraySys.SurfaceCount, 5);

    // Moved after the last Solve click. The thickness of 20 expected below therefore shows that
    // Apply hands over the position set now, not the 5000 solved before.
    w->ScrollBar("pScrollBar")->setValue(2000);
    TestUi().Reset();
    // The answer must be in place before the click, because click() runs the whole handler before
    // it returns.
    TestUi().MessageResults = {mrNo};
    w->Button("BtApply")->click();
    QApplication::processEvents();
    EXPECT_EQ(Design().Title, StevickPaulTitle);
    // Items 2 and 12 are read next, so a shorter design has to stop the test here.
    ASSERT_EQ(Design().GetSurfaceCount(), 15);
    EXPECT_EQ(Design().Surfaces.GetItem(2)->Glass, "MIRROR");
    EXPECT_NEAR(Design().Surfaces.GetItem(12)->Thickness, 20, 1e-9);  // the image 20 mm behind the fold
    EXPECT_NE(main_->windowTitle().toStdString().find("NONAME.DSG"), std::string::npos);
    EXPECT_TRUE(w->isMinimized());
    EXPECT_EQ(Globals.DesignTitle, StevickPaulTitle);
    // The current design traces as the telescope: a small spot on the axis.
    SelectFields(1, Design());
    SetFieldPoint(0, Design());
    // The limit is the design's own Airy radius, the usual mark of a diffraction-limited image, so
    // it follows the telescope's aperture and focal ratio instead of being a fixed number.
    EXPECT_LT(CalcRmsSpotRadius(Design().GetPrimaryWLIndex(), 1, Design()), Design().GetAiryRadius());
}

TEST_F(StevickPaulWindow, TheTelescopeTreeOpensIt)
{
    // The callback has to be registered before RunTree, as the dialog comes up while that command
    // runs. Its return value stands for the button that closes the dialog.
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg& d) {
        // The clicks go down the tree one level at a time, from the group to the telescope itself.
        for (TTreeButton b : {TTreeButton::Reflecting, TTreeButton::TCT, TTreeButton::StevickPaul}) d.TreeButton(b)->click();
        return mrOk;
    });
    RunTree();
    QApplication::processEvents();
    EXPECT_EQ(Globals.TelDsgType, 19);
    const std::vector<TFrmDesigner*> windows = Windows<TFrmDesigner>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front()->objectName().toStdString(), "FrmStevickPaulDsg");
}

}  // namespace
