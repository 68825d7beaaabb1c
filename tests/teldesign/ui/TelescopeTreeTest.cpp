// The telescope design selection as the main window runs it, and the
// optical schema viewer on the shipped schema pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "analysis/frame/ui/PlotImage.h"
#include "teldesign/OneMirrorDsg.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "platform/QtUiServices.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/ui/FrmDesigner.h"
#include "teldesign/ui/FrmOptSchema.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"
#include "teldesign/SchemaDrawings.h"
#include "platform/RasterCanvas.h"

using namespace editorfixture;

namespace {

using B = TTreeButton;

using TelescopeTree = TelescopeWindowFixture;

TEST_F(TelescopeTree, TheTreeOpensTheNewtonianDesigner)
{
    // The expectations inside the callback run only if the dialog really comes up. The checks
    // after RunTree need its result, so they would fail if it never did.
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg& d) {
        // Nothing is chosen yet, so there is nothing to design. The button becomes available once
        // the clicks have reached a telescope, and the combo box must follow the tree.
        EXPECT_FALSE(d.Button("BtDesign")->isEnabled());
        for (B b : {B::Reflecting, B::OneMirror, B::Newtonian}) d.TreeButton(b)->click();
        EXPECT_TRUE(d.Button("BtDesign")->isEnabled());
        EXPECT_EQ(d.ComboTelescope()->currentText().toStdString(), "Newtonian");
        return mrOk;
    });
    RunTree();
    QApplication::processEvents();
    // The confirmed choice stays in the global code, and a designer window has been opened for it.
    EXPECT_EQ(Globals.TelDsgType, 1);
    ASSERT_EQ(Windows<TFrmDesigner>().size(), 1u);
    EXPECT_EQ(Windows<TFrmDesigner>().front()->objectName().toStdString(), "FrmOneMirrorDsg");
}

TEST_F(TelescopeTree, CancelKeepsTheChoiceAndTypesWithoutADesignerSaySo)
{
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg& d) {
        // A choice is written to the global code while the dialog is still open: in
        // TheDialogAsItLooks, index 11 gives code 14 at once. The 0 expected after Cancel shows
        // that neither of these two choices is left behind.
        d.ComboTelescopeChange(1);  // Cassegrain
        d.TreeButton(B::OneMirror)->click();
        EXPECT_TRUE(d.Button("BtDesign")->isEnabled());
        return mrCancel;
    });
    RunTree();
    EXPECT_EQ(Globals.TelDsgType, 0);
    EXPECT_TRUE(Windows<TFrmDesigner>().empty());
    // Confirmed with code 0 (F10 before any choice keeps the code as it stood).
    TestUi().Reset();
    // Removes the callback that answers Cancel, so that the new one confirms the dialog without
    // choosing anything.
    handlers_.clear();
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg&) { return mrOk; });
    RunTree();
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox Info [ Information] Feature is under development!");
}

TEST_F(TelescopeTree, TheDialogAsItLooks)
{
    // Shown with show() and not run as a modal dialog, so the test goes on while it stands open.
    // It lives until the end of the test, which the ownership checks below rely on.
    TFrmTelDsgDlg dialog(main_.get());
    dialog.show();
    // List positions and type codes are two different numberings: position 11 is code 14, and
    // Globals gets the code.
    dialog.ComboTelescopeChange(11);  // Schmidt-Cassegrain
    EXPECT_EQ(Globals.TelDsgType, 14);
    EXPECT_EQ(dialog.size(), QSize(717, 398));
    // The line leading to the chosen telescope is lit, while the same segment of a neighbour that
    // was not chosen stays black.
    const QPalette lit = dialog.Line(B::SchmidtCassegrain, 3)->palette();
    EXPECT_EQ(lit.color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(dialog.Line(B::MaksutovCassegrain, 3)->palette().color(QPalette::Window), QColor(Qt::black));
    Shoot(dialog, "telescope_tree.png");
    dialog.Button("BtLayout")->click();
    QApplication::processEvents();
    // The dialog owns the viewer while it runs (its modality would block it
    // otherwise) and hands it to the main window when it goes.
    QPointer<TFrmOptSchema> viewer = dialog.findChild<TFrmOptSchema*>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->FileName(), "SCHMIDTCASS1.GIF");
    // The viewer is visible, yet it is not among the application's windows as long as the dialog
    // owns it.
    EXPECT_TRUE(Windows<TFrmOptSchema>().empty());
    {
        // This second dialog is destroyed at the closing brace and hands its viewer to the main
        // window. That is the one window found afterwards, numbered 2, while the first dialog
        // still keeps viewer 1.
        TFrmTelDsgDlg other(main_.get());
        other.BtLayoutClick();
    }
    ASSERT_EQ(Windows<TFrmOptSchema>().size(), 1u);
    EXPECT_EQ(Windows<TFrmOptSchema>().front()->windowTitle().toStdString(), " Telescope  Optical Schema 2");
    EXPECT_EQ(Windows<TFrmOptSchema>().front()->FileName(), "SCHMIDTCASS1.GIF");
    EXPECT_TRUE(viewer);
}

// The shipped pictures are the program's drawings as they stand.
TEST_F(TelescopeTree, TheSchemaPicturesAreTheDrawings)
{
    // Both continue statements below skip a combination silently. The count at the end makes the
    // test fail when a picture drops out or a new one comes in.
    int compared = 0;
    for (const int code : SchemaTypeCodes)
        for (const TSchemaView view : {TSchemaView::RayTrace, TSchemaView::Nomenclature, TSchemaView::LightShields})
            for (const bool white : {false, true}) {
                // Empty when the type has no picture for this view and background.
                const std::optional<TSchemaPicture> picture = SchemaPicture(code, view, white);
                if (!picture) continue;
                // QImage does not initialise its pixels, so the comparison can only be relied on
                // if the drawing paints the whole area.
                QImage drawn(SchemaWidth, SchemaHeight, QImage::Format_RGB32);
                {
                    // The inner block ends the canvas before the image it paints on is compared.
                    RasterCanvas canvas(drawn);
                    if (!DrawOptSchema(canvas, code, view, white)) continue;
                }
                const QImage file(QString::fromStdString(Cfg.LayoutPath + picture->FileName));
                ASSERT_FALSE(file.isNull()) << picture->FileName;
                // Both sides must have the same pixel format, as a GIF is not necessarily loaded
                // as RGB32 and QImage's comparison takes the format into account.
                EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), drawn) << picture->FileName;
                ++compared;
            }
    EXPECT_EQ(compared, 50);
}

TEST_F(TelescopeTree, TheSchemaViewerShowsItsPicturesOrSaysTheyAreMissing)
{
    // ShowOptSchema takes no argument and goes by the global code, so it must be set first. Code 2
    // gives the CASSEGR pictures.
    Globals.TelDsgType = 2;
    TFrmOptSchema* viewer = ShowOptSchema();
    QApplication::processEvents();
    EXPECT_EQ(viewer->windowTitle().toStdString(), " Telescope  Optical Schema 1");
    EXPECT_EQ(viewer->FileName(), "CASSEGR1.GIF");
    ASSERT_TRUE(viewer->Item("MiLightShields")->isEnabled());
    // The digit in the file name follows the view: 1 for the ray trace, 2 for the nomenclature, 3
    // for the light shields. PRN is added when the black background is switched off, so CASSEGR1
    // becomes CASSEGR3 and then CASSEGR3PRN.
    viewer->Item("MiLightShields")->trigger();
    EXPECT_EQ(viewer->FileName(), "CASSEGR3.GIF");
    EXPECT_TRUE(viewer->Item("MiLightShields")->isChecked());
    EXPECT_FALSE(viewer->Item("MiRayTrace")->isChecked());
    viewer->Item("MiBlackBkgr")->trigger();
    EXPECT_EQ(viewer->FileName(), "CASSEGR3PRN.GIF");
    // The picture is the file's.
    QImage file(QString::fromStdString(Cfg.LayoutPath + "CASSEGR3PRN.GIF"));
    EXPECT_EQ(viewer->Image()->Picture().convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
    viewer->Item("MiLock")->trigger();
    for (const char* name : {"MiOptions", "MiLayout", "MiBlackBkgr", "MiDuplicate", "MiRayTrace"})
        EXPECT_FALSE(viewer->Item(name)->isEnabled()) << name;
    // MiLock itself must stay enabled while it locks the others, since trigger() on a disabled
    // action does nothing and the viewer could not be unlocked.
    viewer->Item("MiLock")->trigger();
    EXPECT_TRUE(viewer->Item("MiLightShields")->isEnabled());

    // The light shields' enabling stays as the first show found it.
    Globals.TelDsgType = 3;
    TFrmOptSchema* gregory = ShowOptSchema();
    QApplication::processEvents();
    EXPECT_FALSE(gregory->Item("MiLightShields")->isEnabled());
    // View and background belong to each viewer: this one starts with the ray trace on black
    // although the first stands at CASSEGR3PRN.
    EXPECT_EQ(gregory->FileName(), "GREGORY1.GIF");

    // Without the layout folder's pictures: the message, the picture as it was.
    Cfg.LayoutPath = folder_ + "NoLayout/";
    // Changed while the Gregorian viewer is open. The message names the Newtonian, so an open
    // viewer goes by the current code and not by the one it was opened with.
    Globals.TelDsgType = 1;
    TestUi().Reset();
    // Kept as a copy, so that it still has the old pixels if the viewer were to replace its
    // picture.
    const QImage before = gregory->Image()->Picture();
    gregory->Item("MiNomenclature")->trigger();
    // The whole list is compared, so exactly one message may appear after the Reset.
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox Info [ Information] Newtonian nomenclature Gif file not found!"}));
    EXPECT_EQ(gregory->Image()->Picture(), before);
}

TEST_F(TelescopeTree, ADesignersLayoutShowsItsOwnType)
{
    // Deliberately another type than the designer's: code 14 would show SCHMIDTCASS1.GIF, so
    // NEWTON1.GIF can only come from the designer's own type.
    Globals.TelDsgType = 14;
    TFrmDesigner* designer = ShowDesigner(OneMirrorKind());
    QApplication::processEvents();
    Shoot(*designer, "newtonian_window.png");
    designer->Button("BtLayout")->click();
    QApplication::processEvents();
    ASSERT_EQ(Windows<TFrmOptSchema>().size(), 1u);
    TFrmOptSchema* viewer = Windows<TFrmOptSchema>().front();
    EXPECT_EQ(viewer->FileName(), "NEWTON1.GIF");
    // Changing the view afterwards must stay with the Newtonian too.
    viewer->Item("MiNomenclature")->trigger();
    EXPECT_EQ(viewer->FileName(), "NEWTON2.GIF");
    Shoot(*viewer, "schema_viewer.png");
}

}  // namespace
